/*
 * Builds the done-step tick as one open two-segment stroke, scaled from eighths of the square's
 * width.
 */
#include "ui/kit/tick.h"

QPainterPath tickPath(const QRectF& square)
{
    const qreal u = square.width() / 8;
    const auto at = [&](qreal x, qreal y) { return square.topLeft() + QPointF(x * u, y * u); };
    QPainterPath tick(at(1.1, 4.2));
    tick.lineTo(at(3.1, 6.2));
    tick.lineTo(at(6.9, 1.9));
    return tick;
}
