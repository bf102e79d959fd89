/*
 * Tests how Practice moves through its trail of rounds and what each round keeps: Back and Next
 * over earlier rounds, the sixty-round limit, dropping rounds ahead when beginning mid-trail, and
 * view counting in begin. They also cover edits, starting over, and the width arithmetic of the
 * grade column and the views pane. EngineTest's startFixture gives each test a Practice with a
 * round already on screen, and onScreen reads that round's question id.
 */
#include "engine_support.h"

namespace {

TEST_F(EngineTest, BackAndNextWalkTheTrailAsItWasLeft)
{
    Practice& p = startFixture();
    const QString a = onScreen();
    p.round()->setCode(QStringLiteral("my code"));
    p.next();
    const QString b = onScreen();
    // b is missed and then left, so going back must show it still failed.
    p.settle(p.round(), miss());
    p.next();
    const QString c = onScreen();

    p.back();
    ASSERT_EQ(onScreen(), b);
    EXPECT_EQ(p.round()->phase(), Phase::failed);
    EXPECT_EQ(p.round()->spoiled(), Spoil::miss);
    // Passing b after its miss still does not count, because the spoil stays with the round.
    p.settle(p.round(), pass());
    EXPECT_FALSE(p.isRight(b)) << "a missed round still cannot count";

    p.back();
    ASSERT_EQ(onScreen(), a);
    EXPECT_EQ(p.round()->code(), QStringLiteral("my code"));
    // a was left without a run, so a first pass on returning still counts.
    p.settle(p.round(), pass());
    EXPECT_TRUE(p.isRight(a)) << "a skipped question can still be got right first try";

    // At index 0, Back stays put instead of wrapping or clearing.
    EXPECT_FALSE(p.canGoBack());
    p.back();
    EXPECT_EQ(onScreen(), a);
    EXPECT_EQ(p.at(), 0);

    // Next walks forward through rounds that already exist, and only Next from the newest round
    // adds one.
    p.next();
    p.next();
    EXPECT_EQ(onScreen(), c);
    EXPECT_EQ(p.trail().size(), 3);
    p.next();
    EXPECT_FALSE(QStringList({a, b, c}).contains(onScreen()));
    EXPECT_EQ(p.trail().size(), 4);
}

TEST_F(EngineTest, TrailKeepsTheLastSixtyRounds)
{
    Practice& p = startFixture();
    const QList<Question> questions = p.bank().questions;
    // Cycles through the bank's questions until exactly sixty rounds fill the trail.
    for (int i = 0; i < 60; ++i)
        p.begin(questions.at(i % questions.size()).id, false);
    ASSERT_EQ(p.trail().size(), 60);
    const Round* second = p.trail().at(1).get();
    // The sixty-first round pushes out the oldest, so the former second round becomes first and
    // the index stays at 59.
    p.begin(questions.first().id, false);
    EXPECT_EQ(p.trail().size(), 60);
    EXPECT_EQ(p.at(), 59);
    EXPECT_EQ(p.trail().first().get(), second);
    EXPECT_EQ(p.round(), p.trail().last().get());
}

TEST_F(EngineTest, BeginningInTheMiddleDropsTheRoundsAhead)
{
    Practice& p = startFixture();
    p.next();
    p.next();
    // After two Backs the index is 0 with two rounds ahead; opening another question drops both
    // and appends, leaving 2 rounds with the index at 1.
    p.back();
    p.back();
    ASSERT_EQ(p.at(), 0);
    p.open(QStringLiteral("koko"));
    EXPECT_EQ(p.trail().size(), 2);
    EXPECT_EQ(p.at(), 1);
}

TEST_F(EngineTest, BeginCountsAViewUnlessResumed)
{
    Practice& p = startFixture();
    const Kept before = p.kept();
    // A resumed begin neither advances the tick nor counts a view. The two plain begins that
    // follow raise tick by 2, seen by 2, and record the new tick as last.
    p.begin(QStringLiteral("koko"), true);
    EXPECT_EQ(p.kept().tick, before.tick);
    EXPECT_EQ(p.kept().seen.value(QStringLiteral("koko")), 0);
    p.begin(QStringLiteral("koko"), false);
    p.begin(QStringLiteral("koko"), false);
    EXPECT_EQ(p.kept().tick, before.tick + 2);
    EXPECT_EQ(p.kept().seen.value(QStringLiteral("koko")), 2);
    EXPECT_EQ(p.kept().last.value(QStringLiteral("koko")), before.tick + 2);
    EXPECT_EQ(p.kept().current, QStringLiteral("koko"));
    EXPECT_EQ(Kept::read(p.file())->current, QStringLiteral("koko")) << "showing a round saves";
}

TEST_F(EngineTest, BeginningAnUnknownQuestionLeavesNoneOnScreen)
{
    Practice& p = startFixture();
    const qsizetype trail = p.trail().size();
    // An unknown id clears the round on screen and the saved current question, leaving the trail
    // and index as they were.
    p.begin(QStringLiteral("no-such-question"), false);
    EXPECT_EQ(p.round(), nullptr);
    EXPECT_FALSE(p.kept().current);
    EXPECT_EQ(p.trail().size(), trail);
    EXPECT_EQ(p.at(), 0);
    EXPECT_FALSE(Kept::read(p.file())->current);
}

TEST_F(EngineTest, OpeningTheQuestionOnScreenKeepsItsRoundAndClosesTheSheet)
{
    Practice& p = startFixture();
    Round* round = p.round();
    round->setCode(QStringLiteral("typed"));
    // Opening the question already on screen keeps its round, typed code included, and closes the
    // open sheet.
    p.setSheet(SheetSubject{SheetSubject::Kind::topic, QStringLiteral("arrays-easy"), onScreen()});
    p.open(onScreen());
    EXPECT_EQ(p.round(), round);
    EXPECT_EQ(round->code(), QStringLiteral("typed"));
    EXPECT_FALSE(p.sheet());
}

TEST_F(EngineTest, TypingWritesTheRoundOnScreensCodeAndNothingWithoutOne)
{
    Practice& p = startFixture();
    Round* first = p.round();
    p.edit(QStringLiteral("typed"));
    EXPECT_EQ(first->code(), QStringLiteral("typed"));
    p.next();
    ASSERT_NE(p.round(), first);
    p.edit(QStringLiteral("more"));
    EXPECT_EQ(p.round()->code(), QStringLiteral("more"));
    EXPECT_EQ(first->code(), QStringLiteral("typed")) << "a round left behind keeps its code";

    p.checkNone();
    ASSERT_EQ(p.round(), nullptr);
    // With no round on screen an edit is dropped and no round is created.
    p.edit(QStringLiteral("lost"));
    EXPECT_EQ(p.round(), nullptr);
}

TEST_F(EngineTest, StartingOverGivesBackTheStarterButNotTheScore)
{
    struct Case {
        Grade grade;
        bool clean;
        std::optional<Spoil> spoiled;
    };
    // A pass leaves the round clean with no spoil; a miss leaves it spoiled. Starting over is
    // expected to keep both, and to keep the score event and the try count.
    for (const Case& c : {Case{pass(), true, {}}, Case{miss(), false, Spoil::miss}}) {
        Practice& p = startFixture();
        p.round()->setCode(QStringLiteral("typed"));
        p.settle(p.round(), c.grade);
        const std::optional<ScoreEvent> event = p.round()->event();
        p.startOver();
        // Starting over restores the starter, returns both phases to idle and allows submitting
        // again.
        EXPECT_EQ(p.round()->code(), p.round()->question().starter);
        EXPECT_EQ(p.round()->phase(), Phase::idle);
        EXPECT_EQ(p.round()->restingPhase(), Phase::idle);
        EXPECT_EQ(p.round()->clean(), c.clean);
        EXPECT_EQ(p.round()->spoiled(), c.spoiled);
        EXPECT_EQ(p.round()->event(), event);
        EXPECT_EQ(p.round()->tries(), 1);
        EXPECT_TRUE(p.canSubmit());
    }
}

TEST(Room, WidthAGradeNeeds)
{
    const QString checked = QStringLiteral("✗ every number is below zero: got 0, wanted -2"); // 46
    struct Case {
        QStringList details;
        double room;
    };
    // The expected widths fit 100.5 plus 7.25 per counted character of the longest line: 46
    // characters give 434, 110 give 898, 2 give 115, and 1 gives 107.75, expected as 108. With no
    // details the width is 100.
    const Case cases[] = {
        {{}, 100},
        {{QStringLiteral("✓ the largest is in the middle"), checked}, 434},
        {{QString(200, QLatin1Char('x'))}, 898}, // at most 110 characters count
        // Without check lines only the first six are printed.
        {{"a", "b", "c", "d", "e", "f", QString(40, QLatin1Char('x'))}, 108},
        {{QStringLiteral("e\u0301e\u0301")}, 115}, // two characters, four code units
    };
    for (const Case& c : cases)
        EXPECT_EQ(Practice::room(Grade{false, QStringLiteral("It failed."), c.details}), c.room)
            << c.details.join('|').toStdString();
}

TEST_F(EngineTest, ViewsColumnWidth)
{
    struct Case {
        double total;
        std::optional<double> kept;
        std::optional<double> wide;
        double width;
    };
    const Case cases[] = {
        {1000, {}, {}, 340},   // a third of the room
        {1000, 900, {}, 680},  // the editor keeps 320
        {800, {}, {}, 330},    // never below 330 by default
        {2000, {}, {}, 480},   // nor above 480
        {600, {}, {}, 300},    // the column keeps 300 whatever the room
        {1000, {}, 434, 434},  // a run widens it to its need
        {1000, 500, 434, 500}, // but never narrows the learner's width
        {1000, {}, 900, 580},  // and leaves the editor 420 at least
        {1400, {}, 900, 840},  // or 40 %
    };
    // Each case sets the kept width and the round's widening before asking, so the cases share one
    // Practice without affecting each other.
    Practice& p = startFixture();
    for (const Case& c : cases) {
        Kept kept = p.kept();
        kept.paneWidth = c.kept;
        p.setKept(kept);
        p.round()->setWide(c.wide);
        EXPECT_EQ(p.paneWidth(c.total), c.width) << c.total;
    }
}

TEST_F(EngineTest, DraggingSetsTheKeptWidthAndSavesWhenTheDragEnds)
{
    struct Case {
        std::optional<double> width;
        std::optional<double> kept;
    };
    // At a room of 1000, 250 rises to the 300 minimum and 700.5 falls to 680 so the editor keeps
    // 320. Widths in range round to whole numbers: 400.5 gives 401 and 399.4 gives 399. No width
    // clears the kept one.
    const Case cases[] = {{250, 300}, {700.5, 680}, {400.5, 401}, {399.4, 399}, {std::nullopt, std::nullopt}};
    Practice& p = startFixture();
    for (const Case& c : cases) {
        p.round()->setWide(434);
        const std::optional<double> saved = Kept::read(p.file())->paneWidth;
        // The width is expected in memory at once but in the saved file only after dragEnded.
        p.setPaneWidth(c.width, 1000);
        EXPECT_EQ(p.kept().paneWidth, c.kept);
        EXPECT_FALSE(p.round()->wide()) << "a drag overrides the widening";
        EXPECT_EQ(Kept::read(p.file())->paneWidth, saved) << "nothing saved during the drag";
        p.dragEnded();
        EXPECT_EQ(Kept::read(p.file())->paneWidth, c.kept);
    }
}

TEST_F(EngineTest, ARunWidensItsRoundOnly)
{
    Practice& p = startFixture();
    EXPECT_FALSE(p.round()->wide());
    p.settle(p.round(), Grade{false, QStringLiteral("1 of 2 checks failed."),
                              {QStringLiteral("✓ the largest is in the middle"),
                               QStringLiteral("✗ every number is below zero: got 0, wanted -2")}});
    // The two detail lines match the Room case worth 434. The widening belongs to this round: the
    // next round is not wide, and going back shows 434 again.
    EXPECT_EQ(p.round()->wide(), 434);
    p.next();
    EXPECT_FALSE(p.round()->wide());
    p.back();
    EXPECT_EQ(p.round()->wide(), 434);
}

} // namespace
