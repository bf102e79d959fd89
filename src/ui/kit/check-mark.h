#pragma once

#include <QPointF>
#include <QWidget>

class QPainter;

// The check box mark of a row: ticked, partly ticked or empty.
class CheckMark : public QWidget
{
    Q_OBJECT
public:
    enum class State { on, some, off };
    static constexpr int side = 13;

    explicit CheckMark(State state, QWidget* parent = nullptr);
    State state() const { return state_; }
    void setState(State state);
    QSize sizeHint() const override { return QSize(side, side); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State state_;
};

// Paints the mark with its top-leading corner at `topLeft`, `CheckMark::side` points square.
void paintCheckMark(QPainter& painter, QPointF topLeft, CheckMark::State state);
