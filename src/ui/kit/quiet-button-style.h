#pragma once

#include "ui/kit/styled-button.h"

// A text button that reads as a small-capitals label.
class QuietButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    // The size most quiet buttons have, beside the views' text.
    static constexpr qreal usualSize = 11.5;

    QuietButtonStyle(const QString& text, qreal size, QWidget* parent = nullptr);
    QColor labelColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
