/*
 * Tests of tracks in the practice engine, run against the fixture bank. A track has a number, a
 * top question and lessons; each lesson has steps, which are other questions, and may stand on
 * other lessons. Each test gets a Practice from startFixture or start, calls its methods in the
 * order a user would, and checks what is on screen, the kept state, the file it writes and its
 * signals. The kept set of right questions is shared state: settle and setKept write it, and
 * nextStep, nextUp, litLessons and trackFolded all read it.
 */
#include "engine_support.h"

#include <QSignalSpy>

namespace {

// robber is what going on track 198 puts on screen when the question shown is not on that track.
// koko is on track 875 but not on 198.
const QString robber = QStringLiteral("house-robber"); // track 198
const QString koko = QStringLiteral("koko");           // track 875

// Going on track 198 narrows the pool to that track's questions. Two steps are passed. Leaving
// keeps the question on screen and what was right. Coming back folds the lesson whose steps are
// now all right.
TEST_F(EngineTest, GoingUpATrackAndLeavingIt)
{
    Practice& p = startFixture();
    p.chooseLeetCode();
    ASSERT_FALSE(p.pool().isEmpty());
    for (const Question& question : p.pool())
        EXPECT_TRUE(p.bank().leetcodeQuestions.contains(question.id)) << question.id.toStdString();

    p.open(QStringLiteral("sum-all"));
    p.settle(p.round(), pass()); // the lowest lesson has one of two steps done
    // Passing false does not ask to keep sum-all on screen, so the track's top comes up instead.
    p.goOnTrack(198, false);
    EXPECT_EQ(onScreen(), robber);
    EXPECT_EQ(p.kept().track, 198);
    for (const Question& question : p.pool())
        EXPECT_TRUE(p.track()->contains(question.id)) << question.id.toStdString();
    EXPECT_EQ(p.pool().size(), 6);
    EXPECT_EQ(p.trackFolded(), QSet<QString>()) << "a lesson is closed only when all its steps are right";

    p.next();
    EXPECT_EQ(onScreen(), QStringLiteral("pivot-index")) << "the lowest step not in the score";
    // reveal holds what the track view is asked to show; after next it names the step now on
    // screen.
    ASSERT_TRUE(p.reveal());
    EXPECT_EQ(p.reveal()->step, QStringLiteral("pivot-index"));
    // With sum-all and pivot-index both right, the lowest step still open is window-average.
    p.settle(p.round(), pass());
    p.next();
    EXPECT_EQ(onScreen(), QStringLiteral("window-average"));

    // Leaving keeps window-average on screen and pivot-index right. It clears the kept track, both
    // in memory and in the file, and drops the reveal request. leftTrack remembers 198.
    p.leaveTrack();
    EXPECT_EQ(onScreen(), QStringLiteral("window-average"));
    EXPECT_EQ(p.leftTrack(), 198);
    EXPECT_FALSE(p.kept().track);
    EXPECT_FALSE(p.reveal());
    EXPECT_TRUE(p.isRight(QStringLiteral("pivot-index")));
    EXPECT_EQ(Kept::read(p.file())->track, std::nullopt);

    // Coming back, robber-sums has both its steps, sum-all and pivot-index, right, so it starts
    // folded. nextUp still gives window-average, and leftTrack is cleared.
    p.goOnTrack(198, false);
    EXPECT_EQ(p.trackFolded(), QSet<QString>{QStringLiteral("robber-sums")});
    EXPECT_EQ(p.nextUp(*p.track()), QStringLiteral("window-average"));
    EXPECT_FALSE(p.leftTrack());
}

// With true, a question that is on the track stays on screen and is revealed as the current step.
// A question that is not on the track gives way to the top.
TEST_F(EngineTest, GoingOnATrackKeepsTheQuestionOnScreenWhenAsked)
{
    Practice& p = startFixture();
    p.open(QStringLiteral("flowers"));
    const Round* flowers = p.round();
    p.goOnTrack(198, true);
    EXPECT_EQ(p.round(), flowers);
    ASSERT_TRUE(p.reveal());
    EXPECT_EQ(p.reveal()->step, QStringLiteral("flowers"));
    // The track is written to the file at once, not only held in memory.
    EXPECT_EQ(Kept::read(p.file())->track, 198);

    p.open(koko);
    p.goOnTrack(198, true); // koko is not on this track
    EXPECT_EQ(onScreen(), robber);
}

// Going on a track while its top is on screen keeps that same round. The file brings the track
// back at the next start.
TEST_F(EngineTest, GoingOnATrackWithItsTopOnScreenIsKept)
{
    Practice& p = startFixture();
    p.open(robber);
    const Round* top = p.round();
    p.goOnTrack(198, false);
    EXPECT_EQ(p.round(), top) << "the Medium on screen stays";
    EXPECT_EQ(Kept::read(p.file())->track, 198);

    start(fixtureBytes(QStringLiteral("bank.json"))); // a quit right after it comes back on the track
    ASSERT_TRUE(practice->track());
    EXPECT_EQ(practice->track()->number, 198);
    EXPECT_EQ(onScreen(), robber);
}

// Track 4242 is not in the fixture bank, so the call must emit neither keptChanged nor
// roundChanged.
TEST_F(EngineTest, GoingOnATrackTheBankLacksChangesNothing)
{
    Practice& p = startFixture();
    // The spies count only from here on, so they see nothing but what goOnTrack emits.
    QSignalSpy kept(&p, &Practice::keptChanged);
    QSignalSpy round(&p, &Practice::roundChanged);
    p.goOnTrack(4242, false);
    EXPECT_EQ(kept.count(), 0);
    EXPECT_EQ(round.count(), 0);
}

// nextStep takes the lowest step that is not yet right and skips the avoided one. When every step
// is right, it goes round from the step after the avoided one. It returns the avoided step only
// when nothing else is left.
TEST_F(EngineTest, NextStepClimbsThenGoesRound)
{
    struct Case {
        QSet<QString> right;
        std::optional<QString> avoiding;
        QString next;
    };
    // Steps of track 875 in order, from lowest up to the top, koko.
    const QSet<QString> all{"binary-search-word", "guess-number", "first-bad", "koko"};
    // Each case gives the right set, the step to avoid and the step wanted. With all right and
    // guess-number avoided, the next one round is first-bad. Avoiding sum-all, which is not on the
    // track, acts like avoiding nothing.
    const Case cases[] = {
        {{}, {}, "binary-search-word"},
        {{}, "binary-search-word", "guess-number"},
        {{"binary-search-word"}, {}, "guess-number"},
        {all, {}, "binary-search-word"},
        {all, koko, "binary-search-word"}, // round from the top to the lowest step
        {all, "guess-number", "first-bad"},
        {all - QSet<QString>{"first-bad"}, "first-bad", "first-bad"}, // the only one left
        {all, "sum-all", "binary-search-word"},
    };
    Practice& p = startFixture();
    const Bank::Track& track = p.bank().tracksByNumber.value(875);
    for (const Case& c : cases) {
        // Each case starts from the current kept state and replaces only right, so the other kept
        // fields carry over.
        Kept kept = p.kept();
        kept.right = c.right;
        p.setKept(kept);
        EXPECT_EQ(p.nextStep(track, c.avoiding), c.next) << c.avoiding.value_or("none").toStdString();
    }
    // nextUp gives the lowest step not yet right, here first-bad. Unlike nextStep, it gives
    // nullopt once every step is right instead of going round.
    Kept kept = p.kept();
    kept.right = {"binary-search-word", "guess-number"};
    p.setKept(kept);
    EXPECT_EQ(p.nextUp(track), QStringLiteral("first-bad"));
    kept.right = all;
    p.setKept(kept);
    EXPECT_EQ(p.nextUp(track), std::nullopt);
}

// Lessons light from the one holding the question on screen, up through each lesson that stands on
// it, to the top. The top itself, or a question off the track, lights none.
TEST_F(EngineTest, LitLessonsRunFromTheQuestionOnScreenToTheTop)
{
    Practice& p = startFixture();
    const Bank::Track& track = p.bank().tracksByNumber.value(198);
    struct Case {
        QString onScreen;
        QSet<QString> lit;
    };
    // The cases show the chain robber-sums, then robber-windows, then robber-last. sum-all lights
    // all three, flowers the upper two and climb-cost only the last.
    const Case cases[] = {
        {"climb-cost", {"robber-last"}},
        {"flowers", {"robber-windows", "robber-last"}},
        {"sum-all", {"robber-sums", "robber-windows", "robber-last"}},
        {robber, {}},
        {koko, {}},
    };
    for (const Case& c : cases) {
        p.open(c.onScreen);
        EXPECT_EQ(p.litLessons(track), c.lit) << c.onScreen.toStdString();
    }
}

// Two lessons that stand on each other: the walk must stop once A and B are both lit, not go round
// for ever.
TEST_F(EngineTest, LitLessonsStopAtALoop)
{
    // Builds a lesson with one lesson it stands on and one step; its other fields are filler.
    const auto lesson = [](const char* id, const char* standsOn, const char* step) {
        return QJsonObject{{"id", id}, {"kind", "k"}, {"name", id}, {"why", "w"},
                           {"standsOn", QJsonArray{standsOn}}, {"steps", QJsonArray{step}}};
    };
    const QJsonArray tracks{QJsonObject{{"number", 7}, {"question", "top"}, {"title", "Top"}, {"says", "s"},
                                        {"lessons", QJsonArray{lesson("A", "B", "x"), lesson("B", "A", "y")}}}};
    // A bank of three questions and track 7, whose top is top. Lesson A's step is x and lesson B's
    // step is y.
    Practice& p = start(bankJson({{"x", "t-easy", "l", 1}, {"y", "t-easy", "l", 1}, {"top", "t-medium", "l", 1}},
                                 tracks));
    // y is B's step, so the walk starts at B, goes to A, which stands on B, then meets B again,
    // which is already lit.
    p.open(QStringLiteral("y"));
    EXPECT_EQ(p.litLessons(p.bank().tracksByNumber.value(7)), (QSet<QString>{"A", "B"}));
}

// Folds follow what is right: lessons whose steps are all right start folded. Showing a step or
// jumping to a lesson unfolds it, and toggling a fold changes no kept state.
TEST_F(EngineTest, TrackViewRequestsAndFolds)
{
    Practice& p = startFixture();
    Kept kept = p.kept();
    // These four right questions make every step of robber-sums and robber-windows right.
    kept.right = {"sum-all", "pivot-index", "window-average", "flowers"};
    p.setKept(kept);
    p.goOnTrack(198, false);
    EXPECT_EQ(p.trackFolded(), (QSet<QString>{"robber-sums", "robber-windows"}));

    // flowers is a step of robber-windows, so showing it unfolds that lesson and leaves
    // robber-sums folded.
    p.showStep(QStringLiteral("flowers"));
    EXPECT_EQ(p.trackFolded(), QSet<QString>{QStringLiteral("robber-sums")});
    const QUuid first = p.reveal()->id;
    p.showStep(QStringLiteral("flowers"));
    EXPECT_NE(p.reveal()->id, first) << "asking again is a new request";

    // jump names a lesson rather than a step, so the reveal carries the lesson and no step, and
    // robber-sums unfolds.
    p.jump(QStringLiteral("robber-sums"));
    EXPECT_EQ(p.trackFolded(), QSet<QString>());
    EXPECT_EQ(p.reveal()->lesson, QStringLiteral("robber-sums"));
    EXPECT_FALSE(p.reveal()->step);

    // Folding is view state only: the kept state before the two toggles must equal the kept state
    // after them.
    const Kept before = p.kept();
    p.toggleFoldTrackLesson(QStringLiteral("robber-last"));
    EXPECT_EQ(p.trackFolded(), QSet<QString>{QStringLiteral("robber-last")});
    p.toggleFoldTrackLesson(QStringLiteral("robber-last"));
    EXPECT_EQ(p.trackFolded(), QSet<QString>());
    EXPECT_EQ(p.kept(), before);
}

// focusFilter opens a closed sidebar, writes that to the file and counts one focus request,
// leaving the filter text as it was. On a track it does nothing, so the count stays at one.
TEST_F(EngineTest, FocusingTheFilterOpensTheSidebarUnlessOnATrack)
{
    Practice& p = startFixture();
    p.setSidebarOpen(false);
    p.setFilter(QStringLiteral("binary"));
    p.focusFilter();
    EXPECT_TRUE(p.kept().sidebarOpen);
    EXPECT_TRUE(Kept::read(p.file())->sidebarOpen);
    EXPECT_EQ(p.filterFocus(), 1);
    EXPECT_EQ(p.filter(), QStringLiteral("binary"));

    p.goOnTrack(875, false);
    p.focusFilter();
    EXPECT_EQ(p.filterFocus(), 1);
}

} // namespace
