// The shared test bank carries what later tests and the rules self-check need to play.

#include "fixture.h"

#include "bank/filter.h"

namespace {

// Each test reads bank.json afresh.
class TestBank : public testing::Test {
protected:
    Bank bank = fixtureBank(QStringLiteral("bank.json"));
};

// Every group's live topics are exactly Easy then Medium. The second group has one waiting topic.
// There are four sections with "other" last, and across all sections there is exactly one waiting
// place.
TEST_F(TestBank, HasLevelsSectionsAndWaitingPlaces)
{
    EXPECT_GE(bank.questions.size(), 12);
    ASSERT_EQ(bank.groups.size(), 2) << "every question sits on the map";
    for (const Bank::Group& group : bank.groups) {
        QStringList live;
        for (const Bank::Topic& topic : group.live())
            live.append(topic.name);
        EXPECT_EQ(live, (QStringList{"Easy", "Medium"})) << group.id.toStdString();
    }
    EXPECT_EQ(bank.groups[1].waiting().size(), 1);

    ASSERT_EQ(bank.sections.size(), 4);
    EXPECT_EQ(bank.sections.last().id, "other");
    EXPECT_GE(bank.sections.first().live().size(), 2);
    qsizetype waiting = 0;
    for (const Bank::Section& section : bank.sections)
        waiting += section.waiting().size();
    EXPECT_EQ(waiting, 1);
}

// Every problem must have a non-empty topics list. leetcodeOf has one entry per linked question.
// Both tracks have a medium question at the top, and the first track climbs at least three steps.
TEST_F(TestBank, CarriesTheLeetCode75WithTopicsAndTracks)
{
    qsizetype problems = 0;
    for (const Bank::LeetCodeSection& section : bank.leetcode)
        for (const Bank::LeetCode& problem : section.problems) {
            ++problems;
            EXPECT_TRUE(problem.topics && !problem.topics->isEmpty()) << problem.number;
        }
    EXPECT_GE(problems, 12);
    EXPECT_GE(bank.leetcodeQuestions.size(), 8);
    EXPECT_EQ(bank.leetcodeOf.size(), bank.leetcodeQuestions.size());

    ASSERT_EQ(bank.tracks.size(), 2);
    for (const Bank::Track& track : bank.tracks)
        EXPECT_EQ(bank.question(track.question)->level, Level::medium);
    EXPECT_GE(bank.tracks[0].climb().size(), 3);
}

// Keeps the phrase-first filter test meaningful. Both words occur in the bank, yet no field
// contains "search binary". The reversed filter can therefore only succeed through the per-word
// fallback.
TEST_F(TestBank, HasBothFilterWordsButNotTheirReversedPhrase)
{
    EXPECT_FALSE(bank.questionsMatching(QStringLiteral("binary search")).isEmpty());
    const QList<Question> both = bank.questionsMatching(QStringLiteral("search binary"));
    EXPECT_FALSE(both.isEmpty());
    for (const Question& question : bank.questions) {
        for (const QString& word : bank.filterFields(question).words)
            EXPECT_FALSE(word.contains(QStringLiteral("search binary"))) << question.id.toStdString();
    }
    EXPECT_TRUE(idsOf(both).contains(QStringLiteral("binary-search-word")));
}

} // namespace
