#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>

class QPainter;

// A face at a size with its metrics, made once: rows measure and draw with these many times
// a frame.
struct RowFont
{
    RowFont(const QString& face, qreal size, qreal tracking = 0);
    explicit RowFont(const QFont& font);

    QFont font;
    QFontMetricsF metrics;

    qreal ascent() const { return metrics.ascent(); }
    qreal descent() const { return metrics.descent(); }
    qreal line() const { return metrics.height(); }
    qreal width(const QString& text) const { return metrics.horizontalAdvance(text); }
    // The height of `text` wrapped at word ends to `width`.
    qreal wrapped(const QString& text, qreal width) const;
};

// Draws one line of text on a baseline, cut short with an ellipsis where it would pass
// `maxWidth`; answers the width drawn. Underlined in ink3 when asked.
qreal drawLine(QPainter& painter, const RowFont& font, const QColor& color, QPointF baseline, const QString& text,
               qreal maxWidth = 1e9, bool underlined = false);
// Draws text wrapped at word ends inside the rectangle's width, from its top.
void drawWrapped(QPainter& painter, const RowFont& font, const QColor& color, const QRectF& rect, const QString& text);
