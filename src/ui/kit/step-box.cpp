/*
 * Paints a step's box from its flags in one pass: a done box is filled with the accent and ticked,
 * any other is filled with its ground and bordered, and an on box gets a ring. Borders are laid as
 * 1-point filled rectangles so they stay inside the square's edge.
 */
#include "ui/kit/step-box.h"

#include "ui/kit/theme.h"
#include "ui/kit/tick.h"

#include <QPainter>

namespace {

// A 1-point border just inside a square's edge: solid, or in dashes of 2 points 2 apart.
void borderInside(QPainter& painter, const QRectF& square, const QColor& color, bool dashed = false)
{
    const qreal side = square.width();
    // A solid border is one dash of the full side, so the loop runs once; dashed on a 12-point
    // side, dashes start at 0, 4 and 8, each 2 long.
    const qreal dash = dashed ? 2 : side;
    for (qreal at = 0; at < side; at += 2 * dash) {
        // Cuts the last dash at the side so it never passes the corner.
        const qreal length = qMin(dash, side - at);
        painter.fillRect(QRectF(square.left() + at, square.top(), length, 1), color);
        // bottom() and right() are the far edges, so minus 1 keeps the line inside the square.
        painter.fillRect(QRectF(square.left() + at, square.bottom() - 1, length, 1), color);
        painter.fillRect(QRectF(square.left(), square.top() + at, 1, length), color);
        painter.fillRect(QRectF(square.right() - 1, square.top() + at, 1, length), color);
    }
}

} // namespace

void paintStepBox(QPainter& painter, QPointF topLeft, const StepBox& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(topLeft, QSizeF(StepBox::side, StepBox::side));
    if (box.done) {
        painter.fillRect(square, Theme::accent());
        const QRectF tick(square.center() - QPointF(4, 4), QSizeF(8, 8));
        painter.strokePath(tickPath(tick), QPen(Theme::onAccent(), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    } else {
        painter.fillRect(square, box.ground);
        // The next step's border is full ink, any other the faintest ink4.
        borderInside(painter, square, box.next ? Theme::ink() : Theme::ink4(), box.dashed);
        if (box.next)
            painter.fillRect(QRectF(square.center() - QPointF(2, 2), QSizeF(4, 4)), Theme::accent());
    }
    if (box.on) {
        // The 20-point ring, centred, starts 4 points outside the 12-point box and is always
        // solid.
        const QRectF ring(square.center() - QPointF(StepBox::ring / 2, StepBox::ring / 2), QSizeF(StepBox::ring, StepBox::ring));
        borderInside(painter, ring, box.done ? Theme::accent() : Theme::ink2());
    }
    painter.restore();
}
