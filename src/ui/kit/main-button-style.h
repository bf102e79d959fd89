/*
 * Declares the accent button, whose colours follow its enabled and hover state and whose face
 * drops one point while pressed.
 */
#pragma once

#include "ui/kit/styled-button.h"

// The filled accent button.
class MainButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    explicit MainButtonStyle(const QString& text, QWidget* parent = nullptr);
    QColor labelColor() const;
    QColor background() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
