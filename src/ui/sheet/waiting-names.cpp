/*
 * Measures and paints the list's foot in two parts: a one-line label, then the joined names
 * wrapped within the row's insets. height() and paint() use the same text rect and the same flags,
 * so the measured height matches what is drawn.
 */
#include "ui/sheet/waiting-names.h"

#include "ui/kit/theme.h"
#include "ui/sheet/question-row.h"
#include "ui/sheet/sheet-fonts.h"

#include <QPainter>

namespace {

constexpr int wrapping = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRectF textRect(const QRectF& rect)
{
    return rect.adjusted(QuestionRow::inset, 0, -QuestionRow::inset, 0);
}

} // namespace

qreal WaitingNames::height(qreal width, const SheetFonts& fonts) const
{
    // Measured in a very tall box so that only the width limits the wrapping; the result is the
    // label's line, the gap, and the wrapped names, rounded up.
    const QRectF room = textRect(QRectF(0, 0, width, 1e6));
    return qCeil(fonts.waiting.line() + between + fonts.waiting.metrics.boundingRect(room, wrapping, joined()).height());
}

void WaitingNames::paint(QPainter& painter, const QRectF& rect, const SheetFonts& fonts) const
{
    const QRectF room = textRect(rect);
    painter.setFont(fonts.waiting.font);
    painter.setPen(Theme::ink3());
    painter.drawText(QPointF(room.left(), room.top() + fonts.waiting.ascent()), QStringLiteral("No questions yet"));
    painter.drawText(room.adjusted(0, fonts.waiting.line() + between, 0, 0), wrapping, joined());
}
