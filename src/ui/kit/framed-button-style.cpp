/*
 * Draws the outlined button: the constructor sets the label in tracked medium small capitals,
 * sizeHint pads it by the class's four margins, and paintEvent fades everything to 0.8 while
 * pressed, then draws the frame and the label at the leading and top margins. paintFrame takes the
 * hover state and colour as arguments rather than reading them from a button.
 */
#include "ui/kit/framed-button-style.h"

#include "ui/kit/theme.h"

#include <QPainter>

FramedButtonStyle::FramedButtonStyle(const QString& text, const QColor& hover, QWidget* parent)
    : StyledButton(parent), hover_(hover)
{
    setText(text);
    setFont(labelFont());
}

QFont FramedButtonStyle::labelFont()
{
    return Theme::tracked(Theme::font(Theme::Caps::medium, 10.5), 1.89);
}

QColor FramedButtonStyle::frameColor() const
{
    return hovering() ? hover_ : Theme::ruleStrong();
}

QSize FramedButtonStyle::sizeHint() const
{
    return paddedLabel(top, leading, bottom, trailing);
}

void FramedButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.8 : 1);
    paintFrame(painter, rect(), hovering(), hover_);
    drawLabel(painter, QPointF(leading, top), Theme::ink());
}

void paintFrame(QPainter& painter, const QRectF& rect, bool hovering, const QColor& hover)
{
    if (hovering)
        painter.fillRect(rect, Theme::withOpacity(Theme::ink(), 0.04));
    painter.setPen(QPen(hovering ? hover : Theme::ruleStrong(), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-point inset puts the 1-point line on pixel centres, so it stays sharp and wholly
    // inside rect.
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
}
