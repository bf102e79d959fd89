/*
 * Lays out and paints three plain sidebar rows: a wrapped message, a part head with a rule and a
 * problem count, and a group name. Each row's height is built from the same font metrics and
 * offsets that its paint uses, so the two must change together. Every font is built once in a
 * function-local static and shared by all rows.
 */
#include "ui/sidebar/text-rows.h"

#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

constexpr qreal messageInset = 22;
constexpr qreal messageTop = 8;

const RowFont& messageFont()
{
    static const RowFont face(QStringLiteral("Spectral-LightItalic"), 14);
    return face;
}

const RowFont& partFont()
{
    static const RowFont face(QStringLiteral("SpectralSC-Medium"), 13, 2.08);
    return face;
}

const RowFont& countFont()
{
    static const RowFont face(Theme::noteFont());
    return face;
}

const RowFont& groupFont()
{
    static const RowFont face(QStringLiteral("Spectral-Italic"), 13.5);
    return face;
}

} // namespace

qreal MessageRow::height(qreal width, const SpringSet&) const
{
    // The height is the top offset plus the text wrapped to the width left after both insets, so a
    // 300-point row wraps at 256 points. No padding is added below the text.
    return messageTop + messageFont().wrapped(text, width - 2 * messageInset);
}

void MessageRow::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    drawWrapped(painter, messageFont(), Theme::ink3(),
                QRectF(rect.left() + messageInset, rect.top() + messageTop, rect.width() - 2 * messageInset, 0), text);
}

// Part heads: inset 22 leading, 20 trailing, 9 above and 4 below.

QString PartHead::countText() const
{
    // Only exactly 1 takes the singular, so 0 reads "0 problems".
    return count == 1 ? QStringLiteral("1 problem") : QString::number(count) + QStringLiteral(" problems");
}

qreal PartHead::height(qreal, const SpringSet&) const
{
    // The line box takes the taller ascent and the deeper descent of the two fonts, so the name
    // and the count share one baseline. paint() repeats the ascent half of this to find that
    // baseline.
    return 9 + qMax(partFont().ascent(), countFont().ascent()) + qMax(partFont().descent(), countFont().descent()) + 4;
}

void PartHead::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    const qreal left = rect.left() + 22, right = rect.right() - 20;
    // A one-point rule along the row's top edge, spanning the same insets as the text.
    painter.fillRect(QRectF(left, rect.top(), right - left, 1), Theme::rule());
    const qreal baseline = rect.top() + 9 + qMax(partFont().ascent(), countFont().ascent());
    const QString counted = countText();
    const qreal countWidth = countFont().width(counted);
    // The name may use only the width left after the count and an 8-point gap.
    drawLine(painter, partFont(), Theme::ink(), QPointF(left, baseline), name, right - left - countWidth - 8);
    drawLine(painter, countFont(), Theme::ink3(), QPointF(right - countWidth, baseline), counted);
}

// Group names: inset 46 leading, 20 trailing, 6 above and 2 below.

qreal GroupName::height(qreal, const SpringSet&) const
{
    // The height is one line of the italic plus the 6 points above and the 2 below; the name never
    // wraps.
    return 6 + groupFont().line() + 2;
}

void GroupName::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    // The width limit of 66 is the 46-point leading inset plus the 20-point trailing one.
    drawLine(painter, groupFont(), Theme::ink3(), QPointF(rect.left() + 46, rect.top() + 6 + groupFont().ascent()), name,
             rect.width() - 66);
}
