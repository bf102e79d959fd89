#pragma once

#include "ui/kit/bare-button-style.h"

class Bar;
class QLabel;
struct Share;

// The overall share as a percentage and a short bar; its owner connects the click, which opens
// or closes the sidebar.
class MiniScore : public BareButtonStyle
{
    Q_OBJECT
public:
    explicit MiniScore(QWidget* parent = nullptr);

    void setShare(const Share& share);

    QString percentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* percent_;
    Bar* bar_;
};
