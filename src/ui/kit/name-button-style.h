#pragma once

#include "ui/kit/styled-button.h"

// A text label in the caller's font and colour, underlined in ink3 under the pointer.
class NameButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    NameButtonStyle(const QString& text, const QFont& font, const QColor& color,
                    QWidget* parent = nullptr);
    bool underlined() const { return hovering(); }
    void setColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // How opaque the label is drawn: pressed looks may fade it.
    virtual qreal opacity() const { return 1; }

private:
    QColor color_;
};

// As the name look, and faded while pressed.
class NextButtonStyle : public NameButtonStyle
{
    Q_OBJECT
public:
    using NameButtonStyle::NameButtonStyle;

protected:
    qreal opacity() const override { return isDown() ? 0.8 : 1; }
};
