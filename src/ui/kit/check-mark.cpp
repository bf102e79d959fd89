/*
 * Paints a 13-point check box mark through paintCheckMark, both for the widget and for any
 * painter. The mark is a rounded square outline in ink3 when off and ink2 otherwise, with a dash
 * for some and a stroked tick for on.
 */
#include "ui/kit/check-mark.h"

#include "ui/kit/theme.h"

#include <QPainter>
#include <QPainterPath>

CheckMark::CheckMark(State state, QWidget* parent) : QWidget(parent), state_(state)
{
    setFixedSize(side, side);
}

void CheckMark::setState(State state)
{
    state_ = state;
    update();
}

void CheckMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCheckMark(painter, QPointF(0, 0), state_);
}

void paintCheckMark(QPainter& painter, QPointF topLeft, CheckMark::State state)
{
    // Saving and restoring keeps the translation, pen and hints from staying on the caller's
    // painter.
    painter.save();
    painter.translate(topLeft);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(state == CheckMark::State::off ? Theme::ink3() : Theme::ink2(), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-point offset puts the 1-point outline on pixel centres, inside the 13-point square.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 1.5, 1.5);
    if (state == CheckMark::State::some) {
        painter.fillRect(QRectF(3, 5.75, 7, 1.5), Theme::ink());
    } else if (state == CheckMark::State::on) {
        // A bold tick the size of an 8-point check glyph.
        QPainterPath tick;
        tick.moveTo(3.6, 6.7);
        tick.lineTo(5.6, 8.8);
        tick.lineTo(9.4, 4.2);
        painter.strokePath(tick, QPen(Theme::ink(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.restore();
}
