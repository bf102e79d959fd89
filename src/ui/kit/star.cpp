/*
 * Builds the star's outline once on a 12 × 12 grid and paints it through paintStar, which the
 * widget's paintEvent calls with its whole rect; each setter stores its field and schedules a
 * repaint.
 */
#include "ui/kit/star.h"

#include <QPainter>

Star::Star(bool filled, const QColor& color, QWidget* parent)
    : QWidget(parent), filled_(filled), color_(color)
{
}

const QPainterPath& Star::outline()
{
    // The tips lie at (6, 0.3), (11.7, 6), (6, 11.7) and (0.3, 6), each side a curve bowing toward
    // the centre.
    static const QPainterPath path = [] {
        QPainterPath p;
        p.moveTo(6, 0.3);
        p.cubicTo(6.5, 3.6, 8.1, 5.2, 11.7, 6);
        p.cubicTo(8.1, 6.8, 6.5, 8.4, 6, 11.7);
        p.cubicTo(5.5, 8.4, 3.9, 6.8, 0.3, 6);
        p.cubicTo(3.9, 5.2, 5.5, 3.6, 6, 0.3);
        p.closeSubpath();
        return p;
    }();
    return path;
}

void Star::setFilled(bool filled)
{
    filled_ = filled;
    update();
}

void Star::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Star::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintStar(painter, QRectF(rect()), filled_, color_);
}

void paintStar(QPainter& painter, const QRectF& frame, bool filled, const QColor& color)
{
    // The smaller side sets the scale: a 24 × 16 frame gives 16/12 ≈ 1.33, a 16-point star in its
    // middle.
    const qreal scale = qMin(frame.width(), frame.height()) / 12.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Puts the grid's centre (6, 6) on the frame's centre; the outline pen of 1.1 is in grid units
    // and scales with the star.
    painter.translate(frame.center() - QPointF(6 * scale, 6 * scale));
    painter.scale(scale, scale);
    if (filled)
        painter.fillPath(Star::outline(), color);
    else
        painter.strokePath(Star::outline(), QPen(color, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}
