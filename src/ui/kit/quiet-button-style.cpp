/*
 * Draws the quiet button as its label alone, padded 8 above and below and 6 at the sides, tracked
 * by a fifth of its size, at the usual 11.5 that is 2.3, with a focus ring when keyFocus says so.
 */
#include "ui/kit/quiet-button-style.h"

#include "ui/kit/paint.h"
#include "ui/kit/theme.h"

#include <QPainter>

QuietButtonStyle::QuietButtonStyle(const QString& text, qreal size, QWidget* parent)
    : StyledButton(parent)
{
    setText(text);
    setFont(Theme::tracked(Theme::font(Theme::Caps::medium, size), size * 0.2));
}

QColor QuietButtonStyle::labelColor() const
{
    if (!isEnabled())
        return Theme::ink4();
    return hovering() || isDown() ? Theme::ink() : Theme::ink2();
}

QSize QuietButtonStyle::sizeHint() const
{
    return paddedLabel(8, 6, 8, 6);
}

void QuietButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawLabel(painter, QPointF(6, 8), labelColor());
    if (keyFocus())
        paintFocusRing(painter, rect());
}
