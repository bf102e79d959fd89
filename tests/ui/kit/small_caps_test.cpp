/*
 * Checks SmallCaps, a label whose letters are spaced by their size times a spacing factor. The
 * tests cover the tracking value and the absolute spacing on the font, the width that spacing
 * adds, the eleven-point caption preset, measuring again after a text or font change, and painting
 * in its colour. Each test registers the app's fonts first, so measurements use them.
 */
#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"
#include "ui/paint.h"

#include <QFontMetricsF>
#include <memory>
#include <gtest/gtest.h>

namespace {

TEST(SmallCaps, TracksBySizeTimesSpacing)
{
    paint::registerFontsOnce();
    SmallCaps caps("LESSON", 10, Theme::Caps::medium, 0.14, Theme::ink3());
    // 10 × 0.14 = 1.4 points.
    EXPECT_DOUBLE_EQ(caps.tracking(), 1.4);
    EXPECT_EQ(caps.font().letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_NEAR(caps.font().letterSpacing(), 1.4, 1.0 / 64) << "Qt keeps spacing in 64ths";

    // Each of the six letters is followed by 1.4 points more than untracked text.
    const qreal plain = QFontMetricsF(Theme::font(Theme::Caps::medium, 10)).horizontalAdvance("LESSON");
    const qreal tracked = QFontMetricsF(caps.font()).horizontalAdvance("LESSON");
    // 6 × 1.4 = 8.4 points, with 0.1 of slack for spacing kept in 64ths.
    EXPECT_NEAR(tracked - plain, 6 * 1.4, 0.1);
    // The hint is in whole points, so it may round the tracked width down, but not below its
    // floor.
    EXPECT_GE(caps.sizeHint().width(), qFloor(tracked));
}

// A view's caption: size 11, medium, tracked by 11 × 0.22.
TEST(SmallCaps, CaptionIsElevenPointsMediumWithItsOwnTracking)
{
    paint::registerFontsOnce();
    std::unique_ptr<SmallCaps> caption(SmallCaps::caption("OUTPUT", Theme::ink3()));
    // 11 × 0.22 = 2.42.
    EXPECT_DOUBLE_EQ(caption->tracking(), 11 * 0.22);
    EXPECT_EQ(caption->font(), SmallCaps::capsFont(11, Theme::Caps::medium, 0.22));
    EXPECT_EQ(SmallCaps::captionFont(), caption->font());
}

// The size is kept between asks, so a new text or font must be measured afresh.
TEST(SmallCaps, MeasuresAgainWhenTheTextOrTheFontChanges)
{
    paint::registerFontsOnce();
    SmallCaps caps("SUM", 10, Theme::Caps::medium, 0.14, Theme::ink3());
    const QSize first = caps.sizeHint();

    caps.setText("SUM OF PAIRS");
    const QSize longer = caps.sizeHint();
    EXPECT_GT(longer.width(), first.width());
    // A longer text widens the hint but keeps its height. The font twice the size below then grows
    // both.
    EXPECT_EQ(longer.height(), first.height());

    caps.setFont(SmallCaps::capsFont(20, Theme::Caps::medium, 0.14));
    EXPECT_GT(caps.sizeHint().width(), longer.width());
    EXPECT_GT(caps.sizeHint().height(), longer.height());
}

TEST(SmallCaps, PaintsItsTextInItsColour)
{
    paint::registerFontsOnce();
    SmallCaps caps("OUTPUT", 28, Theme::Caps::semibold, 0.2, Theme::accent());
    const QImage image = paint::shot(caps);
    // The colour that paint::strongest picks against the editor background must come within 6 of
    // the accent.
    EXPECT_LE(paint::distance(paint::strongest(image, image.rect(), Theme::editor()), Theme::accent()), 6);
}

} // namespace
