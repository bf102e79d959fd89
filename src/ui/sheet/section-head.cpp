/*
 * Draws one block head of the sheet's list with a given painter: the name at the leading inset,
 * the count and percentage set against the trailing inset on one shared baseline, and a one-pixel
 * rule along the rect's foot. height() gives the room that paint() fills: the head face's line,
 * the gap `below`, and the rule.
 */
#include "ui/sheet/section-head.h"

#include "ui/kit/theme.h"
#include "ui/sheet/question-row.h"
#include "ui/sheet/sheet-fonts.h"

#include <QPainter>

QString SectionHead::count(const Share& share)
{
    return QStringLiteral("%1 of %2 right").arg(share.right).arg(share.count);
}

qreal SectionHead::height(const SheetFonts& fonts)
{
    // Rounded up so that rows sit on whole pixels; a 17.3 line gives 17.3 + 7 + 1 = 25.3, so 26.
    return qCeil(fonts.head.line() + below + 1);
}

void SectionHead::paint(QPainter& painter, const QRectF& rect, const SheetFonts& fonts) const
{
    const qreal left = rect.left() + QuestionRow::inset;
    const qreal right = rect.right() - QuestionRow::inset;
    const qreal baseline = rect.top() + fonts.head.ascent();

    const QString percent = QString::number(share.percent()) + QStringLiteral("%");
    const QString counted = count(share) + QStringLiteral("  ");
    // Laid out from the right edge: the percentage ends at `right`, and the count, with two
    // trailing spaces as a gap, ends where the percentage starts.
    const qreal percentLeft = right - fonts.percent.width(percent);
    const qreal countLeft = percentLeft - fonts.line.width(counted);
    painter.setFont(fonts.percent.font);
    painter.setPen(Theme::ink2());
    painter.drawText(QPointF(percentLeft, baseline), percent);
    painter.setFont(fonts.line.font);
    painter.setPen(Theme::ink3());
    painter.drawText(QPointF(countLeft, baseline), counted);

    painter.setFont(fonts.head.font);
    painter.setPen(Theme::ink());
    // The name is cut with an ellipsis so that it stops 14 short of the count; the width is
    // clamped at zero so that a very narrow rect gives no name rather than a negative width.
    painter.drawText(QPointF(left, baseline),
                     fonts.head.metrics.elidedText(name, Qt::ElideRight, qMax<qreal>(0, countLeft - 14 - left)));

    painter.fillRect(QRectF(left, rect.bottom() - 1, right - left, 1), Theme::rule());
}
