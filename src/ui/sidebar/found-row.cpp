/*
 * Lays out and paints one search result. Its height stacks the optional LeetCode line over the
 * title between 5-point insets. Its only zone covers the whole row and opens the question with its
 * id. paint draws the step box, then the tag line and title in a column, with the level to their
 * right on the first line's baseline.
 */
#include "ui/sidebar/found-row.h"

#include "ui/kit/step-box.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

constexpr qreal levelGap = 8;

const RowFont& tagFont()
{
    static const RowFont face(QStringLiteral("SpectralSC-Medium"), 10.5, 10.5 * 0.18);
    return face;
}

const RowFont& titleFont()
{
    static const RowFont face(Theme::detailFont());
    return face;
}

const RowFont& levelFont()
{
    static const RowFont face(QStringLiteral("Spectral-LightItalic"), 13);
    return face;
}

} // namespace

QString FoundRow::tagLine() const
{
    return tag ? QStringLiteral("LeetCode ") + QString::number(tag->number) + QStringLiteral(" · ") + tag->level : QString();
}

QString FoundRow::tooltip() const
{
    return QStringLiteral("Lesson ") + lessonShown + QStringLiteral(", ") + lessonTitle;
}

qreal FoundRow::height(qreal, const SpringSet&) const
{
    // Without a tag: 5 + one title line + 5; a tag adds one tag line.
    return inset + (tag ? tagFont().line() : 0) + titleFont().line() + inset;
}

QList<Zone> FoundRow::zones(const QRectF& rect, const SpringSet&) const
{
    return {{rect, RowPress{RowPress::Control::open, id}, {}, tooltip(), title}};
}

void FoundRow::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    if (current)
        painter.fillRect(rect, Theme::rowOn());
    // The row has only one zone, so any pressed control means the whole row is held down, drawn at
    // 80% opacity.
    if (look.pressed >= 0)
        painter.setOpacity(painter.opacity() * 0.8);
    paintStepBox(painter, rect.topLeft() + QPointF(boxLeft, boxTop()),
                 StepBox{.done = done, .ground = current ? Theme::rowOn() : Theme::side()});

    // The title (under the LeetCode line, if any) and then the level, from the leading side.
    const qreal left = rect.left() + leading, right = rect.right() - trailing;
    const QString tagged = tagLine();
    const qreal levelWidth = level.isEmpty() ? 0 : levelFont().width(level) + levelGap;
    // The column takes the wider of the title and the tag line, but no more than the room left
    // after the level and its 8-point gap.
    const qreal stack = qMin(right - left - levelWidth, qMax(titleFont().width(title), tagFont().width(tagged)));
    qreal y = rect.top() + inset;
    qreal firstBaseline = y + titleFont().ascent();
    if (tag) {
        // With a tag, the level sits on the tag line's baseline instead of the title's.
        firstBaseline = y + tagFont().ascent();
        drawLine(painter, tagFont(), Theme::ink3(), QPointF(left, firstBaseline), tagged, stack);
        y += tagFont().line();
    }
    const bool lit = look.hovered >= 0 || current;
    drawLine(painter, titleFont(), lit ? Theme::ink() : Theme::ink2(), QPointF(left, y + titleFont().ascent()), title, stack);
    if (!level.isEmpty())
        drawLine(painter, levelFont(), Theme::ink3(), QPointF(left + stack + levelGap, firstBaseline), level);
}
