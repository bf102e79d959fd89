/*
 * Checks SpringSet, which keeps a spring-driven value per string key, and Glow, a colour flash
 * over a base colour. A key's first aim places it at its target, later aims glide, hold keeps the
 * first target, and prune drops keys untouched since the previous prune. A glow starts at full
 * strength, pauses, then fades to nothing.
 */
#include "ui/kit/glow.h"
#include "ui/kit/spring-set.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SpringSet, AKeyStartsAtItsTargetThenGlidesAndIsForgottenWhenNotAimedAt)
{
    SpringSet motion;
    motion.aim(QStringLiteral("bar"), 0.25, 0.3);
    EXPECT_EQ(motion.value(QStringLiteral("bar")), 0.25) << "a new key starts where it is aimed";
    motion.aim(QStringLiteral("bar"), 0.75, 0.3);
    EXPECT_EQ(motion.target(QStringLiteral("bar")), 0.75);
    EXPECT_LT(motion.value(QStringLiteral("bar")), 0.75) << "a change glides";
    EXPECT_TRUE(QTest::qWaitFor([&] { return motion.value(QStringLiteral("bar")) == 0.75; }, 2000));

    motion.hold(QStringLiteral("open"), 0, 0.3);
    motion.hold(QStringLiteral("open"), 1, 0.3);
    EXPECT_EQ(motion.target(QStringLiteral("open")), 0) << "held keys keep their target";

    motion.prune(); // both were aimed at since the start: kept
    motion.aim(QStringLiteral("bar"), 0.75, 0.3);
    motion.prune(); // "open" was not: forgotten
    EXPECT_EQ(motion.value(QStringLiteral("bar"), -1), 0.75);
    EXPECT_EQ(motion.value(QStringLiteral("open"), -1), -1);
}

TEST(Glow, IsFullAtFirstThenFadesBackToTheBaseColour)
{
    Glow glow;
    EXPECT_EQ(glow.over(Qt::black), QColor(Qt::black));
    glow.start(Qt::white);
    EXPECT_EQ(glow.over(Qt::black), QColor(Qt::white));
    // Halfway through the pause, the strength is still full.
    QTest::qWait(Glow::pause / 2);
    EXPECT_EQ(glow.strength(), 1) << "it waits before it fades";
    EXPECT_TRUE(QTest::qWaitFor([&] { return glow.strength() == 0; }, Glow::pause + Glow::fade + 1000));
    EXPECT_EQ(glow.over(Qt::black), QColor(Qt::black));
}

} // namespace
