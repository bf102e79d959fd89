#pragma once

#include "ui/kit/styled-button.h"

class QPainter;

// A small outlined button whose frame takes `hover` under the pointer.
class FramedButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    // Room between the frame and the label.
    static constexpr qreal top = 5, leading = 10, bottom = 5, trailing = 9;

    FramedButtonStyle(const QString& text, const QColor& hover, QWidget* parent = nullptr);
    // The label's small capitals.
    static QFont labelFont();
    QColor frameColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor hover_;
};

// Paints the framed look behind a label in `rect`: a faint wash while hovering and a 1-point
// frame inside the edge, in `hover` while hovering and ruleStrong otherwise.
void paintFrame(QPainter& painter, const QRectF& rect, bool hovering, const QColor& hover);
