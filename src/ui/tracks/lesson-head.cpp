/*
 * Lays out and paints a lesson head: a score bar, then a title line with a chevron, a wrapped
 * title and a right-aligned "done of steps" count. Title lays the text out with QTextLayout so the
 * number can be inked apart from the name. line() measures that layout against the count to find
 * one shared first baseline, and height, anchor and paint all build on line() and titleTop(). aim
 * drives the bar's spring toward the done fraction, which paint reads back through barKey.
 */
#include "ui/tracks/lesson-head.h"

#include "ui/kit/bar.h"
#include "ui/kit/spring-set.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// Extra room added under each wrapped line of the title.
constexpr qreal titleSpacing = 2; // between the title's lines

const RowFont& titleFont()
{
    static const RowFont face(QStringLiteral("SpectralSC-Medium"), 13, 1.82);
    return face;
}

const RowFont& countFont()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 13.5);
    return face;
}

// The title wrapped to `width`, its number (up to `numbered` letters) in ink3 and the rest in
// `color`; laid out from (0, 0).
struct Title
{
    // Built afresh every time it is needed; nothing is cached between calls.
    Title(const QString& text, qsizetype numbered, const QColor& color, qreal width) : layout(text, titleFont().font)
    {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QTextCharFormat rest;
        rest.setForeground(color);
        QTextCharFormat number;
        number.setForeground(Theme::ink3());
        // Two format ranges split the text at numbered; with numbered 0 the whole title takes
        // color.
        layout.setFormats({{0, int(numbered), number}, {int(numbered), int(text.size() - numbered), rest}});
        layout.beginLayout();
        qreal y = 0;
        // Lines stack from y = 0, each titleSpacing below the last, so two lines of height 18 end
        // with y = 40.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height() + titleSpacing;
        }
        layout.endLayout();
        // The spacing added after the last line is taken back, so that case gives 38; a title with
        // no lines gives 0, never a negative height.
        height = qMax<qreal>(0, y - titleSpacing);
    }

    QTextLayout layout;
    qreal height = 0;
};

} // namespace

QString LessonHead::title() const
{
    // The last lesson's title ignores its number and name.
    return last ? QStringLiteral("The last steps") : number + QStringLiteral("  ") + name;
}

QString LessonHead::tooltip() const
{
    return folded ? QStringLiteral("Show the steps of this lesson") : QStringLiteral("Hide the steps of this lesson");
}

QString LessonHead::count() const
{
    return QString::number(done) + QStringLiteral(" of ") + QString::number(steps);
}

QString LessonHead::foldKey(const QString& id)
{
    return QStringLiteral("fold:lesson:") + id;
}

QString LessonHead::barKey() const
{
    return QStringLiteral("bar:lesson:") + id;
}

QString LessonHead::identity() const
{
    return QStringLiteral("lesson:") + id;
}

qreal LessonHead::titleTop() const
{
    // The title line starts below the top margin and the whole bar band; the first lesson uses the
    // smaller firstTop.
    return (first ? firstTop : top) + barTop + barThick + barBottom;
}

qreal LessonHead::titleWidth(qreal width) const
{
    // The width left after both margins, chevron, three gaps, spacer and the count's width, but at
    // least 1.
    return qMax<qreal>(1, width - leading - trailing - chevronWidth - gap - gap - spacer - gap - countFont().width(count()));
}

// The title line: the title and the count on one first baseline, the title wrapping below.
LessonHead::Line LessonHead::line(qreal width) const
{
    // Laid out with no numbered part and plain ink because only sizes are measured here; paint
    // builds its own coloured Title.
    const Title shown(title(), 0, Theme::ink(), titleWidth(width));
    // An empty title has no lines, so the font's ascent stands in for the first line's.
    const qreal titleAscent = shown.layout.lineCount() > 0 ? shown.layout.lineAt(0).ascent() : titleFont().ascent();
    const qreal ascent = qMax(titleAscent, countFont().ascent());
    // The baseline sits at the taller ascent, and titleDown lowers the title by the amount the
    // count stands taller. The height reaches the lower of the title's remaining lines and the
    // count's descent.
    return {ascent, ascent - titleAscent, ascent + qMax(shown.height - titleAscent, countFont().descent())};
}

qreal LessonHead::height(qreal width, const SpringSet&) const
{
    // Only a folded head adds bottom; an open head gets no bottom margin.
    return titleTop() + line(width).height + (folded ? bottom : 0);
}

LaneAnchor LessonHead::anchor(const QRectF& rect) const
{
    // The lane's diamond sits at the head's leading edge, halfway down the title line.
    return {LaneKey::head(id), QPointF(rect.left() + leading, rect.top() + titleTop() + line(rect.width()).height / 2)};
}

void LessonHead::aim(SpringSet& motion) const
{
    // Aims at the done fraction, so 3 of 7 gives about 0.43; a lesson with no steps aims at 0.
    motion.aim(barKey(), steps > 0 ? double(done) / steps : 0, barResponse);
}

QList<Zone> LessonHead::zones(const QRectF& rect, const SpringSet&) const
{
    // The whole head is one zone that folds the lesson, with the fold tooltip and the title as its
    // name.
    return {{rect, RowPress{RowPress::Control::foldTrackLesson, id}, {}, tooltip(), title()}};
}

void LessonHead::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    const bool hovering = look.hovered >= 0;
    if (look.pressed >= 0)
        painter.setOpacity(painter.opacity() * 0.8);
    const qreal left = rect.left() + leading, right = rect.right() - trailing;
    paintBar(painter, QRectF(left, rect.top() + (first ? firstTop : top) + barTop, right - left, barThick),
             look.motion.value(barKey()), false);

    const qreal lineTop = rect.top() + titleTop();
    const Line at = line(rect.width());
    // The number is inked ink3 apart from the rest, except on the last lesson, whose title has no
    // number.
    const Title shown(title(), last ? 0 : number.size(), hovering ? QColor(Qt::white) : Theme::ink(), titleWidth(rect.width()));
    const qreal baseline = lineTop + at.baseline;
    const qreal open = look.motion.value(foldKey(id), folded ? 0 : 1);
    // Centred half the x-height above the baseline and turned by the fold spring through 0 to 90
    // degrees.
    paintChevron(painter, QPointF(left + chevronWidth / 2, baseline - titleFont().metrics.xHeight() / 2), 8, open * 90,
                 hovering ? Theme::ink2() : Theme::ink4());
    shown.layout.draw(&painter, QPointF(left + chevronWidth + gap, lineTop + at.titleDown));
    const QString counted = count();
    // A closed lesson's count is drawn darker.
    drawLine(painter, countFont(), closed() ? Theme::ink2() : Theme::ink3(),
             QPointF(right - countFont().width(counted), baseline), counted);
}
