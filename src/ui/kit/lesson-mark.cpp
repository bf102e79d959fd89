/*
 * Paints a lesson's diamond half a point inside its frame: a done mark is one accent fill, any
 * other a side-coloured fill with an outline in accent when lit and ink3 otherwise.
 */
#include "ui/kit/lesson-mark.h"

#include "ui/kit/diamond.h"
#include "ui/kit/theme.h"

#include <QPainter>

void paintLessonMark(QPainter& painter, const QRectF& frame, const LessonMark& mark)
{
    const QPainterPath diamond = diamondPath(frame.adjusted(LessonMark::inset, LessonMark::inset, -LessonMark::inset, -LessonMark::inset));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(diamond, mark.done ? Theme::accent() : Theme::side());
    if (!mark.done)
        painter.strokePath(diamond, QPen(mark.lit ? Theme::accent() : Theme::ink3(), 1));
    painter.restore();
}
