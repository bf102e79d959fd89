/*
 * Tests how the practice engine chooses the next question and which questions it asks. A few tests
 * drive the engine through start, settle and next and read what is on screen. The others install a
 * hand-made Kept with setKept and then ask pickNext or pool directly, so the result depends only
 * on the state they built. Every test starts its own engine through the EngineTest fixture, on
 * either the fixture bank or a small bank built by bankJson.
 */
#include "engine_support.h"

namespace {

// Keeps the questions' order, so comparing the result with a QStringList checks order as well as
// membership.
QStringList idsOf(const QList<Question>& questions)
{
    QStringList ids;
    for (const Question& question : questions)
        ids.append(question.id);
    return ids;
}

// Traces one miss: the missed question is on screen, the next two calls to next show other
// questions, and the third brings the missed one back.
TEST_F(EngineTest, AMissedQuestionComesBackAfterTwoOthers)
{
    Practice& p = startFixture();
    const QString missed = onScreen();
    // Settling the current round with a failing grade is what marks the question as missed.
    p.settle(p.round(), miss());
    QStringList next;
    for (int i = 0; i < 3; ++i) {
        p.next();
        next.append(onScreen());
    }
    EXPECT_NE(next.at(0), missed);
    EXPECT_NE(next.at(1), missed);
    EXPECT_EQ(next.at(2), missed);
}

// Passes each question once, in exactly as many rounds as the bank has questions, so every
// question is seen once and each one is right.
TEST_F(EngineTest, QuestionsNeverSeenComeInTheBanksOrder)
{
    Practice& p = startFixture();
    QStringList visited;
    for (qsizetype i = 0; i < p.bank().questions.size(); ++i) {
        visited.append(onScreen());
        p.settle(p.round(), pass());
        p.next();
    }
    EXPECT_EQ(visited, idsOf(p.bank().questions));
    // Every question was settled with a pass, so the overall score must be exactly 100.
    EXPECT_EQ(p.overall().percent(), 100);
    // With everything right, the round goes on with the one right longest ago.
    EXPECT_EQ(onScreen(), visited.first());
}

TEST_F(EngineTest, ByLessonsNeverSeenComeInTheCoursesOrderOfLessons)
{
    // The bank's order differs from the course's order of lessons.
    Practice& p = start(bankJson({{"late", "t-easy", "second", 2},
                                  {"early-1", "t-easy", "first", 1},
                                  {"early-2", "t-easy", "first", 1}}));
    // By level with nothing seen yet, the bank's order puts "late" first even though its lesson
    // comes second.
    EXPECT_EQ(onScreen(), QStringLiteral("late")) << "by level the bank's order counts";
    p.choose(Choosing::lessons);
    // Clears the record of what was seen, together with the tick, so the picks below depend only
    // on the order of lessons and not on what start already showed.
    Kept kept = p.kept();
    kept.seen.clear();
    kept.last.clear();
    kept.tick = 0;
    p.setKept(kept);
    // Nothing is avoided, and lesson number 1 comes before number 2, so "early-1" wins although
    // the bank lists it second.
    EXPECT_EQ(p.pickNext(std::nullopt), QStringLiteral("early-1"));
    // With "early-1" on screen and avoided, the next in lesson order is "early-2".
    EXPECT_EQ(p.pickNext(QStringLiteral("early-1")), QStringLiteral("early-2"));
}

// One ranking case: the state to install, the question on screen to avoid, and the pick expected,
// or nullopt when nothing may be asked.
struct Pick {
    const char* name;
    QSet<QString> checked;
    QSet<QString> right;
    QHash<QString, qint64> last; // each of these was seen once
    // The current tick, compared with each entry of last. In the cases, a question last seen at
    // tick 4 with tick 5 still waits, while one seen at tick 3 is due.
    qint64 tick;
    std::optional<QString> avoiding;
    std::optional<QString> picked;
};

class PickNext : public EngineTest, public testing::WithParamInterface<Pick> {};

// The bank holds three easy questions, a, b and c, and one medium question, d, all in one lesson,
// so only level, right and timing can tell them apart.
TEST_P(PickNext, RanksDueThenNeverSeenThenRecentThenRight)
{
    const Pick& c = GetParam();
    Practice& p = start(bankJson({{"a", "t-easy", "l", 1}, {"b", "t-easy", "l", 1},
                                  {"c", "t-easy", "l", 1}, {"d", "t-medium", "l", 1}}));
    // Starts from the fresh state for this bank and then replaces only the fields the case sets.
    Kept kept = Kept::fresh(p.bank());
    kept.checked = c.checked;
    kept.right = c.right;
    kept.last = c.last;
    // Every question in last gets a seen count of 1, which keeps seen and last consistent.
    for (auto it = c.last.begin(); it != c.last.end(); ++it)
        kept.seen.insert(it.key(), 1);
    kept.tick = c.tick;
    p.setKept(kept);
    EXPECT_EQ(p.pickNext(c.avoiding), c.picked);
}

// Both levels of the small bank, so that every question can be asked.
const QSet<QString> both{"t-easy", "t-medium"};
INSTANTIATE_TEST_SUITE_P(
    Rules, PickNext,
    testing::Values(
        Pick{"freshTakesTheFirst", both, {}, {}, 0, {}, "a"},
        Pick{"rightOnesWait", both, {"a"}, {{"a", 1}}, 1, {}, "b"},
        Pick{"justSeenWaits", both, {}, {{"a", 5}}, 5, {}, "b"},
        Pick{"seenOneRoundAgoStillWaits", both, {}, {{"a", 4}}, 5, {}, "b"},
        Pick{"seenTwoRoundsAgoIsDue", both, {}, {{"a", 3}}, 5, {}, "a"},
        Pick{"theDueOneLeftLongestComesFirst", both, {}, {{"a", 4}, {"b", 2}, {"c", 1}, {"d", 5}}, 5, {}, "c"},
        Pick{"recentBeatsRight", both, {"a", "b", "d"}, {{"a", 1}, {"b", 2}, {"c", 5}, {"d", 3}}, 5, {}, "c"},
        Pick{"allRightOldestFirst", both, {"a", "b", "c", "d"}, {{"a", 3}, {"b", 1}, {"c", 2}, {"d", 4}}, 4, {}, "b"},
        Pick{"theOneOnScreenIsAvoided", both, {}, {}, 0, "a", "b"},
        Pick{"unlessItIsTheOnlyOneAsked", {"t-medium"}, {}, {}, 0, "d", "d"},
        Pick{"uncheckedLevelsAreNotAsked", {"t-medium"}, {}, {}, 0, {}, "d"},
        Pick{"nothingCheckedNothingAsked", {}, {}, {}, 0, {}, std::nullopt}),
    [](const testing::TestParamInfo<Pick>& info) { return std::string(info.param.name); });

// Checks which of several settings decides the pool. A track that the bank has wins over
// byLeetCode, byLeetCode wins over the checked levels, and a track the bank lacks falls back to
// the checked levels.
TEST_F(EngineTest, WhatIsAskedTrackFirstThenTheLeetCode75ThenTheChecks)
{
    struct Case {
        const char* name;
        std::function<void(Kept&)> change;
        QStringList pool;
    };
    // With these lessons switched off, the by-lessons case expects only its two listed questions
    // to remain.
    const QSet<QString> allButHalves{"sums", "pairs", "bounds", "walks", "steps", "puzzles"};
    const Case cases[] = {
        {"one level", [](Kept& k) { k.checked = {"search-easy"}; },
         {"binary-search-word", "guess-number", "tree-depth"}},
        {"by lessons", [&](Kept& k) { k.choosing = Choosing::lessons; k.offLessons = allButHalves; k.checked = {}; },
         {"binary-search-word", "guess-number"}},
        {"the LeetCode 75", [](Kept& k) { k.byLeetCode = true; k.checked = {}; },
         {"pivot-index", "window-average", "flowers", "guess-number", "koko", "tree-depth", "keys-rooms",
          "rotting-oranges", "climb-cost", "house-robber"}},
        {"a track", [](Kept& k) { k.byLeetCode = true; k.track = 875; },
         {"binary-search-word", "guess-number", "first-bad", "koko"}},
        {"a track the bank lacks", [](Kept& k) { k.track = 9999; k.checked = {"search-easy"}; },
         {"binary-search-word", "guess-number", "tree-depth"}},
    };
    Practice& p = startFixture();
    for (const Case& c : cases) {
        // Each case starts from a fresh state, so the changes made by one case never carry into
        // the next.
        Kept kept = Kept::fresh(p.bank());
        c.change(kept);
        p.setKept(kept);
        // The pool's order is part of what is compared.
        EXPECT_EQ(idsOf(p.pool()), c.pool) << c.name;
    }
}

// Questions the topic map cannot place must gather under the level "other", be asked while that
// level is checked, and be dropped with it when it is unchecked.
TEST_F(EngineTest, QuestionsTheMapDoesNotPlaceAreAskedByTheLevelOther)
{
    Practice& p = start(bankWithStrays());
    const QStringList strays{QStringLiteral("rotting-oranges"), QStringLiteral("matchsticks")};
    // Returns the strays that are in the pool, in the order of strays, so equality with strays
    // means both of them are asked.
    const auto asked = [&] {
        QStringList found;
        for (const QString& id : strays)
            if (idsOf(p.pool()).contains(id))
                found.append(id);
        return found;
    };
    // Asserted because everything after this depends on the stray being filed under "other".
    ASSERT_EQ(p.bank().topicOf(*p.bank().question(strays.first())), QStringLiteral("other"));
    EXPECT_TRUE(p.kept().checked.contains(QStringLiteral("other"))) << "a fresh state checks every live level";
    EXPECT_EQ(asked(), strays);

    // "other" starts checked, so this toggle unchecks it.
    p.toggleTopic(QStringLiteral("other"));
    EXPECT_EQ(asked(), QStringList());
    // Exactly the two strays leave the pool; every other question stays.
    EXPECT_EQ(p.pool().size(), p.bank().questions.size() - 2) << "the other levels are still asked";

    // A state from before "other" existed: the level is new, so it is checked and asked.
    Kept old = Kept::fresh(p.bank());
    // The level is removed from knownTopics as well as from checked, so it reads as never known
    // rather than deliberately unchecked.
    old.checked.remove(QStringLiteral("other"));
    old.knownTopics->remove(QStringLiteral("other"));
    p.setKept(old);
    EXPECT_EQ(asked(), QStringList());
    // The test expects checkNewTopics to check the level that the bank has but knownTopics lacks,
    // which brings the strays back.
    p.checkNewTopics(p.bank());
    EXPECT_EQ(asked(), strays);
}

} // namespace
