#pragma once

#include "ui/sidebar/list-row.h"

#include <QtGlobal>

// The frame around the steps of a lesson that lead to another Medium of the 75 on the track:
// its head names that Medium and its foot closes the frame; the step rows between them paint
// the frame's sides behind themselves.
class NestBlock final : public ListRow
{
public:
    static constexpr qreal groundLeading = 52;
    static constexpr qreal groundTrailing = 12;
    static constexpr qreal top = 6;      // the frame's room above its head
    static constexpr qreal bottom = 8;   // and below its last step
    static constexpr qreal headTop = 8;
    static constexpr qreal leading = 66;
    static constexpr qreal trailing = 22;

    enum class Part { head, foot };
    // Which edges of the frame a piece of it draws besides the two sides.
    enum class Edges { top, sides, bottom };

    NestBlock(qint64 number, Part part) : number(number), part(part) {}

    qint64 number; // the nested Medium's LeetCode number
    Part part;

    // "LeetCode 443 · Medium".
    QString caption() const;
    // Paints the frame's ground and its edges across the row at `rect`.
    static void paintGround(QPainter& painter, const QRectF& rect, Edges edges);

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
};
