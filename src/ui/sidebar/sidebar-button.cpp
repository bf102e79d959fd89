/*
 * Paints the sidebar toggle: a soft rounded ground under the pointer, then a small window outline
 * with a divider near its left edge. The outline is drawn darker while the pointer is over the
 * button.
 */
#include "ui/sidebar/sidebar-button.h"

#include "ui/kit/theme.h"

#include <QPainter>

SidebarButton::SidebarButton(const QString& label, QWidget* parent) : StyledButton(parent)
{
    setToolTip(label);
    setAccessibleName(label);
    setFixedSize(sizeHint());
}

void SidebarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovering()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::ruleSoft());
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // A window outline with its sidebar drawn off at the leading side.
    const QColor ink = hovering() ? Theme::ink() : Theme::ink3();
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::NoBrush);
    // The frame is centred in the fixed 30 by 28 button: 7.5 + 15 + 7.5 across and 8.5 + 11 + 8.5
    // down.
    const QRectF frame(7.5, 8.5, 15, 11);
    painter.drawRoundedRect(frame, 2.5, 2.5);
    // The divider stands 5 points in from the frame's left edge, marking off the sidebar.
    painter.drawLine(QPointF(12.5, frame.top()), QPointF(12.5, frame.bottom()));
}
