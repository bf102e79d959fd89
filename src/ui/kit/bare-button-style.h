#pragma once

#include "ui/kit/styled-button.h"

class QGraphicsOpacityEffect;

// No decoration: the label (any widget) as it is, faded while pressed.
class BareButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    explicit BareButtonStyle(QWidget* label, QWidget* parent = nullptr);
    QWidget* label() const { return label_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fade();

    QWidget* label_;
    QGraphicsOpacityEffect* opacity_;
};
