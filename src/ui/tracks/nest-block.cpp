/*
 * Paints the head and foot of the frame around nested steps, and gives step rows the ground
 * painter for the frame's sides. paintGround() insets a faint fill from the row's edges and always
 * draws the two side rules. The head adds the top rule and the foot adds the bottom rule, so a
 * head, its step rows and a foot join into one box. The head sets its caption and a fixed note on
 * one baseline, while the foot is only empty room `bottom` tall.
 */
#include "ui/tracks/nest-block.h"

#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

const RowFont& captionFont()
{
    static const RowFont face(Theme::face(Theme::Caps::medium), 10.5, 10.5 * 0.19);
    return face;
}

const RowFont& noteFont()
{
    static const RowFont face(QStringLiteral("Spectral-LightItalic"), 13);
    return face;
}

const QString& note()
{
    static const QString words = QStringLiteral("on this track too");
    return words;
}

} // namespace

QString NestBlock::caption() const
{
    return QStringLiteral("LeetCode ") + QString::number(number) + QStringLiteral(" · Medium");
}

void NestBlock::paintGround(QPainter& painter, const QRectF& rect, Edges edges)
{
    // The ground is the row less groundLeading on the left and groundTrailing on the right, at
    // full height, so pieces stacked row on row meet without gaps.
    const QRectF ground(rect.left() + groundLeading, rect.top(), rect.width() - groundLeading - groundTrailing, rect.height());
    painter.fillRect(ground, Theme::withOpacity(Theme::ink(), 0.018));
    const QColor& rule = Theme::rule();
    painter.fillRect(QRectF(ground.left(), ground.top(), 1, ground.height()), rule);
    painter.fillRect(QRectF(ground.right() - 1, ground.top(), 1, ground.height()), rule);
    // Edges::sides draws neither cross rule. The cross rules start one point in and run width
    // minus 2, so they stop at the side rules.
    if (edges == Edges::top)
        painter.fillRect(QRectF(ground.left() + 1, ground.top(), ground.width() - 2, 1), rule);
    if (edges == Edges::bottom)
        painter.fillRect(QRectF(ground.left() + 1, ground.bottom() - 1, ground.width() - 2, 1), rule);
}

qreal NestBlock::height(qreal, const SpringSet&) const
{
    if (part == Part::foot)
        return bottom;
    // The head is its room above, then one line whose ascent and descent are each the larger of
    // the two fonts'.
    return top + headTop + qMax(captionFont().ascent(), noteFont().ascent()) + qMax(captionFont().descent(), noteFont().descent());
}

void NestBlock::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    paintGround(painter, rect, part == Part::head ? Edges::top : Edges::bottom);
    if (part == Part::foot)
        return;
    const qreal baseline = rect.top() + top + headTop + qMax(captionFont().ascent(), noteFont().ascent());
    const qreal noteWidth = noteFont().width(note());
    const qreal right = rect.right() - trailing;
    // The caption's width is held to the room left of the note.
    drawLine(painter, captionFont(), Theme::ink2(), QPointF(rect.left() + leading, baseline), caption(),
             right - noteWidth - rect.left() - leading);
    drawLine(painter, noteFont(), Theme::ink3(), QPointF(right - noteWidth, baseline), note());
}
