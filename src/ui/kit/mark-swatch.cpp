/*
 * Paints the line mark, its faint ground and 2-point bar, across the whole of a fixed 9 × 9
 * widget.
 */
#include "ui/kit/mark-swatch.h"

#include "ui/kit/paint.h"

#include <QPainter>

MarkSwatch::MarkSwatch(QWidget* parent) : QWidget(parent)
{
    setFixedSize(9, 9);
}

void MarkSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLineMark(painter, rect());
}
