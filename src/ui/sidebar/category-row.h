#pragma once

#include "ui/kit/check-mark.h"
#include "ui/sidebar/list-row.h"
#include "ui/sidebar/percent-text.h"

// The head of a group of levels (or of a section of lessons, when `way` is lesson): its score
// bar, the fold button, the check button for all its members and its name, which opens the
// question sheet. A head with no members that have questions shows a rule for a bar, takes
// no check, and says "none yet".
class CategoryRow final : public ListRow
{
public:

    static constexpr qreal foldWidth = 22;
    static constexpr qreal foldHeight = 28;
    static constexpr qreal nameLeft = 46; // the fold button, the check mark and its 11 points
    static constexpr qreal trailing = 20;
    // Its controls, in the order of zones().
    enum { foldButton, checkButton, nameButton };

    Way way = Way::level;
    QString id;
    QString name;
    bool folded = false;
    bool live = true; // some member has questions
    CheckMark::State state = CheckMark::State::off;
    PercentText percent;

    QString foldKey() const;
    QString foldName() const;
    QString checkName() const;
    QString tooltip() const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
    void aim(SpringSet& motion) const override;

private:
    // Where the parts of the row sit, from its top.
    struct Layout
    {
        qreal height;
        qreal middle;   // the fold button's centre line
        qreal checkTop; // the check mark's top
        qreal baseline; // the name's baseline
        qreal labelTop;
        qreal labelHeight;
    };
    Layout layout() const;
    QString barKey() const;
};
