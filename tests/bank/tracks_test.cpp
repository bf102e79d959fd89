// Track queries: climbing order, membership, a step's lesson, the lesson above, closed lessons.

#include "fixture.h"

namespace {

// top <- upper (stands on lower) <- lower; "empty" has no steps and stands on nothing.
Bank::Track sample()
{
    // Each lesson lists its id, kind, optional map number, title, an empty text, the lessons it
    // stands on, and its steps. "lower" repeats u1 so that duplicates and the first-holder rule
    // can be tested.
    Bank::Track track;
    track.number = 42;
    track.question = QStringLiteral("top");
    track.lessons = {
        {"upper", "last", std::nullopt, "Upper", "", {"lower"}, {"u1"}},
        {"lower", "lesson", QStringLiteral("1.1"), "Lower", "", {"empty"}, {"l1", "l2", "u1"}},
        {"empty", "lesson", std::nullopt, "Empty", "", {}, {}},
    };
    return track;
}

// climb() lists steps from the bottom lesson up and keeps repeats. empty adds nothing, lower adds
// l1, l2, u1, and upper adds u1 again. A default track climbs nothing.
TEST(Tracks, ClimbsFromTheLastLessonToTheFirst)
{
    EXPECT_EQ(sample().climb(), (QStringList{"l1", "l2", "u1", "u1"}));
    EXPECT_TRUE(Bank::Track().climb().isEmpty());
}

// contains() is true for the top and for any step. lesson() returns the first lesson in list order
// that holds the id as a step: u1 is in both upper and lower, and upper is listed first. The top
// is no step, so it has no lesson.
TEST(Tracks, KnowsItsTopStepsAndLessons)
{
    const Bank::Track track = sample();
    const struct {
        const char* id;
        bool contains;
        const char* lesson; // first lesson holding it as a step
    } cases[] = {
        {"top", true, nullptr}, {"u1", true, "upper"}, {"l2", true, "lower"}, {"elsewhere", false, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(track.contains(QString::fromUtf8(c.id)), c.contains) << c.id;
        const Bank::Track::Lesson* lesson = track.lesson(QString::fromUtf8(c.id));
        EXPECT_EQ(lesson ? lesson->id : QString(), QString::fromUtf8(c.lesson)) << c.id;
    }
}

// above(x) returns the lesson that stands on x. Nothing stands on upper, so it gets null.
TEST(Tracks, FindsTheLessonThatStandsOnAnother)
{
    const Bank::Track track = sample();
    EXPECT_EQ(track.above(QStringLiteral("lower"))->id, "upper");
    EXPECT_EQ(track.above(QStringLiteral("empty"))->id, "lower");
    EXPECT_FALSE(track.above(QStringLiteral("upper")));
}

// A lesson is closed when every one of its steps is right. empty has no steps, so it is always
// closed. lower needs l1, l2 and u1. Being right on "top" closes nothing more.
TEST(Tracks, ALessonIsClosedWhenEveryStepIsRight)
{
    const struct {
        QSet<QString> right;
        QSet<QString> closed;
    } cases[] = {
        {{}, {"empty"}},
        {{"u1"}, {"empty", "upper"}},
        {{"l1", "l2"}, {"empty"}},
        {{"l1", "l2", "u1", "top"}, {"empty", "upper", "lower"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bank::Track::closed(sample(), c.right), c.closed);
}

// track() looks only at top questions, while tracksContaining() matches a top or any step.
// matchsticks is on no track. tracksByNumber is keyed by the track number.
TEST(Tracks, TheBankFindsTracksByTopAndByStep)
{
    const Bank bank = fixtureBank(QStringLiteral("bank.json"));
    ASSERT_TRUE(bank.track(QStringLiteral("house-robber")));
    EXPECT_EQ(bank.track(QStringLiteral("house-robber"))->number, 198);
    EXPECT_FALSE(bank.track(QStringLiteral("climb-cost"))) << "a step is not a top";
    const struct {
        const char* id;
        QList<qint64> numbers;
    } cases[] = {
        {"house-robber", {198}}, {"sum-all", {198}}, {"first-bad", {875}}, {"koko", {875}}, {"matchsticks", {}},
    };
    for (const auto& c : cases) {
        QList<qint64> numbers;
        for (const Bank::Track& track : bank.tracksContaining(QString::fromUtf8(c.id)))
            numbers.append(track.number);
        EXPECT_EQ(numbers, c.numbers) << c.id;
    }
    EXPECT_EQ(bank.tracksByNumber.value(198).climb(),
              (QStringList{"sum-all", "pivot-index", "window-average", "flowers", "climb-cost"}));
}

// Two tracks both hold u1: track a has it as a step, and track b has it as its top.
// tracksContaining() returns them in the order given to make, 42 then 7. track() finds only b,
// where u1 is the top.
TEST(Tracks, AQuestionOnTwoTracksIsFoundOnBothInBankOrder)
{
    Bank::Track a = sample();
    Bank::Track b = sample();
    b.number = 7;
    b.question = QStringLiteral("u1");
    Question top, u1, l1;
    top.id = QStringLiteral("top");
    u1.id = QStringLiteral("u1");
    l1.id = QStringLiteral("l1");
    const Bank bank = Bank::make({}, {}, {top, u1, l1}, {}, {a, b}, {});
    QList<qint64> numbers;
    for (const Bank::Track& track : bank.tracksContaining(QStringLiteral("u1")))
        numbers.append(track.number);
    EXPECT_EQ(numbers, (QList<qint64>{42, 7}));
    EXPECT_EQ(bank.track(QStringLiteral("u1"))->number, 7);
}

} // namespace
