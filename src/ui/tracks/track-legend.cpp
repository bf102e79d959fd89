#include "ui/tracks/track-legend.h"

#include "ui/kit/key-mark.h"
#include "ui/kit/lesson-mark.h"
#include "ui/kit/step-box.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>
#include <functional>

namespace {

const RowFont& wordsFont()
{
    static const RowFont face(Theme::noteFont());
    return face;
}

// A mark of `side` points and its words, centred on one line; answers where the words end.
qreal item(QPainter& painter, QPointF at, qreal side, const std::function<void(const QRectF&)>& mark, const QString& words)
{
    const qreal line = wordsFont().line();
    mark(QRectF(at.x(), at.y() + (line - side) / 2, side, side));
    const qreal left = at.x() + side + TrackLegend::spacing;
    return left + drawLine(painter, wordsFont(), Theme::ink3(), QPointF(left, at.y() + wordsFont().ascent()), words);
}

} // namespace

qreal TrackLegend::height(qreal, const SpringSet&) const
{
    return top + 3 * wordsFont().line() + 2 * spacing + bottom;
}

void TrackLegend::paint(QPainter& painter, const RowLook& look) const
{
    const qreal line = wordsFont().line();
    QPointF at = look.rect.topLeft() + QPointF(leading, top);
    const auto box = [&painter](const StepBox& box) {
        return [&painter, box](const QRectF& frame) { paintStepBox(painter, frame.topLeft(), box); };
    };
    const QColor& ground = Theme::side();
    qreal x = item(painter, at, StepBox::side, box({.done = true, .ground = ground}), QStringLiteral("Done"));
    x = item(painter, QPointF(x + boxesApart, at.y()), StepBox::side, box({.next = true, .ground = ground}),
             QStringLiteral("Next"));
    item(painter, QPointF(x + boxesApart, at.y()), StepBox::side, box({.ground = ground}), QStringLiteral("To do"));

    at.ry() += line + spacing;
    item(painter, at, LessonMark::side,
         [&painter](const QRectF& frame) { paintLessonMark(painter, frame, {.done = true}); },
         QStringLiteral("A lesson with every step done"));

    at.ry() += line + spacing;
    item(painter, at, keySide,
         [&painter, &ground](const QRectF& frame) { paintKeyMark(painter, frame, {.ground = ground}); },
         QStringLiteral("A Medium of the 75, a track of its own"));
}
