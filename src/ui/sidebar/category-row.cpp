/*
 * Lays out and paints a sidebar head for a group of levels or a section of lessons as a ListRow.
 * layout() works out where the fold button, check mark and name sit; height, zones and paint all
 * read it, so the hit areas match the drawing. The motion lives in a SpringSet under keys built
 * from way and id: aim() sets the bar's target to the right share, and paint reads that back along
 * with the fold angle. zones() returns the controls in the enum's order foldButton, checkButton,
 * nameButton, which paint compares with look.pressed and look.hovered.
 */
#include "ui/sidebar/category-row.h"

#include "ui/kit/bar.h"
#include "ui/kit/glow.h"
#include "ui/kit/spring-set.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

constexpr qreal barThick = 3;
constexpr qreal barResponse = 0.8;

const RowFont& nameFont()
{
    static const RowFont face(QStringLiteral("SpectralSC-Medium"), 13, 2.08);
    return face;
}

const RowFont& noneYetFont()
{
    static const RowFont face(Theme::noteFont());
    return face;
}

QString members(CategoryRow::Way way)
{
    return way == CategoryRow::Way::level ? QStringLiteral("levels") : QStringLiteral("lessons");
}

} // namespace

QString CategoryRow::foldKey() const
{
    // The key carries the way, so a group and a section with the same id keep separate springs.
    return (way == Way::level ? QStringLiteral("fold:group:") : QStringLiteral("fold:section:")) + id;
}

QString CategoryRow::barKey() const
{
    return (way == Way::level ? QStringLiteral("bar:group:") : QStringLiteral("bar:section:")) + id;
}

QString CategoryRow::foldName() const
{
    // A folded level group named "Arrays" gives "Show the levels of Arrays".
    return (folded ? QStringLiteral("Show the ") : QStringLiteral("Hide the ")) + members(way) + QStringLiteral(" of ") + name;
}

QString CategoryRow::checkName() const
{
    return QStringLiteral("Ask questions from ") + name;
}

QString CategoryRow::tooltip() const
{
    // A head with no questions says only that in its tooltip.
    if (!live)
        return name + QStringLiteral(": no questions yet");
    return name + QStringLiteral(": ") + QString::number(percent.share.right) + QStringLiteral(" of ")
        + QString::number(percent.share.count) + QStringLiteral(" right. Show its questions.");
}

// A section's head sits 2 points from its top rather than 8, with its check mark and name
// 6 points lower in their frames.
CategoryRow::Layout CategoryRow::layout() const
{
    // For a label 20 points tall, with the fold height 28 the largest: a level head has middle = 8
    // + 14 = 22, labelTop = 22 - 10 = 12 and height 8 + 28 + 7 = 43; a section head has middle = 2
    // + 14 = 16 and labelTop = 16 - 13 + 6 = 9.
    const qreal top = way == Way::level ? 8 : 2;
    const qreal bottom = 7;
    const qreal lower = way == Way::level ? 0 : 6;
    const RowFont& side = live ? PercentText::font() : noneYetFont();
    const qreal ascent = qMax(nameFont().ascent(), side.ascent());
    const qreal label = ascent + qMax(nameFont().descent(), side.descent());
    // The tallest of the fold button, the check mark and the label, the latter two each with lower
    // added.
    const qreal content = qMax(foldHeight, qMax(CheckMark::side + lower, label + lower));
    const qreal middle = top + content / 2;
    const qreal labelTop = middle - (label + lower) / 2 + lower;
    return {top + content + bottom, middle, middle - (CheckMark::side + lower) / 2 + lower, labelTop + ascent,
            labelTop, label};
}

qreal CategoryRow::height(qreal, const SpringSet&) const
{
    return layout().height;
}

void CategoryRow::aim(SpringSet& motion) const
{
    const Share& share = percent.share;
    // The bar aims at the right share, 3 of 4 giving 0.75, and at 0 when there are no answers,
    // which also avoids dividing by zero.
    motion.aim(barKey(), share.count > 0 ? double(share.right) / share.count : 0, barResponse);
}

QList<Zone> CategoryRow::zones(const QRectF& rect, const SpringSet&) const
{
    const Layout at = layout();
    const bool level = way == Way::level;
    // The fold zone is 22 wide and centred on middle; the check zone fills the 24 points from 22
    // to nameLeft; the label zone runs from nameLeft to the row's right edge.
    const QRectF fold(rect.left(), rect.top() + at.middle - foldHeight / 2, foldWidth, foldHeight);
    const QRectF check(rect.left() + foldWidth, rect.top() + at.checkTop, nameLeft - foldWidth, CheckMark::side);
    const QRectF label(rect.left() + nameLeft, rect.top() + at.labelTop, rect.width() - nameLeft, at.labelHeight);
    using C = RowPress::Control;
    return {
        {fold, RowPress{level ? C::foldGroup : C::foldSection, id}, {}, {}, foldName()},
        {check, RowPress{level ? C::checkGroup : C::checkSection, id}, {}, {}, checkName(), live},
        {label, RowPress{level ? C::showGroup : C::showSection, id}, {}, tooltip(), name},
    };
}

void CategoryRow::paint(QPainter& painter, const RowLook& look) const
{
    const Layout at = layout();
    const QRectF& rect = look.rect;
    // The bar's track runs along the row's top, 3 points thick, from past the fold button to the
    // trailing inset.
    const QRectF track(rect.left() + foldWidth, rect.top(), rect.width() - foldWidth - trailing, barThick);
    if (live)
        paintBar(painter, track, look.motion.value(barKey()), state == CheckMark::State::off);
    else
        painter.fillRect(QRectF(track.topLeft(), QSizeF(track.width(), 1)), Theme::rule());

    // save and restore confine the pressed opacity to the chevron.
    painter.save();
    if (look.pressed == foldButton)
        painter.setOpacity(painter.opacity() * 0.8); // the fold button, held down
    // The fold spring's value, scaled to 0 to 90 degrees of turn; folded ? 0 : 1 is the fallback
    // passed to value().
    paintChevron(painter, QPointF(rect.left() + foldWidth / 2, rect.top() + at.middle), 8.5,
                 look.motion.value(foldKey(), folded ? 0 : 1) * 90, Theme::ink4());
    painter.restore();

    if (live)
        paintCheckMark(painter, QPointF(rect.left() + foldWidth, rect.top() + at.checkTop), state);

    // The name is dimmed when the head has no questions or its check is off.
    const bool dim = !live || state == CheckMark::State::off;
    const bool underlined = look.hovered == nameButton;
    const QPointF baseline(rect.left() + nameLeft, rect.top() + at.baseline);
    const qreal right = rect.right() - trailing;
    const RowFont& side = live ? PercentText::font() : noneYetFont();
    const QString sideText = live ? percent.text() : QStringLiteral("none yet");
    const qreal sideWidth = side.width(sideText);
    // The name may run up to 8 points short of the side text, which ends at the trailing inset.
    drawLine(painter, nameFont(), dim ? Theme::ink3() : Theme::ink(), baseline, name, right - baseline.x() - sideWidth - 8,
             underlined);
    drawLine(painter, side, live ? percent.color(look.glow) : Theme::ink4(), QPointF(right - sideWidth, baseline.y()),
             sideText, sideWidth, underlined);
}
