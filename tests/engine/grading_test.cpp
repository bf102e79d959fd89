/*
 * Tests that grading runs on the global thread pool and that its result is applied on the engine's
 * thread, and only to the run that asked for it. HeldGrading blocks each grade until the test
 * releases it, so a test can leave the round or destroy the engine while a grade is still pending.
 * drain then lets the pending results arrive. The last test uses the engine's own grader end to
 * end.
 */
#include "engine_support.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <thread>

namespace {

// Hands back its grades one by one, each only when the test lets it go.
class HeldGrading : public Grading {
public:
    // Every grade call takes one permit from gate before it hands back the next scripted grade.
    // The list is guarded because grade runs on pool threads.
    explicit HeldGrading(QList<Grade> grades) : grades_(std::move(grades)) {}
    Grade grade(const QString&, const Question&) override
    {
        gate.acquire();
        QMutexLocker lock(&mutex_);
        return grades_.takeFirst();
    }
    // Starts with no permits, so each call waits for one release.
    QSemaphore gate;

private:
    QMutex mutex_;
    QList<Grade> grades_;
};

// Lets every pending grade come back to the main thread and be applied or dropped there.
void drain()
{
    // Waits for the pool's tasks to end, then runs the event loop briefly so their queued results
    // reach the main thread.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
}

TEST_F(EngineTest, SubmitGradesOnThePoolAndAppliesTheGradeHere)
{
    // The first run gets a miss and the second a pass.
    auto grading = std::make_shared<ScriptedGrading>(QList<Grade>{miss(), pass()});
    Practice& p = startFixture();
    p.setGrading(grading);
    Round* round = p.round();
    round->setCode(QStringLiteral("func total(_ n: [Int]) -> Int { 1 }"));

    p.submit();
    EXPECT_EQ(round->phase(), Phase::running);
    EXPECT_TRUE(round->run());
    EXPECT_FALSE(p.canSubmit());
    // While a run is in progress canSubmit is false, and this submit adds no second grade, since
    // codes holds a single entry.
    p.submit(); // ignored while running
    // Editing during the run leaves the code being graded unchanged, which the check on codes
    // below confirms.
    round->setCode(QStringLiteral("typed while it runs"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return round->phase() != Phase::running; }, 10000));

    EXPECT_EQ(round->phase(), Phase::failed);
    EXPECT_EQ(round->event(), ScoreEvent::missed);
    EXPECT_FALSE(round->run());
    EXPECT_EQ(round->tries(), 1);
    EXPECT_EQ(grading->codes, QStringList{QStringLiteral("func total(_ n: [Int]) -> Int { 1 }")})
        << "the code as it was when Submit was pressed";

    p.submit();
    // During the second run the round still remembers the failed phase it returned to before it.
    EXPECT_EQ(round->restingPhase(), Phase::failed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return round->phase() != Phase::running; }, 10000));
    // A pass that follows a miss on the same round counts as late rather than gained.
    EXPECT_EQ(round->event(), ScoreEvent::late);
    EXPECT_EQ(round->tries(), 2);
}

TEST_F(EngineTest, AGradeArrivingAfterTheLearnerLeftChangesNothing)
{
    auto grading = std::make_shared<HeldGrading>(QList<Grade>{pass(), miss()});
    Practice& p = startFixture(); // opens sum-all
    p.setGrading(grading);
    p.next();
    Round* left = p.round();
    p.submit();
    ASSERT_EQ(left->phase(), Phase::running);

    // Leaving the round while its grade is held back cancels that run.
    p.back(); // leaves the running round
    EXPECT_EQ(left->phase(), Phase::idle) << "back to the phase it had before Submit";
    EXPECT_FALSE(left->run());
    // A snapshot taken before the grade is let through, to prove the late grade changes no saved
    // state.
    const Kept kept = p.kept();

    grading->gate.release(); // the pass arrives late
    drain();
    EXPECT_EQ(left->phase(), Phase::idle);
    EXPECT_EQ(left->tries(), 0);
    EXPECT_FALSE(left->event());
    EXPECT_FALSE(left->grade());
    EXPECT_EQ(p.kept(), kept);

    // Coming back and submitting again: only the new run's grade counts.
    p.next();
    // Going forward returns the same Round object, so the earlier pointer still names this
    // question.
    ASSERT_EQ(p.round(), left);
    p.submit();
    // Lets the second scripted grade, a miss, through; the pass released earlier must not count.
    grading->gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->phase() != Phase::running; }, 10000));
    EXPECT_EQ(left->event(), ScoreEvent::missed);
    EXPECT_EQ(left->tries(), 1);
}

// The engine is destroyed while its grade is still held back.
TEST_F(EngineTest, AGradeArrivingAfterTheEngineIsGoneIsDropped)
{
    auto grading = std::make_shared<HeldGrading>(QList<Grade>{pass()});
    startFixture();
    practice->setGrading(grading);
    practice->submit();
    practice.reset();
    grading->gate.release();
    drain(); // nothing to apply it to, and nothing crashes
    SUCCEED();
}

TEST_F(EngineTest, SettleFromAnotherThreadIsAppliedOnTheEnginesThread)
{
    Practice& p = startFixture();
    Round* round = p.round();
    // settle is called from another thread and joined, so any change it causes has to arrive
    // through the event loop.
    std::thread([&] { p.settle(round, pass()); }).join();
    EXPECT_EQ(round->tries(), 0) << "nothing changes off the main thread";
    // Running the event loop lets the posted settle take effect on the engine's thread.
    QTest::qWait(20);
    EXPECT_EQ(round->event(), ScoreEvent::gained);
    EXPECT_TRUE(p.isRight(round->question().id));
}

} // namespace

namespace {

// The engine's own grader, end to end: the Swift compiler and the sandbox.
TEST_F(EngineTest, TheDefaultGraderCompilesAndRunsTheCode)
{
    struct Case {
        bool answer;
        Phase phase;
        ScoreEvent event;
    };
    // Both cases share one engine and one round: the starter fails first with missed, then the
    // answer passes, and since a miss came before, the event is late.
    for (const Case& c : {Case{false, Phase::failed, ScoreEvent::missed}, Case{true, Phase::passed, ScoreEvent::late}}) {
        if (!practice)
            startFixture();
        Practice& p = *practice;
        Round* round = p.round();
        ASSERT_EQ(round->question().id, QStringLiteral("sum-all"));
        round->setCode(c.answer ? round->question().answer : round->question().starter);
        p.submit();
        // A long timeout, because this grader compiles the code before it runs it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return round->phase() != Phase::running; }, 180000));
        EXPECT_EQ(round->phase(), c.phase) << round->grade()->summary.toStdString();
        EXPECT_EQ(round->event(), c.event);
    }
}

} // namespace
