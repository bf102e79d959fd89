// What the course must hold: enough questions, Easy and Medium everywhere, well-formed
// checks and prompts, the LeetCode 75 with its topic words, and tracks to climb, so that
// the practice's own rules can all be played on it.

#include "tool.h"

#include "bank/bank.h"
#include "grader/toolchain.h"
#include "text/description.h"
#include "text/export.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>

namespace {

// Builds the real course once for the whole suite with the tool's build command, then reads the
// JSON back into one shared Bank. ASSERT here only returns from setup and can leave bank empty, so
// each test asserts bank again before using it.
class Course : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder and course.json are deleted when SetUpTestSuite returns, so Bank::read must
        // finish inside this function.
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("course.json"));
        // runTool returns status 0 only for a normal exit with code 0; a crash gives -1.
        const ToolRun run = runTool({QStringLiteral("build"), QStringLiteral(TAVOLIN_COURSE), out});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        bank = Bank::read(out);
        ASSERT_TRUE(bank);
    }
    // Frees the shared bank when the suite ends rather than at program exit.
    static void TearDownTestSuite() { bank.reset(); }

    static std::optional<Bank> bank;
};

// The static member needs this one definition outside the class.
std::optional<Bank> Course::bank;

// Stops at the first problem the test accepts, across every LeetCode section; an empty bank gives
// false.
bool anyProblem(const Bank& bank, const std::function<bool(const Bank::LeetCode&)>& test)
{
    for (const Bank::LeetCodeSection& section : bank.leetcode)
        for (const Bank::LeetCode& problem : section.problems)
            if (test(problem))
                return true;
    return false;
}

// Case-insensitive substring match: "dp" matches a topic "DP". A problem without topics counts as
// having an empty list, so the result is false.
bool hasTopic(const Bank::LeetCode& problem, const QString& word)
{
    for (const QString& topic : problem.topics.value_or(QStringList()))
        if (topic.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

TEST_F(Course, HasSectionsOfLessonsWithEasyAndMediumInEach)
{
    ASSERT_TRUE(bank);
    EXPECT_GE(bank->questions.size(), 30);
    EXPECT_GE(bank->sections.size(), 3);
    EXPECT_GE(bank->liveLessons().size(), 8);
    // The live topic count must be exactly twice the group count.
    EXPECT_EQ(bank->liveTopics().size(), 2 * bank->groups.size());
    for (const Bank::Section& section : bank->sections) {
        EXPECT_NE(section.id, QStringLiteral("other")) << "every question has a lesson of the course";
        // The set keeps each distinct level once, so the section needs questions of exactly two
        // distinct levels, however many questions it holds.
        QSet<Level> levels;
        for (const Question& question : section.questions())
            levels.insert(question.level);
        EXPECT_EQ(levels.size(), 2) << section.id.toStdString();
        EXPECT_GE(section.live().size(), 2) << section.id.toStdString();
    }
    for (const Bank::Group& group : bank->groups)
        EXPECT_NE(group.id, QStringLiteral("other")) << "every question has a topic on the map";
}

TEST_F(Course, EveryQuestionHasAnExampleAndThreeToTwelveNamedChecks)
{
    ASSERT_TRUE(bank);
    // With MultilineOption, ^ and $ match at each line, so every line of the form expect(…,
    // "name") counts once. The quoted name must end the line and have at least three characters:
    // expect(f(1) == 2, "one is two") counts, expect(x, "ab") does not.
    const QRegularExpression check(QStringLiteral("^expect\\(.*\"[^\"]{3,}\"\\)$"),
                                   QRegularExpression::MultilineOption);
    for (const Question& question : bank->questions) {
        const std::string id = question.id.toStdString();
        EXPECT_TRUE(question.prompt.contains(QStringLiteral("**Example")) && question.prompt.contains(QStringLiteral("```")))
            << id;
        ASSERT_TRUE(question.checks) << id;
        // Counts the matching lines, which must number from 3 to 12.
        const qsizetype checks = question.checks->count(check);
        EXPECT_GE(checks, 3) << id;
        EXPECT_LE(checks, 12) << id;
        // A starter equal to its answer would leave nothing to solve.
        EXPECT_NE(question.starter, question.answer) << id;
    }
}

// Verify grades these and fails the course when one passes; here only that there are enough.
TEST_F(Course, EveryQuestionHasThreeKnownWrongSolutions)
{
    ASSERT_TRUE(bank);
    for (const Question& question : bank->questions) {
        // Reads the course source folder, not the built bank. Only .swift files directly inside
        // wrong/ count; subfolders are not searched.
        const QDir wrong(QStringLiteral(TAVOLIN_COURSE "/questions/") + question.id + QStringLiteral("/wrong"));
        EXPECT_GE(wrong.entryList({QStringLiteral("*.swift")}, QDir::Files).size(), 3) << question.id.toStdString();
    }
}

TEST_F(Course, EveryPromptReadsAsTextThenAnExampleInCode)
{
    ASSERT_TRUE(bank);
    for (const Question& question : bank->questions) {
        const std::string id = question.id.toStdString();
        // Splits the Markdown prompt into paragraphs, labels and code blocks.
        const QList<DescriptionPart> parts = DescriptionPart::read(question.prompt);
        ASSERT_GE(parts.size(), 3) << id;
        EXPECT_EQ(parts.at(0).kind, DescriptionPart::Kind::paragraph) << id;
        // Finds the first label; with none, example reaches parts.size() and the assert below
        // fails.
        qsizetype example = 0;
        while (example < parts.size() && parts.at(example).kind != DescriptionPart::Kind::label)
            ++example;
        // Makes sure a part follows the label before it is read as the example's code.
        ASSERT_LT(example + 1, parts.size()) << id;
        EXPECT_TRUE(parts.at(example).text.startsWith(QStringLiteral("Example"))) << id;
        EXPECT_EQ(parts.at(example + 1).kind, DescriptionPart::Kind::code) << id;
        for (const DescriptionPart& part : parts) {
            if (part.kind == DescriptionPart::Kind::paragraph) {
                // A paragraph starting with '#' or holding a fence means a heading or code block
                // was not parsed as one.
                EXPECT_FALSE(part.text.startsWith(QLatin1Char('#')) || part.text.contains(QStringLiteral("```")))
                    << id << ": " << part.text.toStdString();
            }
        }
    }
}

// The file "Copy for Xcode" makes of the answer, with its tests called, prints only ticks.
QString xcodeRun(const Question& question, const QString& compiler)
{
    // Each call has its own temporary folder, so calls can run in parallel without sharing files.
    QTemporaryDir folder;
    QFile main(folder.filePath(QStringLiteral("main.swift")));
    if (!main.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write main.swift");
    // Appends a call to runTests() so the program runs the exported tests when started.
    main.write((xcodeFile(question, question.answer) + QStringLiteral("\nrunTests()\n")).toUtf8());
    main.close();
    QProcess swiftc;
    swiftc.setWorkingDirectory(folder.path());
    // Compiles in Swift 6 language mode to an executable named xcode in the temporary folder.
    swiftc.start(compiler, {QStringLiteral("-swift-version"), QStringLiteral("6"), QStringLiteral("-o"),
                            QStringLiteral("xcode"), QStringLiteral("main.swift")});
    swiftc.waitForFinished(120000);
    // On a compile failure the compiler's error text becomes the result, so the test's message
    // shows why.
    if (swiftc.exitCode() != 0)
        return QString::fromUtf8(swiftc.readAllStandardError());
    QProcess program;
    program.start(folder.filePath(QStringLiteral("xcode")), {});
    program.waitForFinished(10000);
    // Surrounding whitespace is trimmed, so output passes only when it is exactly "✓".
    return QString::fromUtf8(program.readAllStandardOutput()).trimmed();
}

TEST_F(Course, CopyForXcodeMakesAFileWhoseTestsPassOnTheAnswer)
{
    ASSERT_TRUE(bank);
    // With no Swift compiler found, the test fails rather than skips.
    const std::optional<QString> compiler = swiftCompiler();
    ASSERT_TRUE(compiler);
    QList<Question> exported;
    for (const Question& question : bank->questions)
        if (question.xcodeTests)
            exported.append(question);
    // At least half of the questions must export tests; integer division makes 31 questions need
    // 15.
    EXPECT_GE(exported.size(), bank->questions.size() / 2);
    // blockingMapped compiles and runs all exports on the thread pool and returns the outputs in
    // the order of exported, so outputs.at(i) belongs to exported.at(i).
    const QStringList outputs = QtConcurrent::blockingMapped<QStringList>(
        exported, [&compiler](const Question& question) { return xcodeRun(question, *compiler); });
    for (qsizetype i = 0; i < exported.size(); ++i)
        EXPECT_EQ(outputs.at(i), QStringLiteral("✓")) << exported.at(i).id.toStdString();
}

TEST_F(Course, HoldsTheLeetCode75WithTopicWordsAndLinks)
{
    ASSERT_TRUE(bank);
    // Repeated numbers collapse in the set, so the count below needs 75 distinct problem numbers.
    QSet<qint64> numbers;
    for (const Bank::LeetCodeSection& section : bank->leetcode)
        for (const Bank::LeetCode& problem : section.problems) {
            numbers.insert(problem.number);
            EXPECT_TRUE(problem.level == QLatin1String("Easy") || problem.level == QLatin1String("Medium"));
            EXPECT_FALSE(problem.topics.value_or(QStringList()).isEmpty()) << problem.number;
            if (problem.question) {
                // A problem linked to a question must name one the bank holds.
                const Question* question = bank->question(*problem.question);
                ASSERT_TRUE(question) << problem.number;
                // The link must go both ways: the question's LeetCode tag carries the same number
                // and level as the problem.
                EXPECT_EQ(bank->leetcodeOf.value(question->id), (Bank::LeetCodeTag{problem.number, problem.level}));
            }
        }
    EXPECT_EQ(numbers.size(), 75);
    EXPECT_GE(bank->leetcodeOf.size(), 20);
    EXPECT_TRUE(anyProblem(*bank, [](const auto& p) { return hasTopic(p, QStringLiteral("dp")); }));
    EXPECT_TRUE(anyProblem(*bank, [](const auto& p) { return hasTopic(p, QStringLiteral("binary tree")); }));
    EXPECT_TRUE(anyProblem(*bank, [](const auto& p) { return hasTopic(p, QStringLiteral("binary search")); }));
    EXPECT_TRUE(anyProblem(*bank, [](const auto& p) {
        return hasTopic(p, QStringLiteral("graph")) && p.level == QLatin1String("Medium");
    }));
    // Words that say dp belong to dynamic programming problems only.
    EXPECT_FALSE(anyProblem(*bank, [](const auto& p) {
        // Any title containing "dp" in any case must belong to a problem with a dp topic.
        return p.title.contains(QStringLiteral("dp"), Qt::CaseInsensitive) && !hasTopic(p, QStringLiteral("dp"));
    }));
}

TEST_F(Course, HasTracksToClimbWithAMediumAtTheTop)
{
    ASSERT_TRUE(bank);
    EXPECT_GE(bank->tracks.size(), 2);
    qsizetype longest = 0;
    for (const Bank::Track& track : bank->tracks) {
        // Each track's top question must exist and be Medium.
        const Question* top = bank->question(track.question);
        ASSERT_TRUE(top);
        EXPECT_EQ(top->level, Level::medium) << track.number;
        // The track's number must be the LeetCode number tagged on its top question.
        EXPECT_EQ(bank->leetcodeOf.value(track.question).number, track.number);
        // Every step of the climb must name a question the bank holds.
        for (const QString& step : track.climb())
            EXPECT_TRUE(bank->question(step)) << step.toStdString();
        longest = std::max(longest, track.climb().size());
    }
    // At least one track climbs three or more steps.
    EXPECT_GE(longest, 3);
}

TEST_F(Course, LetsTheFilterFallBackToEachWord)
{
    ASSERT_TRUE(bank);
    qsizetype both = 0;
    for (const Question& question : bank->questions) {
        // Joined by newlines, a phrase can only match inside a single word entry, while "binary"
        // and "search" can each come from any entry.
        const QString words = bank->filterFields(question).words.join(QLatin1Char('\n'));
        both += words.contains(QStringLiteral("binary")) && words.contains(QStringLiteral("search")) ? 1 : 0;
        // No single entry may hold the words in the order "search binary".
        EXPECT_FALSE(words.contains(QStringLiteral("search binary"))) << question.id.toStdString();
    }
    // At least one question's words include both "binary" and "search".
    EXPECT_GE(both, 1);
}

} // namespace
