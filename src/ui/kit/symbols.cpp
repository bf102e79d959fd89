/*
 * Builds each symbol as a small path around the origin, every length a fixed fraction of the point
 * size, and hands it to strokeAt, which moves and turns the painter onto the centre, strokes with
 * round caps and joins, and restores the painter. The eye is returned as a path on its own 16 × 10
 * grid for the caller to place.
 */
#include "ui/kit/symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Strokes a path drawn around (0, 0) at `centre`, with round ends as a symbol font has.
void strokeAt(QPainter& painter, QPointF centre, qreal turn, const QPainterPath& path, const QColor& color, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // Translating before rotating turns the path about the centre.
    painter.rotate(turn);
    painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

} // namespace

void paintChevron(QPainter& painter, QPointF centre, qreal size, qreal turn, const QColor& color)
{
    // At size 20 the arms reach 7.2 up and down, the tip sits 4 right of the centre and the back 4
    // left, stroked 3 wide; unturned it points right.
    const qreal half = size * 0.36, deep = size * 0.2;
    QPainterPath chevron(QPointF(-deep, -half));
    chevron.lineTo(deep, 0);
    chevron.lineTo(-deep, half);
    strokeAt(painter, centre, turn, chevron, color, size * 0.15);
}

void paintFilterLines(QPainter& painter, QPointF centre, qreal size, const QColor& color)
{
    const qreal gap = size * 0.3;
    QPainterPath lines;
    // Half-widths of the top, middle and bottom lines: at size 10 the lines are 8.8, 5.6 and 2.4
    // long, at heights −3, 0 and 3.
    const qreal halves[] = {size * 0.44, size * 0.28, size * 0.12};
    for (int i = 0; i < 3; ++i) {
        lines.moveTo(-halves[i], (i - 1) * gap);
        lines.lineTo(halves[i], (i - 1) * gap);
    }
    strokeAt(painter, centre, 0, lines, color, size * 0.13);
}

void paintCross(QPainter& painter, QPointF centre, qreal size, const QColor& color)
{
    const qreal half = size * 0.33;
    QPainterPath cross(QPointF(-half, -half));
    cross.lineTo(half, half);
    // The second diagonal is its own subpath, so no join links the two strokes.
    cross.moveTo(half, -half);
    cross.lineTo(-half, half);
    strokeAt(painter, centre, 0, cross, color, size * 0.17);
}

QPainterPath eyeOutline()
{
    QPainterPath outline;
    outline.moveTo(0, 5);
    outline.cubicTo(3.5, -0.5, 12.5, -0.5, 16, 5);
    outline.cubicTo(12.5, 10.5, 3.5, 10.5, 0, 5);
    // The pupil is a separate subpath inside the almond the two curves trace from (0, 5) to (16,
    // 5) and back.
    outline.addEllipse(QPointF(8, 5), 2.4, 2.4);
    return outline;
}
