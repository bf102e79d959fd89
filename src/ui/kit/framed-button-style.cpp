#include "ui/kit/framed-button-style.h"

#include "ui/kit/theme.h"

#include <QPainter>

FramedButtonStyle::FramedButtonStyle(const QString& text, const QColor& hover, QWidget* parent)
    : StyledButton(parent), hover_(hover)
{
    setText(text);
    setFont(Theme::tracked(Theme::font(Theme::Caps::medium, 10.5), 1.89));
}

QColor FramedButtonStyle::frameColor() const
{
    return hovering() ? hover_ : Theme::ruleStrong();
}

QSize FramedButtonStyle::sizeHint() const
{
    return paddedLabel(5, 10, 5, 9);
}

void FramedButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.8 : 1);
    if (hovering()) {
        QColor wash = Theme::ink();
        wash.setAlphaF(0.04f);
        painter.fillRect(rect(), wash);
    }
    painter.setPen(QPen(frameColor(), 1));
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    drawLabel(painter, QPointF(10, 5), Theme::ink());
}
