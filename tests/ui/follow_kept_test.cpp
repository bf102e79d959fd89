#include "engine/engine_support.h"
#include "ui/follow-kept.h"

#include <gtest/gtest.h>

namespace {

// A view that counts its redraws.
struct Counter : QObject
{
    int redraws = 0;
    void redraw() { ++redraws; }
};

TEST_F(EngineTest, FollowKeptRedrawsOnlyWhenItsSliceChanges)
{
    Practice& p = startFixture();
    Counter sidebar, score;
    followKept(&sidebar, p, &Counter::redraw, &Kept::sidebarOpen);
    followKept(&score, p, &Counter::redraw, &Kept::right, &Kept::track);

    p.setPaneWidth(500, 1200); // another field
    p.setPaneWidth(501, 1200);
    EXPECT_EQ(sidebar.redraws, 0);
    EXPECT_EQ(score.redraws, 0);

    p.setSidebarOpen(!p.kept().sidebarOpen);
    EXPECT_EQ(sidebar.redraws, 1);
    EXPECT_EQ(score.redraws, 0);

    // An equal kept state made anew, its sets copies rather than shared, is no change.
    Kept same = p.kept();
    same.right = QSet<QString>(p.kept().right.begin(), p.kept().right.end());
    same.paneWidth = 300;
    p.setKept(same);
    EXPECT_EQ(score.redraws, 0);

    // Either field of a slice of two.
    p.goOnTrack(198, false);
    EXPECT_EQ(score.redraws, 1);
    Kept right = p.kept();
    right.right.insert(onScreen());
    p.setKept(right);
    EXPECT_EQ(score.redraws, 2);
    EXPECT_EQ(sidebar.redraws, 1);
}

} // namespace
