#pragma once

#include "ui/sidebar/list-row.h"
#include "ui/sidebar/percent-text.h"

#include <optional>

// A level of a group (or, when `way` is lesson, a lesson of a section): its score bar, a star
// while the question on screen is one of its own, its check button and its name, which opens
// the question sheet. A lesson shows its number on the course's map before its title.
class TopicRow final : public ListRow
{
public:

    static constexpr qreal markLeft = 23;
    static constexpr qreal markWidth = 18;
    static constexpr qreal checkLeft = 46;
    static constexpr qreal nameLeft = 70; // the check mark and its 11 points
    static constexpr qreal trailing = 20;
    // Its controls, in the order of zones().
    enum { checkButton, nameButton };

    Way way = Way::level;
    QString id;
    QString name;        // a level's name, or a lesson's title
    QString shown;       // a lesson's number on the map
    QString owner;       // the name of the level's group
    bool checked = false;
    bool current = false;
    PercentText percent;

    QString checkName() const;
    QString tooltip() const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
    void aim(SpringSet& motion) const override;

private:
    struct Layout
    {
        qreal height;
        qreal middle;
        qreal checkTop;
        qreal baseline;
        qreal labelTop;
        qreal labelHeight;
    };
    Layout layout() const;
    QString key() const;
};
