/*
 * Fills its whole rectangle in one colour; a positive width or height is fixed, zero or less
 * leaves that side to the layout.
 */
#include "ui/kit/rule.h"

#include <QPainter>

Rule::Rule(const QColor& color, int width, int height, QWidget* parent) : QWidget(parent), color_(color)
{
    if (width > 0)
        setFixedWidth(width);
    if (height > 0)
        setFixedHeight(height);
}

void Rule::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), color_);
}
