/*
 * Checks the diamond path point by point. It then paints the key mark at four times scale onto the
 * side colour and samples its centre, its leading tip and the space outside its frame, for
 * combinations of filled, dim and ground.
 */
#include "ui/paint.h"
#include "ui/kit/diamond.h"
#include "ui/kit/key-mark.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(Diamond, RunsThroughTheMiddlesOfTheEdgesFromTheTopRoundByTheTrailingSide)
{
    const QPainterPath diamond = diamondPath(QRectF(10, 20, 8, 6));
    ASSERT_EQ(diamond.elementCount(), 5);
    // For the 8 × 6 rectangle at (10, 20): top middle (14, 20), trailing middle (18, 23), bottom
    // (14, 26), leading (10, 23), then back to the top to close the path, five elements in all.
    const QPointF expected[] = {{14, 20}, {18, 23}, {14, 26}, {10, 23}, {14, 20}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QPointF(diamond.elementAt(i)), expected[i]) << "point " << i;
}

// The mark painted in a 10 × 10 frame, four pixels to the point so that the 1-point outline
// covers whole pixels: the frame spans (4, 4) to (44, 44) of a 48 × 48 image of the side colour.
QImage painted(const KeyMark& mark)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Theme::side());
    QPainter painter(&image);
    painter.scale(4, 4);
    paintKeyMark(painter, QRectF(1, 1, 10, 10), mark);
    return image;
}

TEST(KeyMark, FillsWhenSolvedAndOtherwiseOutlinesItsGround)
{
    const struct {
        const char* name;
        KeyMark mark;
        QColor centre;
        QColor outline; // the strongest colour at the leading tip
    } cases[] = {
        {"solved", {.filled = true, .ground = Theme::side()}, Theme::key(), Theme::key()},
        {"solved, dim is only for the hollow mark", {.filled = true, .dim = true, .ground = Theme::rowOn()}, Theme::key(), Theme::key()},
        {"not solved", {.ground = Theme::rowOn()}, Theme::rowOn(), Theme::key()},
        {"no question yet", {.dim = true, .ground = Theme::side()}, Theme::side(), paint::over(Theme::keyDim(), Theme::side())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = painted(c.mark);
        EXPECT_LE(paint::distance(image.pixelColor(24, 24), c.centre), 2);
        // The region x 4–11, y 22–25 brackets the leading tip, which sits at the frame's left edge
        // (x 4) and its vertical middle (y 24).
        EXPECT_LE(paint::distance(paint::strongest(image, QRect(4, 22, 8, 4), Theme::side()), c.outline), 2);
        EXPECT_EQ(image.pixelColor(8, 8), Theme::side()) << "the frame's corners stay bare";
    }
}

TEST(KeyMark, StaysInsideItsFrame)
{
    const QImage image = painted({.ground = Theme::side()});
    // Rows and columns 3 lie just before the frame's first pixel at 4, and 44 just past its last
    // pixel at 43.
    for (int i = 0; i < 48; ++i)
        for (const QPoint outside : {QPoint(i, 3), QPoint(i, 44), QPoint(3, i), QPoint(44, i)})
            EXPECT_LE(paint::distance(image.pixelColor(outside), Theme::side()), 2) << outside.x() << "," << outside.y();
}

} // namespace
