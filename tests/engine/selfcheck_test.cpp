// The rules self-check played on the engine it lives in, over banks that can and cannot
// play every rule.
#include "engine_support.h"

#include "engine/script.h"
#include "engine/selfcheck.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Each engine runs in demonstration mode with an empty TAVOLIN_DEMO, and every printed line is
// collected in lines for the checks.
class SelfCheckTest : public EngineTest {
protected:
    // An engine in demonstration mode (nothing saved, an empty script), its lines collected.
    Practice& engine(QProcessEnvironment env)
    {
        env.insert(QStringLiteral("TAVOLIN_DEMO"), QString());
        practice = std::make_unique<Practice>(env);
        practice->printLine = [this](const QString& line) { lines.append(line); };
        return *practice;
    }

    // The questions as the support folder's kept copy, not named by TAVOLIN_BANK.
    Practice& engineWithKeptCopy(const QByteArray& bank)
    {
        // The bank is written as the support folder's copy, and only TAVOLIN_SUPPORT and
        // TAVOLIN_SERVER are set, so the questions come from that copy rather than from a file
        // named by TAVOLIN_BANK.
        QDir().mkpath(path(QStringLiteral("support")));
        writeFile(path(QStringLiteral("support/mac.json")), bank);
        QProcessEnvironment env;
        env.insert(QStringLiteral("TAVOLIN_SUPPORT"), path(QStringLiteral("support")));
        env.insert(QStringLiteral("TAVOLIN_SERVER"), QStringLiteral("http://127.0.0.1:9/"));
        return engine(env);
    }

    // The prefixes are padded to one width: ok plus three spaces, FAIL plus one.
    qsizetype starting(const QString& prefix) const
    {
        return std::count_if(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.startsWith(prefix); });
    }

    QStringList lines;
};

TEST_F(SelfCheckTest, EveryRuleHoldsOnTheTestBank)
{
    Practice& p = engine(environment(fixtureBytes(QStringLiteral("bank.json"))));

    EXPECT_EQ(SelfCheck(p).run(), 0);

    // 98 ok lines plus the closing line make the 99 lines checked below.
    EXPECT_EQ(starting(QStringLiteral("ok   ")), 98) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(starting(QStringLiteral("FAIL ")), 0);
    EXPECT_EQ(starting(QStringLiteral("skip ")), 0);
    EXPECT_EQ(lines.size(), 99);
    EXPECT_EQ(lines.first(), QStringLiteral("ok   it starts at zero"));
    EXPECT_EQ(lines.last(), QStringLiteral("ALL RULES HOLD"));
    EXPECT_FALSE(QFile::exists(p.file())) << "a demonstration saves nothing";
}

TEST_F(SelfCheckTest, EveryRuleHoldsWithQuestionsUnderOther)
{
    Practice& p = engine(environment(bankWithStrays()));

    EXPECT_EQ(SelfCheck(p).run(), 0);

    EXPECT_EQ(starting(QStringLiteral("FAIL ")), 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(starting(QStringLiteral("skip ")), 0);
    EXPECT_EQ(lines.last(), QStringLiteral("ALL RULES HOLD"));
}

TEST_F(SelfCheckTest, ARefreshThatLosesTheFilterIsReportedAndCounted)
{
    Practice& p = engine(environment(fixtureBytes(QStringLiteral("bank.json"))));
    // A refresh that forgets the learner's filter: exactly one rule says otherwise.
    QObject::connect(&p, &Practice::bankChanged, &p, [&p] { p.setFilter(QString()); });

    EXPECT_EQ(SelfCheck(p).run(), 1);

    EXPECT_EQ(starting(QStringLiteral("FAIL ")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("FAIL a refresh keeps the problem on screen, with the code typed in it "
                                              "and its answer shown, the filter and the way")));
    EXPECT_EQ(starting(QStringLiteral("ok   ")), 97);
    EXPECT_EQ(lines.last(), QStringLiteral("1 RULES DO NOT HOLD"));
}

TEST_F(SelfCheckTest, TheScriptStepEndsWithTheStatus)
{
    Practice& p = engine(environment(fixtureBytes(QStringLiteral("bank.json"))));
    QObject::connect(&p, &Practice::bankChanged, &p, [&p] { p.setFilter(QString()); });
    std::optional<int> status;
    p.exitWith = [&](int code) { status = code; };

    Script script(p);
    script.demonstrate(QStringLiteral("selftest"));
    // The selftest step only queues the check; it plays when events are processed, and its failure
    // count reaches exitWith.
    EXPECT_TRUE(lines.isEmpty()) << "the check plays once the script has returned";
    QCoreApplication::processEvents();

    EXPECT_EQ(status, 1);
    EXPECT_EQ(lines.last(), QStringLiteral("1 RULES DO NOT HOLD"));
}

TEST_F(SelfCheckTest, QuestionsNotFromAFileSkipOnlyTheRefreshGroup)
{
    Practice& p = engineWithKeptCopy(fixtureBytes(QStringLiteral("bank.json")));

    EXPECT_EQ(SelfCheck(p).run(), 0);

    // With questions taken from the kept copy, only the refresh group is skipped: 93 ok and one
    // skip. The summary sits on the line before the last.
    EXPECT_EQ(starting(QStringLiteral("ok   ")), 93);
    EXPECT_EQ(starting(QStringLiteral("skip ")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("skip a refresh leaves the window as it was (these questions cannot play "
                                              "it: it needs a questions file named by TAVOLIN_BANK)")));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("1 rule was not played: these questions cannot play it."));
    EXPECT_EQ(lines.last(), QStringLiteral("ALL RULES HOLD"));
}

TEST_F(SelfCheckTest, TwoBrokenRulesAndOneSkipEndWithBothSummaries)
{
    Practice& p = engineWithKeptCopy(fixtureBytes(QStringLiteral("bank.json")));
    // A refresh that drops the typed code, and leaving a track that opens the first question.
    QObject::connect(&p, &Practice::bankChanged, &p, [&p] {
        if (p.round())
            p.round()->setCode(QString());
    });
    QObject::connect(&p, &Practice::leftTrackChanged, &p, [&p] {
        if (p.leftTrack())
            p.begin(p.bank().questions.first().id, false);
    });

    EXPECT_EQ(SelfCheck(p).run(), 2);

    QStringList failed;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("FAIL ")))
            failed.append(line);
    EXPECT_EQ(failed, (QStringList{
                          QStringLiteral("FAIL new questions from the site: the question on screen becomes their copy, "
                                         "and keeps the code typed"),
                          QStringLiteral("FAIL leaving a track keeps the question on screen, and what was solved on it"),
                      }));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("1 rule was not played: these questions cannot play it."));
    EXPECT_EQ(lines.last(), QStringLiteral("2 RULES DO NOT HOLD"));
}

TEST_F(SelfCheckTest, TheSmallQuestionsFileIsCarriedByteForByte)
{
    // The questions file built into SelfCheck must match the fixture exactly, byte for byte.
    EXPECT_EQ(SelfCheck::smallQuestionsFile(), fixtureBytes(QStringLiteral("selfcheck-small.json")));
}

TEST_F(SelfCheckTest, ABankOfOneLevelAndOneLessonASectionSkipsWhatItCannotPlay)
{
    // One level, t-easy, and two lessons, l and s2l, cannot play the rules needing two levels, a
    // section with two lessons, a track or LeetCode 75 problems. These eight skips must come in
    // this exact order.
    const QByteArray bank = bankJson({{"a", "t-easy", "l", 1}, {"b", "t-easy", "l", 1},
                                      {"c", "t-easy", "s2l", 2}, {"d", "t-easy", "s2l", 2}});
    Practice& p = engine(environment(bank));

    EXPECT_EQ(SelfCheck(p).run(), 0) << lines.join(QLatin1Char('\n')).toStdString();

    const QString needsLevels = QStringLiteral(" (these questions cannot play it: it needs two levels with questions)");
    const QStringList expected{
        QStringLiteral("skip unchecking its level moves on at once") + needsLevels,
        QStringLiteral("skip unchecking the level of a question opened from the sheet still sends it away") + needsLevels,
        QStringLiteral("skip a question opened from an unchecked level stays while other boxes change") + needsLevels,
        QStringLiteral("skip a section's box turns all its lessons off (these questions cannot play it: it needs a "
                       "section with two lessons that have questions)"),
        QStringLiteral("skip and on again (these questions cannot play it: it needs a section with two lessons that "
                       "have questions)"),
        QStringLiteral("skip going on a track, and what Next does there (these questions cannot play it: it needs a "
                       "track with three steps)"),
        QStringLiteral("skip the filter over the LeetCode 75 (these questions cannot play it: it needs the 75 with "
                       "their topics)"),
        QStringLiteral("skip the filter's fall back to each word (these questions cannot play it: it needs problems "
                       "with the words binary and search)"),
    };
    QStringList skipped;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("skip ")))
            skipped.append(line);
    EXPECT_EQ(skipped, expected);
    // The toggle of the skipped statement still happens, so the three after it play.
    EXPECT_TRUE(lines.contains(QStringLiteral("ok   with nothing checked there is no question")));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("8 rules were not played: these questions cannot play them."));
    EXPECT_EQ(lines.last(), QStringLiteral("ALL RULES HOLD"));
}

// One problem of a generated LeetCode 75.
struct Problem {
    int number;
    const char* title;
    const char* level;
    QStringList topics;
};

// Builds one LeetCode 75 section object, with each problem's number, title, level and topics, in
// the shape bankJson takes as its third argument.
QJsonObject leetcodeSection(const QString& id, const QList<Problem>& problems)
{
    QJsonArray list;
    for (const Problem& problem : problems)
        list.append(QJsonObject{{"number", problem.number}, {"title", problem.title}, {"level", problem.level},
                                {"topics", QJsonArray::fromStringList(problem.topics)}});
    return QJsonObject{{"section", id}, {"problems", list}};
}

// Two sections whose lessons interleave (1 and 3 in "s", 2 and 4 in "s2"); a LeetCode 75 whose
// dynamic programming is spelt out on one problem and "DP" on another, with no binary search.
QByteArray interleavedCourse()
{
    // Lessons 1 and 3 have no s2 prefix while 2 and 4 have one, which gives the interleaving;
    // dynamic programming appears both spelt out and as DP, and no problem has the words binary
    // search.
    return bankJson({{"a", "t-easy", "l1", 1}, {"b", "t-medium", "l1", 1}, {"c", "t-easy", "s2l2", 2},
                     {"d", "t-medium", "l3", 3}, {"e", "t-easy", "s2l4", 4}, {"f", "t-medium", "s2l4", 4}},
                    {},
                    {leetcodeSection("picks", {{70, "Climbing Stairs", "Easy", {"Dynamic Programming"}},
                                               {1986, "Minimum Number of Work Sessions", "Medium", {"Bitmask DP"}},
                                               {200, "Number of Islands", "Medium", {"graph"}},
                                               {104, "Maximum Depth of Binary Tree", "Easy", {"binary tree"}}})});
}

// No course at all, so every lesson is under "Other questions"; a LeetCode 75 whose words come
// from section names and titles as much as from topics.
QByteArray noCourse()
{
    const QByteArray bank = bankJson(
        {{"a", "t-easy", "l1", 1}, {"b", "t-medium", "l2", 2}, {"c", "t-easy", "l2", 2}, {"d", "t-medium", "l3", 3}},
        {},
        {leetcodeSection("Binary Search", {{33, "Search in Rotated Sorted Array", "Medium", {"array"}}}),
         leetcodeSection("dynamic", {{322, "Coin Change", "Medium", {"DP"}},
                                     {1143, "Longest Common Subsequence", "Medium", {"Dynamic Programming"}}}),
         leetcodeSection("graphs", {{133, "Clone Graph", "Medium", {"hash table"}},
                                    {208, "Implement Trie (Prefix Tree)", "Medium", {"trie"}},
                                    {104, "Maximum Depth of Binary Tree", "Easy", {"tree"}}})});
    // Dropping the course key after generation leaves every lesson with no course, while the
    // questions and LeetCode 75 sections stay.
    QJsonObject site = QJsonDocument::fromJson(bank).object();
    site.remove("course");
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

// Each bank must pass every rule it can play and skip exactly the listed ones. The course-order
// rule must pass in every shape.
TEST_F(SelfCheckTest, StatementsExpectWhatTheRulesGiveOnFilesOfOtherShapes)
{
    const QString cannot = QStringLiteral(" (these questions cannot play it: it needs ");
    const QString noTrack = "skip going on a track, and what Next does there" + cannot + "a track with three steps)";
    const QString noBinarySearch =
        "skip the filter's fall back to each word" + cannot + "problems with the words binary and search)";
    const struct {
        const char* name;
        QByteArray bank;
        QStringList skipped;
    } cases[] = {
        {"sections that interleave lessons", interleavedCourse(),
         {noTrack,
          "skip words are a phrase first: binary search shows the topic Binary Search, not every binary tree" + cannot
              + "problems with the words binary search together)",
          noBinarySearch}},
        {"no course, words from names and titles", noCourse(), {noTrack, noBinarySearch}},
        {"the test bank", fixtureBytes(QStringLiteral("bank.json")), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // lines is a fixture member, so lines from the previous case are cleared before the next
        // engine prints.
        lines.clear();
        Practice& p = engine(environment(c.bank));

        EXPECT_EQ(SelfCheck(p).run(), 0);

        const QString all = lines.join(QLatin1Char('\n'));
        QStringList skipped;
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("skip ")))
                skipped.append(line);
        EXPECT_EQ(skipped, c.skipped) << all.toStdString();
        EXPECT_EQ(starting(QStringLiteral("FAIL ")), 0) << all.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("ok   every question is under a lesson of the course, in the "
                                                  "course's order")));
        EXPECT_EQ(lines.last(), QStringLiteral("ALL RULES HOLD"));
    }
}

// Below four questions SelfCheck plays nothing: run returns 1 and prints a single line giving the
// count.
TEST_F(SelfCheckTest, ThreeQuestionsAreRefusedInOneLine)
{
    Practice& p = engine(environment(bankJson({{"a", "t-easy", "l", 1}, {"b", "t-medium", "l", 1},
                                               {"c", "t-easy", "l2", 2}})));

    EXPECT_EQ(SelfCheck(p).run(), 1);

    EXPECT_EQ(lines, QStringList{QStringLiteral("The rules need four questions to be played, and there are 3. Name a "
                                                "file of questions with TAVOLIN_BANK.")});
}

} // namespace
