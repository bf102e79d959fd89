/*
 * Paints a wash in the editor colour, at up to 0.72 opacity, and a soft shadow under the card.
 * Both scale with `shown_`.
 */
#include "ui/work/veil.h"

#include "ui/kit/theme.h"

#include <QPainter>

Veil::Veil(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Veil::setShown(qreal shown)
{
    shown_ = shown;
    update();
}

void Veil::setCard(const QRect& card)
{
    // An unchanged card skips the repaint.
    if (card == card_)
        return;
    card_ = card;
    update();
}

void Veil::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::withOpacity(Theme::editor(), 0.72 * shown_));
    if (card_.isEmpty())
        return;
    // Black at 0.55, blurred by 30 points, falling 22 points below the card.
    painter.setOpacity(0.55 * shown_);
    const int margin = shadow_.margin();
    // Shifting by the margin centres the blurred image on the card before the 22-point drop.
    painter.drawImage(card_.topLeft() + QPoint(-margin, 22 - margin), shadow_.of(card_.size()));
}
