/*
 * Turns any widget into the face of a button. A margin-free layout makes the label fill the
 * button, and the label lets the pointer through to it. An opacity effect fades the label to 0.8
 * while the button is down.
 */
#include "ui/kit/bare-button-style.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

BareButtonStyle::BareButtonStyle(QWidget* label, QWidget* parent)
    : StyledButton(parent), label_(label), opacity_(new QGraphicsOpacityEffect)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    opacity_->setOpacity(1);
    opacity_->setEnabled(false);
    label->setGraphicsEffect(opacity_); // the label owns it from here
    connect(this, &QAbstractButton::pressed, this, &BareButtonStyle::fade);
    connect(this, &QAbstractButton::released, this, &BareButtonStyle::fade);
}

QSize BareButtonStyle::sizeHint() const
{
    return label_->sizeHint();
}

void BareButtonStyle::fade()
{
    opacity_->setOpacity(isDown() ? 0.8 : 1);
    // The effect is switched off at rest, so the label then paints without going through it.
    opacity_->setEnabled(isDown());
}

// Paints nothing itself; the label is the whole look.
void BareButtonStyle::paintEvent(QPaintEvent*)
{
}
