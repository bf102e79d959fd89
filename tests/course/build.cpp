// Building course sources into a questions file, and refusing sources that would make a
// broken bank, each with a message that names the file at fault.

#include "tool.h"

#include "bank/bank.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the build command into out.json inside the copy and reads it back. A failure is recorded
// without stopping the test, and nullopt comes back when reading fails.
std::optional<Bank> built(const CourseCopy& course)
{
    const ToolRun run = runTool({QStringLiteral("build"), course.path(), course.file(QStringLiteral("out.json"))});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QString error;
    std::optional<Bank> bank = Bank::read(course.file(QStringLiteral("out.json")), &error);
    EXPECT_TRUE(bank) << error.toStdString();
    return bank;
}

TEST(CourseBuild, MakesAQuestionsFileInCourseOrderWithEverythingFilledIn)
{
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    const std::optional<Bank> bank = built(course);
    ASSERT_TRUE(bank);

    // "two" is in an earlier lesson than "one", so it comes first whatever the folders' order.
    ASSERT_EQ(bank->questions.size(), 2);
    EXPECT_EQ(bank->questions.at(0).id, QStringLiteral("two"));
    EXPECT_EQ(bank->questions.at(1).id, QStringLiteral("one"));

    // Optional fields that meta.json leaves out come back absent, not empty.
    const Question& one = bank->questions.at(1);
    EXPECT_EQ(one.lesson, 10);
    EXPECT_EQ(one.lessonId, QStringLiteral("count"));
    EXPECT_EQ(one.lessonTitle, QStringLiteral("Count as you go"));
    EXPECT_EQ(one.mapNumber, std::nullopt);
    EXPECT_EQ(one.title, QStringLiteral("One"));
    EXPECT_EQ(one.prompt, QStringLiteral("Write `one()`, which returns 1.\n"));
    EXPECT_EQ(one.starter, QStringLiteral("func one() -> Int {\n    0\n}\n"));
    EXPECT_EQ(one.answer, QStringLiteral("func one() -> Int {\n    1\n}\n"));
    EXPECT_EQ(one.checks, QStringLiteral("expect(one(), equals: 1, \"one\")\n"));
    EXPECT_EQ(one.topic, QStringLiteral("scan-easy"));
    EXPECT_EQ(one.level, Level::easy);
    EXPECT_EQ(one.file, QStringLiteral("One.swift"));
    EXPECT_EQ(one.isolation, std::nullopt);
    EXPECT_EQ(one.xcodeHead, std::nullopt);

    // Unlike "one", "two" sets a map number, a Swift version, MainActor isolation and an editor
    // header, so both the filled and the absent forms are checked.
    const Question& two = bank->questions.at(0);
    EXPECT_EQ(two.mapNumber, QStringLiteral("2.1"));
    EXPECT_EQ(two.level, Level::medium);
    EXPECT_EQ(two.swift, QStringLiteral("6"));
    EXPECT_EQ(two.isolation, QStringLiteral("MainActor"));
    EXPECT_EQ(two.xcodeHead, QStringLiteral("// Tavolin · Two\n"));

    // Sections and lessons, the LeetCode link in both directions, and the track.
    ASSERT_EQ(bank->sections.size(), 1);
    EXPECT_EQ(bank->sections.at(0).label, QStringLiteral("One pass"));
    EXPECT_EQ(bank->sections.at(0).lessons.size(), 2);
    // The link is recorded per question in leetcodeOf and as the set of linked questions.
    EXPECT_EQ(bank->leetcodeOf.value(QStringLiteral("two")), (Bank::LeetCodeTag{1, QStringLiteral("Medium")}));
    EXPECT_EQ(bank->leetcodeQuestions, QSet<QString>{QStringLiteral("two")});
    ASSERT_EQ(bank->tracks.size(), 1);
    EXPECT_EQ(bank->tracks.at(0).climb(), QStringList{QStringLiteral("one")});
}

// One way to break the course: edit or delete a single source file, and the message the tool must
// give.
struct Broken {
    const char* name;
    const char* file;     // the source changed, relative to the course folder
    const char* from;     // text replaced; empty: the file is removed
    const char* to;
    const char* message;  // what the tool says, the file's path first
};

// Each message begins with the path relative to the course folder; the test puts the copy's own
// path in front before comparing.
const Broken broken[] = {
    {"unknown_topic", "questions/one/meta.json", "\"scan-easy\"", "\"nowhere\"",
     "questions/one/meta.json: the topic \"nowhere\" is not on the map"},
    {"unknown_lesson", "questions/one/meta.json", "\"count\"", "\"nowhere\"",
     "questions/one/meta.json: the lesson \"nowhere\" is not in lessons.json"},
    {"duplicate_id", "questions/two/meta.json", "\"id\": \"two\"", "\"id\": \"one\"",
     "questions/two/meta.json: the id \"one\" is already the id of questions/one/meta.json"},
    {"step_is_no_question", "tracks.json", "\"steps\": [\"one\"]", "\"steps\": [\"three\"]",
     "tracks.json: tracks[0].lessons[0]: the step \"three\" is no question"},
    {"top_is_no_question", "tracks.json", "\"question\": \"two\"", "\"question\": \"three\"",
     "tracks.json: tracks[0]: the top \"three\" is no question"},
    {"link_to_no_question", "leetcode.json", "\"question\": \"two\"", "\"question\": \"three\"",
     "leetcode.json: sections[0].problems[0]: \"three\" is no question"},
    {"missing_starter", "questions/one/starter.swift", "", "", "questions/one/starter.swift: missing"},
    {"missing_checks", "questions/two/checks.swift", "", "", "questions/two/checks.swift: missing"},
    {"missing_map", "map.json", "", "", "map.json: missing"},
    {"no_third_level", "questions/one/meta.json", "\"easy\",", "\"hard\",",
     "questions/one/meta.json: \"difficulty\" must be \"easy\" or \"medium\""},
    {"not_json", "lessons.json", "{", "", "lessons.json: not JSON"},
};

// Failure output names the case by its name rather than dumping the struct.
void PrintTo(const Broken& fault, std::ostream* out)
{
    *out << fault.name;
}

class CourseBuildRefuses : public testing::TestWithParam<Broken> {};

// Each case works on a fresh copy. An empty from means the file is removed instead of edited. A
// bad source must exit with status 1, start its error with the faulty file's full path, and leave
// no out.json behind.
TEST_P(CourseBuildRefuses, NamingTheFileAndWritingNothing)
{
    const Broken& fault = GetParam();
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    const QString file = QString::fromUtf8(fault.file);
    if (*fault.from)
        course.replace(file, QString::fromUtf8(fault.from), QString::fromUtf8(fault.to));
    else
        course.remove(file);

    const QString out = course.file(QStringLiteral("out.json"));
    const ToolRun run = runTool({QStringLiteral("build"), course.path(), out});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(course.file(QString::fromUtf8(fault.message))))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// Each case is named from its name field, so a failing case shows which corruption it was.
INSTANTIATE_TEST_SUITE_P(Sources, CourseBuildRefuses, testing::ValuesIn(broken),
                         [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// Every command-line mistake exits with status 2 and prints one line naming the tool, the reason
// and a pointer to help, with nothing on standard output. This keeps command-line mistakes apart
// from bad sources, which exit with status 1.
TEST(CourseTool, AnswersAMistakenCommandLineInOneLine)
{
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{}, "no command"},
        {{"build"}, "wrong paths for build"},
        {{"publish", "course"}, "wrong paths for publish"},
        {{"grade", "x.json"}, "unknown command grade"},
        {{"verify", "course", "--runs", "0"}, "--runs takes a whole number from 1"},
        {{"build", "--fast", "course", "out.json"}, "Unknown option 'fast'."},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.reason;
        EXPECT_EQ(run.err, QStringLiteral("tavolin-course: ") + QString::fromUtf8(c.reason)
                               + QStringLiteral(" (see tavolin-course --help)\n"));
        EXPECT_TRUE(run.out.isEmpty()) << c.reason;
    }
}

} // namespace
