#include "ui/kit/paint.h"

#include <QPainter>
#include <QWidget>

void frameInside(QPainter& painter, const QWidget& widget, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, widget.width() - 1, widget.height() - 1));
}
