// Filter search: folding, words and terms, matching questions and the LeetCode 75 phrase
// first, and grouping what was found.

#include "fixture.h"

#include "bank/filter.h"

namespace {

// Flattens the sections into one list of numbers, in section order and then problem order, so a
// test can compare what a search kept without caring where the section breaks fell.
QList<qint64> numbersOf(const QList<Bank::LeetCodeSection>& sections)
{
    QList<qint64> numbers;
    for (const Bank::LeetCodeSection& section : sections)
        for (const Bank::LeetCode& problem : section.problems)
            numbers.append(problem.number);
    return numbers;
}

TEST(Filter, FoldsCaseAndAccentsInEveryScript)
{
    const struct {
        QString text;
        QString folded;
    } cases[] = {
        {"Binary Search", "binary search"},
        {QString::fromUtf8("BÍNÄRY Séarch"), "binary search"},
        {QString::fromUtf8("e\u0301cole"), "ecole"},
        {QString::fromUtf8("İstanbul"), "istanbul"},
        {QString::fromUtf8("ὈΔΥΣΣΕΎΣ"), QString::fromUtf8("οδυσσευσ")},
        {QString::fromUtf8("ὀδυσσεύς"), QString::fromUtf8("οδυσσευσ")},
        {"8.2", "8.2"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fold(c.text), c.folded) << c.text.toStdString();
}

// Any white space splits words, including the no-break and em spaces, and so do commas. Runs of
// separators never make empty words. Words come out folded, so "SEARCH" gives "search". Text made
// only of separators, or empty text, gives no words at all.
TEST(Filter, SplitsWordsAtWhiteSpaceAndCommas)
{
    const struct {
        QString text;
        QStringList words;
    } cases[] = {
        {"  Binary,  SEARCH ,,", {"binary", "search"}},
        {"a\tb\nc", {"a", "b", "c"}},
        {QString::fromUtf8("no\u00a0break\u2003em"), {"no", "break", "em"}},
        {" , ,, ", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bank::LeetCode::words(c.text), c.words) << c.text.toStdString();
}

// The second argument of has() is the section name, so "halves" can match through it. An all-digit
// term matches only as a prefix of the number: "8" and "875" hit 875, but "75" does not. A term
// with a point, like "8.7", is treated as text. Text terms match title, level, topics and section
// by word; the table fixes by example which word forms count ("banana", "halve", "eats") and which
// do not ("kos", "bus").
TEST(Filter, AProblemMatchesATermByNumberPrefixOrByWord)
{
    const Bank::LeetCode problem{875, "Koko Eating Bananas", "Medium", std::nullopt, QStringList{"binary search", "Greedy"}};
    const struct {
        const char* term;
        bool has;
    } cases[] = {
        {"8", true},        {"875", true},      {"75", false},  {"8.7", false}, // "." makes a text term
        {"koko", true},     {"bananas", true},  {"banana", true}, {"medium", true},
        {"halves", true},   {"halve", true},    {"greedy", true}, {"binary search", true},
        {"bus", false},     {"kos", false},     {"eats", true},   {"easy", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problem.has(QString::fromUtf8(c.term), QStringLiteral("Search by Halves")), c.has) << c.term;
}

// Lessons shown as 8.2 and 8.10, one for LeetCode 876, and one in lesson 2.1.
Bank numbersBank()
{
    // Builds a bare question in lesson 1 whose lessonId is the same as its shown map number; the
    // id goes into the title so each title is distinct.
    const auto q = [](const char* id, const char* shown) {
        Question question;
        question.id = QString::fromUtf8(id);
        question.title = QStringLiteral("Words ") + question.id;
        question.lesson = 1;
        question.mapNumber = QString::fromUtf8(shown);
        question.lessonId = question.mapNumber;
        return question;
    };
    // Question "c" gets the last argument's link to LeetCode 876, so a number term can reach it
    // through the problem number rather than its lesson.
    return Bank::make({}, {}, {q("a", "8.2"), q("b", "8.10"), q("c", "3.1"), q("d", "2.1")}, {}, {},
                      {{"c", {876, "Easy"}}});
}

// A numeric term is matched from the first character of the shown lesson number. "8.1" is a prefix
// of "8.10" but not of "8.2". "8." keeps both 8.x lessons but drops c, whose 876 has no point. "2"
// finds d's "2.1" and not a's "8.2", because the match starts at the first digit rather than
// anywhere inside.
TEST(Filter, ANumericTermMatchesQuestionNumbersFromTheirFirstDigit)
{
    const Bank bank = numbersBank();
    const struct {
        const char* filter;
        QStringList ids;
    } cases[] = {
        {"8", {"a", "b", "c"}}, {"8.2", {"a"}}, {"8.1", {"b"}}, {"2", {"d"}}, {"876", {"c"}}, {"8.", {"a", "b"}},
        {"9", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(bank.questionsMatching(QString::fromUtf8(c.filter))), c.ids) << c.filter;
}

// Each test reads bank.json afresh; the helpers run a filter and flatten the result to ids or
// problem numbers.
class TestBankFilter : public testing::Test {
protected:
    Bank bank = fixtureBank(QStringLiteral("bank.json"));
    QStringList ids(const char* filter) const { return idsOf(bank.questionsMatching(QString::fromUtf8(filter))); }
    QList<qint64> numbers(const char* filter) const { return numbersOf(bank.leetcodeMatching(QString::fromUtf8(filter))); }
};

// An empty filter, or one made only of separators, keeps every question in bank order. Otherwise
// the whole phrase is tried first: "binary search" finds three questions. "search binary" matches
// no phrase, so each word is needed on its own, which also admits tree-depth. One word with no hit
// ("search xyzzy") empties the result, so the words are joined by "and". The filter is folded, so
// "ÉATING  SPÉED" behaves like "eating speed".
TEST_F(TestBankFilter, QuestionsMatchPhraseFirstThenEachWord)
{
    EXPECT_EQ(ids(""), idsOf(bank.questions));
    EXPECT_EQ(ids(" ,  "), idsOf(bank.questions));
    const struct {
        const char* filter;
        QStringList ids;
    } cases[] = {
        {"1.1", {"sum-all", "pivot-index", "product-others"}},
        {"Eating speed", {"koko"}},
        {"ÉATING  SPÉED", {"koko"}},
        {"875", {"koko"}},
        {"binary search", {"binary-search-word", "guess-number", "koko"}},
        {"search binary", {"binary-search-word", "guess-number", "koko", "tree-depth"}},
        {"binary word", {"binary-search-word"}},
        {"puzzles", {"matchsticks"}},
        {"4", {"matchsticks"}},
        {"xyzzy", {}},
        {"search xyzzy", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(c.filter), c.ids) << c.filter;
}

// The same rules apply to problems. "87" is a number prefix, giving 875 and 872. "DP" and "Dṕ"
// fold to "dp". "medium graphs" needs both words, each of which may come from a different field.
// The section's display name counts as text for its problems.
TEST_F(TestBankFilter, TheLeetCode75MatchesPhraseFirstThenEachWord)
{
    EXPECT_EQ(numbers(""), numbersOf(bank.leetcode));
    EXPECT_EQ(numbers("   "), numbersOf(bank.leetcode));
    const struct {
        const char* filter;
        QList<qint64> numbers;
    } cases[] = {
        {"87", {875, 872}},
        {"dp", {746, 198, 1137}},
        {"DP", {746, 198, 1137}},
        {"Dṕ", {746, 198, 1137}},
        {"trees", {104, 872, 199, 700}},
        {"binary search", {374, 875, 162, 700}},
        {"medium graphs", {841, 994, 547}},
        {"arrays and strings", {1768, 605, 643, 724}}, // the section bears its group's name
        {"8.2", {}},
        {"nothing like this", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbers(c.filter), c.numbers) << c.filter;
    // A section with no matching problem is dropped rather than kept empty.
    EXPECT_TRUE(bank.leetcodeMatching(QStringLiteral("zzz")).isEmpty()) << "no section is left";
}

// A kept section stays under its own key ("arrays"), so leetcodeSectionName still gives the
// group's display name after filtering.
TEST_F(TestBankFilter, KeptSectionsKeepTheirOwnValue)
{
    const QList<Bank::LeetCodeSection> found = bank.leetcodeMatching(QStringLiteral("flowers"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].section, "arrays");
    EXPECT_EQ(bank.leetcodeSectionName(found[0]), "Arrays and strings");
    EXPECT_EQ(bank.leetcodeSectionName(bank.leetcode[1]), "Binary Search");
}

// filterFields gives the strings that search compares against. numbers holds the shown lesson
// number and, when there is a link, the LeetCode number. words holds the folded title, lesson
// number, the names above the question, its level, and then the linked problem's number, title and
// topics. Matchsticks has no link, so only "4.1" is in its numbers.
TEST_F(TestBankFilter, AQuestionIsMatchedAgainstItsLessonGroupLevelAndProblem)
{
    const Bank::FilterFields koko = bank.filterFields(*bank.question(QStringLiteral("koko")));
    EXPECT_EQ(koko.numbers, (QStringList{"2.2", "875"}));
    EXPECT_EQ(koko.words, (QStringList{"eating speed", "2.2", "searching for an answer", "searching", "medium", "875",
                                       "koko eating bananas", "binary search"}));
    const Bank::FilterFields sticks = bank.filterFields(*bank.question(QStringLiteral("matchsticks")));
    EXPECT_EQ(sticks.numbers, QStringList{"4.1"});
    EXPECT_EQ(sticks.words, (QStringList{"count the matchsticks", "4.1", "puzzles", "arrays and strings", "easy"}));
}

// Parts and groups keep the order in which each first appears, not a sorted order. best-02-two
// comes first, so it leads "best", and Medium comes before Easy when grouping by level. By lesson,
// "elsewhere" is not in the course and falls under "other". By level it stays in "scan", because
// its topic is on the map. A lesson group's name is its shown number, two spaces, and then its
// title.
TEST(FilteredParts, GroupsByLessonAndByLevelInTheOrderOfFirstSight)
{
    const Bank bank = fixtureBank(QStringLiteral("selfcheck-small.json"));
    const auto render = [&](bool byLesson) {
        QStringList lines;
        for (const FilteredQuestions::Part& part : FilteredQuestions::parts(bank.questions, bank, byLesson)) {
            lines.append(part.id + "|" + part.name);
            for (const FilteredQuestions::Group& group : part.groups)
                lines.append("  " + group.id + "|" + group.name + "|" + idsOf(group.questions).join(","));
        }
        return lines;
    };
    EXPECT_EQ(render(true), (QStringList{"scan|One pass", "  best|2.1  Best so far|best-02-two,best-01-one",
                                         "other|Other questions", "  elsewhere|99  Elsewhere|elsewhere-01-three"}));
    EXPECT_EQ(render(false), (QStringList{"scan|One pass", "  scan-medium|Medium|best-02-two",
                                          "  scan-easy|Easy|best-01-one,elsewhere-01-three"}));
}

// An empty bank places nothing, so both groupings send the question to "other", though with
// different part names. By lesson, the group id is "lesson-" plus the lesson number, and the name
// joins that number and lessonTitle. By level, the group id is the question's own topic and the
// name is its level.
TEST(FilteredParts, QuestionsTheBankDoesNotPlaceFallBackToOther)
{
    Question stray;
    stray.id = QStringLiteral("stray");
    stray.lesson = 5;
    stray.lessonTitle = QStringLiteral("Loose ends");
    stray.topic = QStringLiteral("nowhere");
    stray.level = Level::easy;
    const Bank bank = Bank::empty();
    const QList<FilteredQuestions::Part> byLesson = FilteredQuestions::parts({stray}, bank, true);
    ASSERT_EQ(byLesson.size(), 1);
    EXPECT_EQ(byLesson[0].id, "other");
    EXPECT_EQ(byLesson[0].name, "Other questions");
    EXPECT_EQ(byLesson[0].groups[0].id, "lesson-5");
    EXPECT_EQ(byLesson[0].groups[0].name, "5  Loose ends");
    const QList<FilteredQuestions::Part> byLevel = FilteredQuestions::parts({stray}, bank, false);
    ASSERT_EQ(byLevel.size(), 1);
    EXPECT_EQ(byLevel[0].id, "other");
    EXPECT_EQ(byLevel[0].name, "Other");
    EXPECT_EQ(byLevel[0].groups[0].id, "nowhere");
    EXPECT_EQ(byLevel[0].groups[0].name, "Easy");
}

} // namespace
