/*
 * Measures and paints one step: an optional tag line, the wrapped title and, at the right end, its
 * place number. height() and paint() both get the title's room from titleWidth(), so the measured
 * wrap matches what is drawn. The whole row is one open zone, and anchor() gives the lanes the
 * point at x lane, anchorTop() down from the row's top.
 */
#include "ui/tracks/step-row.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"
#include "ui/tracks/lane-key.h"
#include "ui/tracks/nest-block.h"

#include <QPainter>

namespace {

constexpr qreal tagBelow = 3;
constexpr qreal onBar = 2;

const RowFont& tagFont()
{
    static const RowFont face(Theme::face(Theme::Caps::medium), 10.5, 10.5 * 0.18);
    return face;
}

const RowFont& titleFont(bool medium)
{
    static const RowFont plain(QStringLiteral("Spectral-Regular"), 15.5);
    static const RowFont capitals(QStringLiteral("SpectralSC-Medium"), 15, 0.9);
    return medium ? capitals : plain;
}

const RowFont& placeFont()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 12.5);
    return face;
}

} // namespace

QString StepRow::tagLine() const
{
    return tag ? QStringLiteral("LeetCode ") + QString::number(tag->number) + QStringLiteral(" · ") + tag->level : QString();
}

QString StepRow::identity() const
{
    return QStringLiteral("step:") + id;
}

LaneAnchor StepRow::anchor(const QRectF& rect) const
{
    return {LaneKey::step(id), QPointF(rect.left() + lane, rect.top() + anchorTop())};
}

qreal StepRow::titleWidth(qreal width) const
{
    const qreal placeWidth = placeFont().width(QString::number(place));
    // The title's room leaves out the place number and the gap, spacer and gap before it, and is
    // at least 1. For example, at width 300 with a place number 13 wide, the room is 300 - 66 - 26
    // - 12 - 4 - 12 - 13 = 167.
    return qMax<qreal>(1, width - leading - trailing - gap - spacer - gap - placeWidth);
}

qreal StepRow::height(qreal width, const SpringSet&) const
{
    const qreal stack = (tag ? tagFont().line() + tagBelow : 0) + titleFont(medium).wrapped(title, titleWidth(width));
    // The row fits the taller of the tag-and-title stack and the place number, with an inset above
    // and below.
    return inset + qMax(stack, placeTop() + placeFont().line()) + inset;
}

QList<Zone> StepRow::zones(const QRectF& rect, const SpringSet&) const
{
    return {{rect, RowPress{RowPress::Control::open, id}, {}, {}, title}};
}

void StepRow::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    // The nested ground is painted first, so the on and hover fills lie over it.
    if (nested)
        NestBlock::paintGround(painter, rect, NestBlock::Edges::sides);
    // The on fill takes the place of the hover fill.
    if (on)
        painter.fillRect(rect, Theme::rowOn());
    else if (look.hovered >= 0)
        painter.fillRect(rect, Theme::rowHover());
    if (on)
        painter.fillRect(QRectF(rect.right() - onBar, rect.top(), onBar, rect.height()), Theme::accent());
    // Pressing dims whatever is painted after this point, which is the text, while the fills above
    // stay undimmed.
    if (look.pressed >= 0)
        painter.setOpacity(painter.opacity() * 0.8);

    const qreal left = rect.left() + leading;
    qreal y = rect.top() + inset;
    if (tag) {
        drawLine(painter, tagFont(), Theme::ink3(), QPointF(left, y + tagFont().ascent()), tagLine(), titleWidth(rect.width()));
        y += tagFont().line() + tagBelow;
    }
    // The title dims only for a done step that is neither on screen nor next.
    const bool bright = !done || on || next;
    drawWrapped(painter, titleFont(medium), bright ? Theme::ink() : Theme::ink2(), QRectF(left, y, titleWidth(rect.width()), 0),
                title);
    const QString placeText = QString::number(place);
    const qreal placeLeft = rect.right() - trailing - placeFont().width(placeText);
    // placeTop() sets the place number on the title's first line, lower when a tag takes the top
    // line.
    drawLine(painter, placeFont(), next ? Theme::accent() : Theme::ink4(),
             QPointF(placeLeft, rect.top() + inset + placeTop() + placeFont().ascent()), placeText);
}
