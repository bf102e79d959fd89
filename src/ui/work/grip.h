#pragma once

#include <QPointF>
#include <QWidget>

class Practice;

// The strip on the boundary between the columns: dragging it sets the views' width, a double
// click puts the default back.
class Grip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int thickness = 13;

    // `work` is the work area: positions are read in its coordinates and its width is the total.
    Grip(Practice& practice, QWidget* work, QWidget* parent = nullptr);

    bool dragging() const { return dragging_; }
    bool hovering() const { return hovering_; }
    bool lit() const { return dragging_ || hovering_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Practice& practice_;
    QWidget* work_;
    bool dragging_ = false;
    bool hovering_ = false;
    bool pressed_ = false;
    bool doubled_ = false;
    QPointF pressedAt_;
};
