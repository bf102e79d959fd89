/*
 * Draws four lines from the top middle through the right, bottom and left middles, then closes the
 * path.
 */
#include "ui/kit/diamond.h"

QPainterPath diamondPath(const QRectF& rect)
{
    const QPointF middle = rect.center();
    QPainterPath diamond(QPointF(middle.x(), rect.top()));
    diamond.lineTo(rect.right(), middle.y());
    diamond.lineTo(middle.x(), rect.bottom());
    diamond.lineTo(rect.left(), middle.y());
    diamond.closeSubpath();
    return diamond;
}
