#pragma once

#include <QPixmap>
#include <QScrollBar>

// A scroll bar that keeps its picture while it rests (no pointer over it, nothing pressed):
// moved along with the column it scrolls, or drawn again under a neighbour that moved, it
// copies the picture instead of drawing every gradient of the style once more. Any change of
// what it shows (size, range, position, page, palette, state) draws it anew.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the style reads from a resting scroll bar.
    struct Look
    {
        QSize size;
        qreal ratio = 0;
        int minimum = 0, maximum = 0, position = 0, page = 0;
        int state = 0;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool inverted = false;
        bool operator==(const Look&) const = default;
    };
    bool resting() const;

    Look look_;
    QPixmap picture_;
};
