// Verifying a questions file with the real compiler and sandbox: answers must pass and
// starters must fail, one line per question and a summary.

#include "tool.h"

#include <gtest/gtest.h>

namespace {

struct Verified {
    const char* name;
    const char* file; // the source changed before building; empty: none
    const char* from;
    const char* to;
    int status;
    const char* lines; // lines the report must hold, one after another
};

const Verified cases[] = {
    {"every_question_holds", "", "", "", 0,
     "ok   two: answer: All 2 checks passed. starter: 2 of 2 checks failed.\n"
     "ok   one: answer: The check passed. starter: 1 of 1 checks failed.\n"
     "2 questions: 2 hold, 0 do not"},
    {"a_starter_that_passes", "questions/one/starter.swift", "0", "1", 1,
     "ok   two: answer: All 2 checks passed. starter: 2 of 2 checks failed.\n"
     "FAIL one: answer: The check passed. starter: The check passed.\n"
     "       starter | passes, but a starter must leave work to do\n"
     "2 questions: 1 hold, 1 do not"},
    {"an_answer_that_does_not_compile", "questions/two/answer.swift", "    2", "    twoo", 1,
     "FAIL two: answer: It does not compile. starter: 2 of 2 checks failed.\n"
     "       answer  | line 2: cannot find 'twoo' in scope\n"
     "ok   one:"},
    {"an_answer_that_fails_a_check", "questions/two/answer.swift", "2", "3", 1,
     "FAIL two: answer: 1 of 2 checks failed. starter: 2 of 2 checks failed.\n"
     "       answer  | ✗ two: got 3, wanted 2\n"
     "       answer  | ✓ two is above one\n"},
};

void PrintTo(const Verified& given, std::ostream* out)
{
    *out << given.name;
}

class CourseVerify : public testing::TestWithParam<Verified> {};

TEST_P(CourseVerify, GradesAnswersAndStartersWithTheRealGrader)
{
    const Verified& given = GetParam();
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    if (*given.file)
        course.replace(QString::fromUtf8(given.file), QString::fromUtf8(given.from), QString::fromUtf8(given.to));
    const QString built = course.file(QStringLiteral("course.json"));
    ASSERT_EQ(runTool({QStringLiteral("build"), course.path(), built}).status, 0);

    const ToolRun run = runTool({QStringLiteral("verify"), built});
    EXPECT_EQ(run.status, given.status) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(given.lines))) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseVerify, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Verified>& info) { return std::string(info.param.name); });

TEST(CourseVerify, RefusesAFileThatIsNoQuestionsFile)
{
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    const ToolRun run = runTool({QStringLiteral("verify"), course.file(QStringLiteral("map.json"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.startsWith(course.file(QStringLiteral("map.json: not a questions file: "))))
        << run.out.toStdString();
}

} // namespace
