#pragma once

#include "ui/kit/styled-button.h"

// A small outlined button whose frame takes `hover` under the pointer.
class FramedButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    FramedButtonStyle(const QString& text, const QColor& hover, QWidget* parent = nullptr);
    QColor frameColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor hover_;
};
