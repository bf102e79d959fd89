/*
 * Lays out, paints and sets up hit zones for a sidebar row that stands for a level or a lesson.
 * layout() derives every vertical position from the fonts and the marker sizes, and height, zones
 * and paint all read it, so they stay in line. aim() sets spring targets for the score bar and the
 * star under keys built from key(), and paint reads the sprung values back from the motion in
 * RowLook, so both animate between frames. zones() returns the check zone and then the name zone,
 * in the order of checkButton and nameButton, which paint compares with look.hovered.
 */
#include "ui/sidebar/topic-row.h"

#include "ui/kit/bar.h"
#include "ui/kit/check-mark.h"
#include "ui/kit/spring-set.h"
#include "ui/kit/star.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

constexpr qreal top = 7;
constexpr qreal bottom = 6;
constexpr qreal barThick = 2;
constexpr qreal barResponse = 0.8;
constexpr qreal starSide = 9;
constexpr qreal starResponse = 0.3;
constexpr qreal shownGap = 7;
constexpr qreal shownWidth = 16; // the least room a lesson's number takes

const RowFont& nameFont()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 15);
    return face;
}

const RowFont& shownFont()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 13.5);
    return face;
}

} // namespace

QString TopicRow::key() const
{
    // Level and lesson rows with the same id get different keys, so their springs never share an
    // entry.
    return (way == Way::level ? QStringLiteral("topic:") : QStringLiteral("lesson:")) + id;
}

QString TopicRow::checkName() const
{
    if (way == Way::lesson)
        return QStringLiteral("Ask questions from lesson ") + shown + QStringLiteral(", ") + name;
    // Any row that is not a lesson uses the level wording, which names the owning group.
    return QStringLiteral("Ask the ") + name + QStringLiteral(" questions of ") + owner;
}

QString TopicRow::tooltip() const
{
    const QString head = way == Way::lesson ? QStringLiteral("Lesson ") + shown + QStringLiteral(", ") + name : name;
    // With share.right 7 and share.count 10 this ends ": 7 of 10 right. Show its questions."
    return head + QStringLiteral(": ") + QString::number(percent.share.right) + QStringLiteral(" of ")
        + QString::number(percent.share.count) + QStringLiteral(" right. Show its questions.");
}

// A lesson's marker slot is 20 points tall and its check mark sits 3 points lower in its frame.
TopicRow::Layout TopicRow::layout() const
{
    const bool lesson = way == Way::lesson;
    // A level's slot is only as tall as its star. A lesson's slot is 20 points tall, and its check
    // mark drops 3 points.
    const qreal slot = lesson ? 20 : starSide;
    const qreal lower = lesson ? 3 : 0;
    qreal ascent = qMax(nameFont().ascent(), PercentText::font().ascent());
    qreal descent = qMax(nameFont().descent(), PercentText::font().descent());
    if (lesson) {
        ascent = qMax(ascent, shownFont().ascent());
        descent = qMax(descent, shownFont().descent());
    }
    const qreal label = ascent + descent;
    // The content height is the tallest of the marker slot, the check mark plus its drop, and the
    // label, so no part overflows.
    const qreal content = qMax(slot, qMax(CheckMark::side + lower, label));
    const qreal middle = top + content / 2;
    // The label is centred on the same middle line as the markers, and its baseline is then
    // labelTop plus the ascent.
    const qreal labelTop = middle - label / 2;
    // The fields, in order, are height, middle, checkTop, baseline, labelTop and labelHeight.
    // checkTop centres the mark together with its drop and then adds the drop, so a lesson's mark
    // ends up 1.5 points below the middle.
    return {top + content + bottom, middle, middle - (CheckMark::side + lower) / 2 + lower, labelTop + ascent, labelTop,
            label};
}

qreal TopicRow::height(qreal, const SpringSet&) const
{
    return layout().height;
}

void TopicRow::aim(SpringSet& motion) const
{
    const Share& share = percent.share;
    // The bar aims at right/count, so 3 of 4 gives 0.75. An empty share aims at 0 instead of
    // dividing by zero.
    motion.aim(QStringLiteral("bar:") + key(), share.count > 0 ? double(share.right) / share.count : 0, barResponse);
    // The star aims at 1 while the question on screen belongs to this row and at 0 otherwise, with
    // its own response value separate from the bar's.
    motion.aim(QStringLiteral("star:") + key(), current ? 1 : 0, starResponse);
}

QList<Zone> TopicRow::zones(const QRectF& rect, const SpringSet&) const
{
    const Layout at = layout();
    const bool level = way == Way::level;
    // The check zone runs from checkLeft to nameLeft, 24 points wide, and is as tall as the check
    // mark at its drawn top.
    const QRectF check(rect.left() + checkLeft, rect.top() + at.checkTop, nameLeft - checkLeft, CheckMark::side);
    // The name zone runs from nameLeft to the row's right edge and covers the label's height.
    const QRectF label(rect.left() + nameLeft, rect.top() + at.labelTop, rect.width() - nameLeft, at.labelHeight);
    using C = RowPress::Control;
    return {
        {check, RowPress{level ? C::checkTopic : C::checkLesson, id}, {}, {}, checkName()},
        {label, RowPress{level ? C::showTopic : C::showLesson, id}, {}, tooltip(), level ? name : shown + ' ' + name},
    };
}

void TopicRow::paint(QPainter& painter, const RowLook& look) const
{
    const Layout at = layout();
    const QRectF& rect = look.rect;
    paintBar(painter, QRectF(rect.left() + checkLeft, rect.top(), rect.width() - checkLeft - trailing, barThick),
             look.motion.value(QStringLiteral("bar:") + key()), !checked);

    // The star of the question on screen grows from nothing and fades in.
    const qreal grown = look.motion.value(QStringLiteral("star:") + key());
    if (grown > 0) {
        // Size and opacity both scale with the sprung value. At 0.5 the star is 4.5 points across
        // at half opacity, centred in the marker column 32 points from the row's left.
        const qreal side = starSide * grown;
        const QPointF centre(rect.left() + markLeft + markWidth / 2, rect.top() + at.middle);
        // save and restore keep the reduced opacity off the check mark and the text drawn after
        // it.
        painter.save();
        painter.setOpacity(painter.opacity() * grown);
        paintStar(painter, QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), true, Theme::accent());
        painter.restore();
    }

    paintCheckMark(painter, QPointF(rect.left() + checkLeft, rect.top() + at.checkTop),
                   checked ? CheckMark::State::on : CheckMark::State::off);

    // Hovering the name zone underlines the lesson number, the name and the percent together.
    const bool underlined = look.hovered == nameButton;
    qreal x = rect.left() + nameLeft;
    const qreal baseline = rect.top() + at.baseline;
    if (way == Way::lesson) {
        // The very large width means the lesson number is never cut short.
        drawLine(painter, shownFont(), Theme::ink3(), QPointF(x, baseline), shown, 1e9, underlined);
        // The number takes at least 16 points, so a short number such as "3" still moves the title
        // 16 + 7 = 23 points along.
        x += qMax(shownWidth, shownFont().width(shown)) + shownGap;
    }
    const QString percentText = percent.text();
    const qreal percentWidth = PercentText::font().width(percentText);
    const qreal right = rect.right() - trailing;
    // The name gets whatever room is left after the percent and an 8-point gap. Unchecked rows
    // draw it in the dimmer ink3.
    drawLine(painter, nameFont(), checked ? Theme::ink() : Theme::ink3(), QPointF(x, baseline), name,
             right - x - percentWidth - 8, underlined);
    drawLine(painter, PercentText::font(), percent.color(look.glow), QPointF(right - percentWidth, baseline), percentText,
             percentWidth, underlined);
}
