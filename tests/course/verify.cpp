// Verifying a course with the real compiler and sandbox: answers must pass and starters
// must fail, and so must the known-wrong solutions of a course folder, with the same verdict
// in every run; one line per question and a summary.

#include "tool.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// One verify case: an optional edit to the course-small fixture before it is built, the exit
// status the verify run must return, and report text it must contain.
struct Verified {
    const char* name;
    const char* file; // the source changed before building; empty: none
    const char* from;
    const char* to;
    int status;
    // Matched as one contiguous substring of the report, so a case may give just part of a line,
    // as "ok   one:" does.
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

// Makes gtest print a case by its name rather than its bytes.
void PrintTo(const Verified& given, std::ostream* out)
{
    *out << given.name;
}

class CourseVerify : public testing::TestWithParam<Verified> {};

TEST_P(CourseVerify, GradesAnswersAndStartersWithTheRealGrader)
{
    const Verified& given = GetParam();
    // A fresh copy for each case, so one case's edit never reaches another.
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    if (*given.file)
        course.replace(QString::fromUtf8(given.file), QString::fromUtf8(given.from), QString::fromUtf8(given.to));
    const QString built = course.file(QStringLiteral("course.json"));
    // Builds into the copy's own folder; the verify run below reads that built file.
    ASSERT_EQ(runTool({QStringLiteral("build"), course.path(), built}).status, 0);

    const ToolRun run = runTool({QStringLiteral("verify"), built});
    EXPECT_EQ(run.status, given.status) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(given.lines))) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseVerify, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Verified>& info) { return std::string(info.param.name); });

// A file written into the fixture course before it is verified.
struct Written {
    const char* file;
    const char* text;
};

// A verify case run on the course folder itself rather than on a built file.
struct FromFolder {
    const char* name;
    Written written;      // an empty file name: nothing
    // Unused slots are null: {} leaves all three null and {"one"} fills only the first.
    const char* after[3]; // arguments after the folder
    int status;
    const char* lines;
};

// The last case writes nothing because its file name is empty.
const FromFolder fromFolder[] = {
    {"a_known_wrong_solution_that_fails", {"questions/one/wrong/zero.swift", "func one() -> Int {\n    0\n}\n"}, {},
     0,
     "ok   one: answer: The check passed. starter: 1 of 1 checks failed. wrong: 1 of 1 fail.\n"
     "2 questions: 2 hold, 0 do not"},
    {"a_known_wrong_solution_that_passes", {"questions/one/wrong/same.swift", "func one() -> Int {\n    1\n}\n"},
     {}, 1,
     "FAIL one: answer: The check passed. starter: 1 of 1 checks failed. wrong: 0 of 1 fail.\n"
     "       wrong   | questions/one/wrong/same.swift passes: The check passed.\n"
     "2 questions: 1 hold, 1 do not"},
    // A coin: twenty runs all alike would be a one-in-half-a-million chance.
    {"a_verdict_that_differs_between_runs",
     {"questions/one/wrong/coin.swift", "func one() -> Int {\n    Int.random(in: 0...1)\n}\n"}, {"--runs", "20", "one"}, 1,
     "       wrong   | questions/one/wrong/coin.swift passes in "},
    {"an_answer_that_fails_in_some_runs",
     {"questions/one/answer.swift", "func one() -> Int {\n    Int.random(in: 0...1)\n}\n"}, {"--runs", "20", "one"}, 1,
     "runs, so its verdict differs between runs:\n"
     "       answer  | ✗ one: got 0, wanted 1\n"},
    {"one_question_named", {"questions/one/wrong/zero.swift", "func one() -> Int {\n    0\n}\n"}, {"one"}, 0,
     "ok   one: answer: The check passed. starter: 1 of 1 checks failed. wrong: 1 of 1 fail.\n"
     "1 question: 1 hold, 0 do not"},
    {"a_question_the_course_lacks", {"", ""}, {"three"}, 1, "no question \"three\""},
};

void PrintTo(const FromFolder& given, std::ostream* out)
{
    *out << given.name;
}

class CourseVerifyFolder : public testing::TestWithParam<FromFolder> {};

TEST_P(CourseVerifyFolder, GradesKnownWrongSolutionsAndEveryVerdictInEachRun)
{
    const FromFolder& given = GetParam();
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    if (*given.written.file) {
        const QString file = QString::fromUtf8(given.written.file);
        // write only opens the file, so folders such as wrong/ that the fixture may lack are made
        // first.
        QDir().mkpath(QFileInfo(course.file(file)).path());
        course.write(file, QString::fromUtf8(given.written.text));
    }
    QStringList arguments{QStringLiteral("verify"), course.path()};
    // Skips null and empty slots, so only the given extra arguments are passed.
    for (const char* argument : given.after)
        if (argument && *argument)
            arguments.append(QString::fromUtf8(argument));

    const ToolRun run = runTool(arguments);
    EXPECT_EQ(run.status, given.status) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(given.lines))) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseVerifyFolder, testing::ValuesIn(fromFolder),
                         [](const testing::TestParamInfo<FromFolder>& info) { return std::string(info.param.name); });

TEST(CourseVerify, RefusesAFolderThatDoesNotBuild)
{
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    // Without map.json the folder does not build, so verify must refuse it.
    course.remove(QStringLiteral("map.json"));
    const ToolRun run = runTool({QStringLiteral("verify"), course.path()});
    EXPECT_EQ(run.status, 1);
    // file() only joins the root and the text, so this expects the full path of map.json followed
    // by ": missing".
    EXPECT_EQ(run.out, course.file(QStringLiteral("map.json: missing\n")));
}

TEST(CourseVerify, RefusesAFileThatIsNoQuestionsFile)
{
    const CourseCopy course(fixture(QStringLiteral("course-small")));
    // Passes map.json, a file of the course that is not a built questions file.
    const ToolRun run = runTool({QStringLiteral("verify"), course.file(QStringLiteral("map.json"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.startsWith(course.file(QStringLiteral("map.json: not a questions file: "))))
        << run.out.toStdString();
}

} // namespace
