#pragma once

#include <QPointF>
#include <QWidget>
#include <optional>

// The strip on the boundary between the columns: dragging it asks for a width of the views, a
// double click for the default one.
class Grip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int thickness = 13;

    // `work` is the work area: positions are read in its coordinates and its width is the total.
    explicit Grip(QWidget* work, QWidget* parent = nullptr);

    bool dragging() const { return dragging_; }
    bool hovering() const { return hovering_; }
    bool lit() const { return dragging_ || hovering_; }

signals:
    // The views' width asked for out of the work area's `total`; none asks for the default.
    void widthRequested(std::optional<double> width, double total);
    // A drag, or a double click, is over.
    void dragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* work_;
    bool dragging_ = false;
    bool hovering_ = false;
    bool pressed_ = false;
    bool doubled_ = false;
    QPointF pressedAt_;
};
