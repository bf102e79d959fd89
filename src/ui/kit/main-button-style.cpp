/*
 * Draws the filled accent button. Its colours come from the enabled and hover state, raise and
 * ink3 when disabled, and paintEvent moves the face and label down one point while an enabled
 * button is pressed.
 */
#include "ui/kit/main-button-style.h"

#include "ui/kit/theme.h"

#include <QPainter>

MainButtonStyle::MainButtonStyle(const QString& text, QWidget* parent) : StyledButton(parent)
{
    setText(text);
    setFont(Theme::tracked(Theme::font(Theme::Caps::semibold, 13), 2.34));
}

QColor MainButtonStyle::labelColor() const
{
    return isEnabled() ? Theme::onAccent() : Theme::ink3();
}

QColor MainButtonStyle::background() const
{
    if (!isEnabled())
        return Theme::raise();
    return hovering() ? Theme::accentHi() : Theme::accent();
}

QSize MainButtonStyle::sizeHint() const
{
    // One point more below, so the pressed drop stays inside the widget.
    return paddedLabel(10, 20, 10, 18) + QSize(0, 1);
}

void MainButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal drop = isEnabled() && isDown() ? 1 : 0;
    // The face is one point shorter than the widget, so even dropped by 1 it still ends at the
    // bottom edge.
    const QRectF face(0, drop, width(), height() - 1);
    painter.fillRect(face, background());
    drawLabel(painter, face.topLeft() + QPointF(20, 10), labelColor());
}
