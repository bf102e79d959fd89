/*
 * Lays out, paints and makes clickable a Medium's row. layout() is the one place that measures,
 * and height(), zones() and paint() each call it with the row's width, so all three agree on where
 * the label, the bar, the count and the track button sit. Without progress the row is just the
 * label over one open zone. With progress, a second line holds the bar, the count and the framed
 * track button. paint() draws whatever value the spring under barKey() holds, and aim() steers
 * that spring toward the fraction of steps done.
 */
#include "ui/tracks/medium-row.h"

#include "ui/kit/bar.h"
#include "ui/kit/framed-button-style.h"
#include "ui/kit/key-mark.h"
#include "ui/kit/spring-set.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

// The bar's thickness, which is also the least height the line of progress can take.
constexpr qreal barThick = 2;

const RowFont& titleFont()
{
    static const RowFont face(QStringLiteral("SpectralSC-Medium"), 14, 0.7);
    return face;
}

const RowFont& trackFont()
{
    static const RowFont face(FramedButtonStyle::labelFont());
    return face;
}

} // namespace

QString MediumRow::note() const
{
    // A Medium with a track shows no word of state, so label() gives its title the room a note
    // would take.
    if (progress)
        return {};
    return question ? QStringLiteral("no track yet") : QStringLiteral("later");
}

QString MediumRow::countText() const
{
    return progress ? QString::number(progress->done) + QStringLiteral(" of ") + QString::number(progress->steps) : QString();
}

QString MediumRow::trackLabel()
{
    return QStringLiteral("Track \u2192");
}

QString MediumRow::trackTooltip() const
{
    return QStringLiteral("Go on the track to LeetCode ") + QString::number(number)
        + QStringLiteral(": every step that makes it easy");
}

QString MediumRow::barKey() const
{
    // Each number gets its own spring key, so each Medium's bar moves on its own spring; for
    // example, 443 gives "bar:lc:443".
    return QStringLiteral("bar:lc:") + QString::number(number);
}

// The line of progress sits under the label, its parts centred on one line: the bar takes
// whatever the count and the button leave.
MediumRow::Layout MediumRow::layout(qreal width) const
{
    const Label at = label(width, top, titleFont(), note());
    // With no track, the row ends `bottom` below the label, and the bar, the count and the button
    // stay empty rectangles.
    if (!progress)
        return {at, {}, {}, {}, at.bottom + bottom};
    const RowFont& count = numberFont();
    // The button hugs its label: the text's width plus the frame's side padding, and one line plus
    // the frame's top and bottom padding.
    const QSizeF button(trackFont().width(trackLabel()) + FramedButtonStyle::leading + FramedButtonStyle::trailing,
                        trackFont().line() + FramedButtonStyle::top + FramedButtonStyle::bottom);
    const qreal lineTop = at.bottom + progressTop;
    // The line is as tall as its tallest part, and each part is centred on its middle.
    const qreal lineHeight = qMax(qMax(barThick, count.line()), button.height());
    const qreal middle = lineTop + lineHeight / 2;
    const qreal right = width - trailing;
    const QRectF track(QPointF(right - button.width(), middle - button.height() / 2), button);
    const qreal countWidth = count.width(countText());
    // Places are found from right to left: the button is pinned `trailing` in from the edge, and
    // the count sits progressGap left of it.
    const qreal countLeft = track.left() - progressGap - countWidth;
    const qreal barLeft = leading + numberWidth;
    // The bar starts under the title's column and fills whatever is left before the count, and a
    // row too narrow gives width 0 instead of a negative rectangle. For example, at width 300 the
    // right edge is 280; with a button 70 wide and a count 30 wide, countLeft is 280 - 70 - 10 -
    // 30 = 170, and the bar runs from 84 for 170 - 10 - 84 = 76.
    const QRectF bar(barLeft, middle - barThick / 2, qMax<qreal>(0, countLeft - progressGap - barLeft), barThick);
    // The count's baseline centres its line box on the middle: the line's top is half a line above
    // the middle, and the baseline is one ascent below that top.
    return {at, bar, QPointF(countLeft, middle - count.line() / 2 + count.ascent()), track, lineTop + lineHeight + bottom};
}

qreal MediumRow::height(qreal width, const SpringSet&) const
{
    return layout(width).height;
}

void MediumRow::aim(SpringSet& motion) const
{
    // With zero steps the bar is aimed at empty instead of dividing by zero.
    if (progress)
        motion.aim(barKey(), progress->steps > 0 ? double(progress->done) / progress->steps : 0, barResponse);
}

// The main button takes the row down to the line of progress; the track button its own frame.
QList<Zone> MediumRow::zones(const QRectF& rect, const SpringSet&) const
{
    const Layout at = layout(rect.width());
    if (!progress)
        return {openZone(rect, note())};
    // The main zone stops halfway into the gap above the line of progress, so it never overlaps
    // the track button, and the bar and the count lie in no zone.
    const qreal split = at.label.bottom + progressTop / 2;
    return {
        openZone(QRectF(rect.topLeft(), QSizeF(rect.width(), split)), note()),
        {at.track.translated(rect.topLeft()), RowPress{RowPress::Control::goOnTrack, QString::number(number)}, {},
         trackTooltip(), trackLabel()},
    };
}

void MediumRow::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    const Layout at = layout(rect.width());
    // The highlight fills the whole row, under the mark, the label and the progress line.
    if (current)
        painter.fillRect(rect, Theme::rowOn());

    // save() and restore() confine the pressed dimming to the mark and the label, so the progress
    // line keeps its own opacity.
    painter.save();
    if (look.pressed == mainButton)
        painter.setOpacity(painter.opacity() * 0.8);
    paintKeyMark(painter, QRectF(rect.topLeft() + mark, QSizeF(markSide, markSide)),
                 KeyMark{.filled = solved, .dim = !question, .ground = ground()});
    // Without a question the title stays faint whatever the pointer does; with one, hovering turns
    // it white.
    const QColor title = !question ? Theme::ink4() : look.hovered == mainButton ? QColor(Qt::white) : Theme::ink();
    paintLabel(painter, rect, at.label, titleFont(), question ? Theme::ink2() : Theme::ink4(), title, note(), Theme::ink4());
    painter.restore();
    if (!progress)
        return;

    const QPointF origin = rect.topLeft();
    // The bar is filled to the spring's current value, not to the fraction itself.
    paintBar(painter, at.bar.translated(origin), look.motion.value(barKey()), false);
    drawLine(painter, numberFont(), Theme::ink3(), at.countBaseline + origin, countText());
    const QRectF track = at.track.translated(origin);
    painter.save();
    if (look.pressed == trackButton)
        painter.setOpacity(painter.opacity() * 0.8);
    paintFrame(painter, track, look.hovered == trackButton, Theme::key());
    // The label sits inside the frame at the same padding layout() used to measure the button.
    drawLine(painter, trackFont(), Theme::ink(),
             QPointF(track.left() + FramedButtonStyle::leading, track.top() + FramedButtonStyle::top + trackFont().ascent()),
             trackLabel());
    painter.restore();
}
