#pragma once

#include <QWidget>

// The check box mark of a row: ticked, partly ticked or empty.
class CheckMark : public QWidget
{
    Q_OBJECT
public:
    enum class State { on, some, off };

    explicit CheckMark(State state, QWidget* parent = nullptr);
    State state() const { return state_; }
    void setState(State state);
    QSize sizeHint() const override { return QSize(13, 13); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State state_;
};
