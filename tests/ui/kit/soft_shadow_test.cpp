/*
 * Checks SoftShadow's blurred black shadow for a card. With a blur of 30 the margin is 45 on every
 * side. The image is opaque under the card's middle, about half at its edge and clear at its
 * border, and asking again for the same size returns the same image.
 */
#include "ui/kit/soft-shadow.h"

#include <gtest/gtest.h>

namespace {

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

TEST(SoftShadow, FullUnderTheMiddleHalfAtTheEdgeAndGoneAtTheMargin)
{
    SoftShadow shadow(30);
    const QSize card(400, 200);
    const QImage& image = shadow.of(card);
    const int m = shadow.margin();
    ASSERT_EQ(m, 45);
    ASSERT_EQ(image.size(), card + QSize(2 * m, 2 * m));

    const int middleY = m + card.height() / 2;
    EXPECT_EQ(alphaAt(image, m + card.width() / 2, middleY), 255) << "under the middle of the card";
    EXPECT_NEAR(alphaAt(image, m, middleY), 128, 8) << "at the card's edge the blur is half way";
    EXPECT_LT(alphaAt(image, m - 15, middleY), alphaAt(image, m, middleY)) << "and fades outwards";
    EXPECT_EQ(alphaAt(image, 0, middleY), 0) << "nothing reaches the image's border";
    EXPECT_EQ(qRed(image.pixel(m + card.width() / 2, middleY)), 0) << "black";

    // cacheKey stays equal only when the same QImage comes back, so an equal key shows that no new
    // blur was made.
    const qint64 made = image.cacheKey();
    EXPECT_EQ(shadow.of(card).cacheKey(), made) << "the same size is not blurred again";
    EXPECT_EQ(shadow.of(QSize(100, 50)).size(), QSize(100 + 2 * m, 50 + 2 * m));
}

} // namespace
