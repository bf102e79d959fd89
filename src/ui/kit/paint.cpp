/*
 * Holds the kit's shared painting steps; each takes a painter the caller set up. Only
 * paintFocusRing saves and restores it, and frameInside leaves its pen and brush on the painter.
 */
#include "ui/kit/paint.h"

#include "ui/kit/theme.h"

#include <QPainter>
#include <QWidget>

void fillInBands(QPainter& painter, const QRect& rect, const QColor& color)
{
    constexpr int band = 64; // rows Qt fills on the painting thread
    // A rect with top 0 and bottom 149 is filled as rows 0–63, 64–127 and 128–149, the last band
    // cut to 149 + 1 − 128 = 22 rows.
    for (int top = rect.top(); top <= rect.bottom(); top += band)
        painter.fillRect(QRect(rect.left(), top, rect.width(), qMin(band, rect.bottom() + 1 - top)), color);
}

void frameInside(QPainter& painter, const QWidget& widget, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, widget.width() - 1, widget.height() - 1));
}

void paintLineMark(QPainter& painter, const QRectF& line)
{
    painter.fillRect(line, Theme::withOpacity(Theme::ink(), 0.07));
    painter.fillRect(QRectF(line.left(), line.top(), 2, line.height()), Theme::ink2());
}

void paintFocusRing(QPainter& painter, const QRectF& rect)
{
    constexpr qreal ring = 1.5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::AppKit::accent(), ring));
    painter.setBrush(Qt::NoBrush);
    // The ring is inset by its own width so the antialiased stroke stays inside rect.
    painter.drawRoundedRect(rect.adjusted(ring, ring, -ring, -ring), 4, 4);
    painter.restore();
}

bool focusFromKeyboard(const QWidget& widget, Qt::FocusReason reason)
{
    return widget.hasFocus()
        && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason);
}
