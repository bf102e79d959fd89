/*
 * Draws a bare label with no padding, in a colour setColor can change and at the opacity a
 * subclass picks, adding an underline as wide as the label while the pointer is over it.
 */
#include "ui/kit/name-button-style.h"

#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <QPainter>

NameButtonStyle::NameButtonStyle(const QString& text, const QFont& font, const QColor& color,
                                 QWidget* parent)
    : StyledButton(parent), color_(color)
{
    setText(text);
    setFont(font);
}

void NameButtonStyle::setColor(const QColor& color)
{
    color_ = color;
    update();
}

QSize NameButtonStyle::sizeHint() const
{
    return paddedLabel(0, 0, 0, 0);
}

void NameButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(opacity());
    drawLabel(painter, QPointF(0, 0), color_);
    if (!underlined())
        return;
    const QFontMetricsF metrics(font());
    // The underline sits below the baseline by the font's own underline position and is drawn at
    // least one point thick.
    const qreal y = metrics.ascent() + metrics.underlinePos();
    painter.setPen(QPen(Theme::ink3(), qMax<qreal>(1, metrics.lineWidth())));
    painter.drawLine(QPointF(0, y), QPointF(labelSize().width(), y));
}
