/*
 * Checks the step box and its tick by painting them and reading back pixels or path points.
 * `painted` draws one box at (10, 10) on a fresh 32 × 32 image filled with the side colour, so any
 * pixel the box leaves alone reads as that ground. Each sample must be within a channel distance
 * of 2 of a theme colour, which allows for antialiasing.
 */
#include "ui/paint.h"
#include "ui/kit/step-box.h"
#include "ui/kit/tick.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The box painted at (10, 10) on a 32 × 32 ground of the side colour.
QImage painted(const StepBox& box)
{
    // Format_ARGB32 keeps colours unpremultiplied, so pixelColor returns the painted colour itself
    // for paint::distance to compare.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Theme::side());
    QPainter painter(&image);
    paintStepBox(painter, QPointF(10, 10), box);
    return image;
}

TEST(StepBox, PaintsDoneNextDashedAndTheRingOfTheOneOnScreen)
{
    // The sample points follow from the 12-point box at (10, 10): (10, 10) is its corner, (16, 16)
    // its middle and (6, 16) lies 4 points out from its leading edge.
    const struct {
        const char* name;
        StepBox box;
        QColor corner; // just inside the box's top-leading corner
        std::optional<QColor> centre; // none where the tick crosses it
        QColor ring;   // on the ring's line, 4 points out
    } cases[] = {
        {"done", {.done = true, .ground = Theme::side()}, Theme::accent(), std::nullopt, Theme::side()},
        {"waiting", {.ground = Theme::rowOn()}, Theme::ink4(), Theme::rowOn(), Theme::side()},
        {"next", {.next = true, .ground = Theme::side()}, Theme::ink(), Theme::accent(), Theme::side()},
        {"done, on screen", {.done = true, .on = true, .ground = Theme::side()}, Theme::accent(), std::nullopt, Theme::accent()},
        {"next, on screen", {.next = true, .on = true, .ground = Theme::side()}, Theme::ink(), Theme::accent(), Theme::ink2()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = painted(c.box);
        // paint::distance is the largest difference over the three channels, so a tolerance of 2
        // allows small rounding in any channel.
        EXPECT_LE(paint::distance(image.pixelColor(10, 10), c.corner), 2);
        if (c.centre) {
            EXPECT_LE(paint::distance(image.pixelColor(16, 16), *c.centre), 2);
        }
        EXPECT_LE(paint::distance(image.pixelColor(6, 16), c.ring), 2);
    }
}

TEST(StepBox, ADashedBorderLeavesGaps)
{
    const QImage solid = painted({.ground = Theme::side()});
    const QImage dashed = painted({.dashed = true, .ground = Theme::side()});
    int solidInk = 0, dashedInk = 0;
    // Counts border-coloured pixels along the top edge (y = 10) over the box's 12 columns, x = 10
    // to 21.
    for (int x = 10; x < 22; ++x) {
        solidInk += paint::distance(solid.pixelColor(x, 10), Theme::ink4()) <= 2;
        dashedInk += paint::distance(dashed.pixelColor(x, 10), Theme::ink4()) <= 2;
    }
    // A solid border covers every one of the 12 columns.
    EXPECT_EQ(solidInk, 12);
    EXPECT_EQ(dashedInk, 7) << "three dashes of 2 points 2 apart, and the side edge's first dash at the corner";
}

TEST(Tick, RunsThroughItsThreePointsInEighthsOfTheSquare)
{
    // The square starts at (4, 4), so each expected point is that origin plus a fixed offset
    // inside the 16-point square; exact equality means the offsets must come out without rounding.
    const QPainterPath tick = tickPath(QRectF(4, 4, 16, 16));
    // Three elements, one for each point the tick runs through.
    ASSERT_EQ(tick.elementCount(), 3);
    EXPECT_EQ(QPointF(tick.elementAt(0)), QPointF(4 + 2.2, 4 + 8.4));
    EXPECT_EQ(QPointF(tick.elementAt(1)), QPointF(4 + 6.2, 4 + 12.4));
    EXPECT_EQ(QPointF(tick.elementAt(2)), QPointF(4 + 13.8, 4 + 3.8));
}

} // namespace
