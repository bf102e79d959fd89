/*
 * Paints a lesson mark into a 22 × 22 image of the row colour, in a square frame starting at (5.5,
 * 5.5). For each mix of done and lit, it checks the centre, the leading outline and the space
 * outside the frame.
 */
#include "ui/paint.h"
#include "ui/kit/lesson-mark.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(LessonMark, FillsWhenDoneAndOutlinesInTheAccentWhenLit)
{
    const struct {
        const char* name;
        LessonMark mark;
        QColor centre;
        QColor outline; // the strongest colour on the leading point's row
    } cases[] = {
        {"done", {.done = true, .lit = false}, Theme::accent(), Theme::accent()},
        {"done and lit", {.done = true, .lit = true}, Theme::accent(), Theme::accent()},
        {"lit", {.done = false, .lit = true}, Theme::side(), Theme::accent()},
        {"to do", {.done = false, .lit = false}, Theme::side(), Theme::ink3()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(22, 22, QImage::Format_ARGB32);
        image.fill(Theme::rowOn());
        QPainter painter(&image);
        paintLessonMark(painter, QRectF(5.5, 5.5, LessonMark::side, LessonMark::side), c.mark);
        // The painter is ended so that all drawing is in the image before its pixels are read.
        painter.end();
        EXPECT_LE(paint::distance(image.pixelColor(11, 11), c.centre), 2);
        // The leading point lies 0.5 inside the frame, the stroke half a point either side of it.
        const QColor edge = paint::strongest(image, QRect(6, 10, 2, 2), Theme::rowOn());
        EXPECT_LE(paint::distance(edge, c.outline), 40) << "a thin line keeps most of its colour";
        EXPECT_LE(paint::distance(image.pixelColor(5, 11), Theme::rowOn()), 2) << "nothing outside the frame";
    }
}

} // namespace
