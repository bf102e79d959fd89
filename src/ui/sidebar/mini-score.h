#pragma once

#include "ui/kit/bare-button-style.h"

class Bar;
class Practice;
class QLabel;

// The overall share as a percentage and a short bar; a click opens or closes the sidebar.
class MiniScore : public BareButtonStyle
{
    Q_OBJECT
public:
    explicit MiniScore(Practice& practice, QWidget* parent = nullptr);

    QString percentText() const;
    Bar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    Practice& practice_;
    QLabel* percent_;
    Bar* bar_;
};
