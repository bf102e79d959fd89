/*
 * Checks Spring's critically damped curve: it rises without overshoot and matches the closed form
 * one response in. Also checks its durations, a live spring rising steadily to rest at its target,
 * and jumps and equal moves settling at once.
 */
#include "ui/kit/spring.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(Spring, CurveIsCriticallyDampedFromZeroToOne)
{
    const QEasingCurve curve = Spring::easing();
    EXPECT_DOUBLE_EQ(curve.valueForProgress(0), 0);
    EXPECT_DOUBLE_EQ(curve.valueForProgress(1), 1);
    qreal last = 0;
    for (int i = 1; i <= 100; ++i) {
        const qreal now = curve.valueForProgress(i / 100.0);
        EXPECT_GE(now, last) << "no overshoot, no bounce";
        EXPECT_LE(now, 1);
        last = now;
    }
    // At one response in, a critically damped spring has covered 1 − (1 + 2π)e^(−2π).
    const double response = 0.4;
    // The response as a fraction of the curve's run: 0.4 s over 588 ms gives t ≈ 0.68.
    const double t = response / (Spring::duration(response) / 1000.0);
    const double expected = 1 - (1 + 2 * std::numbers::pi) * std::exp(-2 * std::numbers::pi);
    EXPECT_NEAR(curve.valueForProgress(t), expected, 0.003);
}

TEST(Spring, DurationGrowsWithTheResponse)
{
    const struct
    {
        double response;
        int milliseconds;
    } cases[] = {{0.3, 441}, {0.34, 500}, {0.4, 588}, {0.8, 1176}};
    for (const auto& c : cases)
        EXPECT_NEAR(Spring::duration(c.response), c.milliseconds, 1) << c.response;
}

TEST(Spring, MovesToItsTargetAndRestsThere)
{
    Spring spring(0.1, 10);
    QSignalSpy changes(&spring, &Spring::valueChanged);
    spring.moveTo(20);
    EXPECT_TRUE(spring.moving());
    EXPECT_DOUBLE_EQ(spring.target(), 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !spring.moving(); }, 2000));
    EXPECT_DOUBLE_EQ(spring.value(), 20);
    ASSERT_GE(changes.count(), 2);
    double last = 10;
    for (const QList<QVariant>& change : changes) {
        EXPECT_GE(change.at(0).toDouble(), last);
        last = change.at(0).toDouble();
    }
}

TEST(Spring, JumpSettlesAtOnceAndEqualMovesDoNothing)
{
    Spring spring(0.5, 0);
    QSignalSpy changes(&spring, &Spring::valueChanged);
    spring.moveTo(0);
    EXPECT_FALSE(spring.moving());
    EXPECT_EQ(changes.count(), 0);

    spring.moveTo(100);
    spring.jumpTo(40);
    EXPECT_FALSE(spring.moving());
    EXPECT_DOUBLE_EQ(spring.value(), 40);
    EXPECT_DOUBLE_EQ(spring.target(), 40);
    // No event loop runs between moveTo(100) and the jump, so no tick was emitted. Only the jump
    // to 40 emitted, and repeating it emits nothing.
    EXPECT_EQ(changes.count(), 1);
    spring.jumpTo(40);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
