#pragma once

#include "ui/sidebar/list-row.h"

#include <QStringList>

// The members of a group (or section) that have no questions yet: a button that says how
// many there are and opens the list of their names, or, when the group has no other members,
// the names at once with no button. Whether the list is open is the list view's own flag.
class WaitingRow final : public ListRow
{
public:

    static constexpr qreal leading = 46;
    static constexpr qreal trailing = 20;
    static constexpr qreal inset = 6; // above and below
    static constexpr qreal gap = 2;   // between the button and the names

    Way way = Way::level;
    QString owner;     // the group's or section's id
    QStringList names; // each waiting member as shown
    bool showAll = false;

    // The key of the open flag in the list's motion.
    QString openKey() const;
    // The button's words for the list open or closed.
    QString buttonText(bool open) const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
    void aim(SpringSet& motion) const override;

private:
    double open(const SpringSet& motion) const;
    QString joined() const;
};
