#pragma once

#include "ui/sidebar/list-row.h"

// The key to the lane's marks under the last lesson: the three step boxes, a done lesson's
// diamond and a Medium's diamond, each with its words.
class TrackLegend final : public ListRow
{
public:
    static constexpr qreal leading = 66;
    static constexpr qreal top = 14;
    static constexpr qreal bottom = 20;
    static constexpr qreal spacing = 7; // between the lines, and between a mark and its words
    static constexpr qreal boxesApart = 16;
    static constexpr qreal keySide = 12;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
};
