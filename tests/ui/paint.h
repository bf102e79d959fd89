#pragma once

// Reading what a widget really painted: shots on the editor background and colour lookups.

#include "text/system-font.h"
#include "ui/kit/theme.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

namespace paint {

// The widget drawn on the editor colour, at its size hint unless it already has a size.
inline QImage shot(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Theme::editor());
    widget.setPalette(palette);
    if (widget.size() != widget.sizeHint() && !widget.testAttribute(Qt::WA_Resized))
        widget.resize(widget.sizeHint());
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

inline int distance(QColor a, QColor b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// `top` laid over `below` at its own opacity.
inline QColor over(QColor top, QColor below)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

// The painted colour that stands out most from `background` inside `area`: the full-strength
// colour of text or lines drawn there.
inline QColor strongest(const QImage& image, QRect area, QColor background)
{
    area = area.intersected(image.rect());
    QColor best = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (distance(c, background) > distance(best, background))
                best = c;
        }
    return best;
}

inline bool holds(const QImage& image, QRect area, QColor color, int tolerance = 2)
{
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(image.pixelColor(x, y), color) <= tolerance)
                return true;
    return false;
}

inline void enter(QWidget& widget)
{
    const QPointF inside(2, 2);
    QEnterEvent event(inside, widget.mapToGlobal(inside), widget.mapToGlobal(inside));
    QCoreApplication::sendEvent(&widget, &event);
}

inline void leave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace paint

namespace paint {

// The shipped faces, registered once for the whole test program, and the system fonts settled,
// as at start-up.
inline void registerFontsOnce()
{
    static const bool done = [] {
        Theme::registerFonts();
        SystemFont::settle();
        return true;
    }();
    (void)done;
}

} // namespace paint
