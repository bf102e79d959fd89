/*
 * Converts device-independent pixels to Qt points by the primary screen's logical DPI, or by 96
 * without a GUI application.
 */
#include "text/points.h"

#include <QGuiApplication>
#include <QScreen>

qreal qtPoints(qreal size)
{
    qreal dpi = 96;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi = screen->logicalDotsPerInchY();
    return size * 72.0 / dpi;
}
