/*
 * Measures and draws row text with fonts whose metrics are built once, together with the font.
 * drawLine elides text only when it is too wide and underlines exactly what it drew. drawWrapped
 * paints from the rectangle's top with no limit on height.
 */
#include "ui/sidebar/row-text.h"

#include "ui/kit/theme.h"

#include <QPainter>

RowFont::RowFont(const QString& face, qreal size, qreal tracking)
    : font(tracking ? Theme::tracked(Theme::font(face, size), tracking) : Theme::font(face, size)), metrics(font)
{
}

RowFont::RowFont(const QFont& font) : font(font), metrics(font)
{
}

qreal RowFont::wrapped(const QString& text, qreal width) const
{
    // The box is made very tall so that only the width limits the wrapping.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

qreal drawLine(QPainter& painter, const RowFont& font, const QColor& color, QPointF baseline, const QString& text,
               qreal maxWidth, bool underlined)
{
    // Text that fits is drawn as given; an ellipsis appears only when the text is wider than
    // maxWidth.
    const QString shown = font.width(text) <= maxWidth ? text : font.metrics.elidedText(text, Qt::ElideRight, maxWidth);
    const qreal width = font.width(shown);
    painter.setFont(font.font);
    painter.setPen(color);
    painter.drawText(baseline, shown);
    if (underlined) {
        // The underline runs the drawn width, so it stops at the ellipsis. Its pen is never
        // thinner than 1 point.
        const qreal y = baseline.y() + font.metrics.underlinePos();
        painter.setPen(QPen(Theme::ink3(), qMax<qreal>(1, font.metrics.lineWidth())));
        painter.drawLine(QPointF(baseline.x(), y), QPointF(baseline.x() + width, y));
    }
    return width;
}

void drawWrapped(QPainter& painter, const RowFont& font, const QColor& color, const QRectF& rect, const QString& text)
{
    painter.setFont(font.font);
    painter.setPen(color);
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}
