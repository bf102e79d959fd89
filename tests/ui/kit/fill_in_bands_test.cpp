/*
 * Compares fillInBands with a single QPainter::fillRect of the same translucent rule colour on
 * paper, pixel for pixel, for rectangles of heights 900, 64, 129, 1 and 0.
 */
#include "ui/kit/paint.h"
#include "ui/kit/theme.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Banded or whole, a translucent fill leaves the same pixels, whatever its height.
TEST(FillInBands, LeavesThePixelsOfOneFill)
{
    for (const QRect rect : {QRect(0, 0, 1, 900), QRect(3, 5, 40, 64), QRect(2, 7, 9, 129), QRect(0, 0, 5, 1),
                             QRect(4, 4, 3, 0)}) {
        SCOPED_TRACE(rect.height());
        // Each call paints into a fresh image tall enough for the 900-point rectangle, so both
        // fills start from identical pixels.
        auto filled = [&rect](bool banded) {
            QImage image(48, 910, QImage::Format_ARGB32_Premultiplied);
            image.fill(Theme::paper());
            QPainter painter(&image);
            if (banded)
                fillInBands(painter, rect, Theme::rule());
            else
                painter.fillRect(rect, Theme::rule());
            return image;
        };
        EXPECT_TRUE(filled(true) == filled(false));
    }
}

} // namespace
