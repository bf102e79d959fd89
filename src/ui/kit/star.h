#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

class QPainter;

// A four-pointed star with curved sides, filled or outlined, kept square inside its frame.
class Star : public QWidget
{
    Q_OBJECT
public:
    Star(bool filled, const QColor& color, QWidget* parent = nullptr);

    // The outline on its 12 × 12 grid.
    static const QPainterPath& outline();

    bool filled() const { return filled_; }
    void setFilled(bool filled);
    void setColor(const QColor& color);
    QSize sizeHint() const override { return QSize(12, 12); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_;
    QColor color_;
};

// Paints the star as large as fits square in the middle of `frame`: filled with `color`, or
// outlined in it.
void paintStar(QPainter& painter, const QRectF& frame, bool filled, const QColor& color);
