/*
 * Turns mouse input on the strip into requests for the views' width. A left press records where it
 * happened in the work area's coordinates, and the first move of at least one point turns it into
 * a drag; from then on each move emits a width. Release ends the drag. A double click asks for the
 * default width instead, and the rest of that click is kept from dragging until release. Hovering
 * or dragging lights the strip.
 */
#include "ui/work/grip.h"

#include "ui/kit/theme.h"

#include <QMouseEvent>
#include <QPainter>

Grip::Grip(QWidget* work, QWidget* parent) : QWidget(parent), work_(work)
{
    setFixedWidth(thickness);
    setCursor(Qt::SplitHCursor);
    setToolTip(QStringLiteral("Drag to make the views wider or narrower. Double-click to put it back."));
    setAccessibleName(QStringLiteral("How wide the views are"));
}

void Grip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The strip is 13 wide, so its middle is 6.5: the 1-point line covers 6 to 7 and the 3-point
    // capsule covers 5 to 8.
    const qreal middle = thickness / 2.0;
    if (lit())
        painter.fillRect(QRectF(middle - 0.5, 0, 1, height()), Theme::ink3());
    const qreal capsule = lit() ? 44 : 30;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit() ? Theme::ink() : Theme::ink4());
    painter.drawRoundedRect(QRectF(middle - 1.5, (height() - capsule) / 2, 3, capsule), 1.5, 1.5);
}

void Grip::enterEvent(QEnterEvent*)
{
    hovering_ = true;
    update();
}

void Grip::leaveEvent(QEvent*)
{
    hovering_ = false;
    update();
}

void Grip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    pressedAt_ = work_->mapFromGlobal(event->globalPosition());
}

void Grip::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || doubled_)
        return;
    const QPointF at = work_->mapFromGlobal(event->globalPosition());
    // A press with no travel is not yet a drag; once dragging, every move emits.
    if (!dragging_ && (at - pressedAt_).manhattanLength() < 1)
        return;
    dragging_ = true;
    update();
    const double total = work_->width();
    // The width asked for is the distance from the pointer to the work area's right edge: with a
    // total of 1000 and the pointer at 600, that is 400.
    emit widthRequested(total - at.x(), total);
}

void Grip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    // Cleared here so the next press can drag again.
    doubled_ = false;
    // A click without movement ends no drag, so it emits no dragEnded.
    if (!dragging_)
        return;
    dragging_ = false;
    update();
    emit dragEnded();
}

void Grip::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    doubled_ = true; // the second press is no drag
    emit widthRequested(std::nullopt, work_->width());
    emit dragEnded();
}
