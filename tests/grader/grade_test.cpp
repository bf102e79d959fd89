/*
 * Tests the grader, which compiles a submission together with a question's checks using a Swift
 * compiler, runs it, and turns what it prints into a Grade. A Grade holds whether it passed, a
 * summary and detail lines. Helpers are first checked on fixed input: the expect text, errors
 * drawn from compiler output, printedLines and flags. Real compiles and runs, two at a time, then
 * cover every outcome, crashes, the job folder's mode, a missing compiler and an unreadable
 * sandbox profile.
 */
#include "grader/build.h"
#include "grader/grade.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// The expect text is fixed. Its byte size, newline count, lack of a final newline and opening
// words are all pinned, so any change to it shows here.
TEST(Grade, ExpectFileIsTheFixedText)
{
    const QByteArray bytes = expectSwift().toUtf8();
    EXPECT_EQ(bytes.size(), 447);
    EXPECT_EQ(bytes.count('\n'), 12);
    EXPECT_FALSE(bytes.endsWith('\n'));
    EXPECT_TRUE(bytes.startsWith("/// Prints \xE2\x9C\x93 or \xE2\x9C\x97 with what was checked \xE2\x80\x94"));
}

// An error in Submission.swift keeps its line number and loses the bracketed tag, while an error
// in any other file is marked as in the checks. Warnings and notes are dropped, and a repeated
// error shows once. An error with no line number shows line ?, and one that names no file is
// dropped. When nothing matches, the trimmed output is shown whole.
TEST(Grade, CompilerOutputBecomesShortMessages)
{
    const struct {
        const char* name;
        QString output;
        QStringList wanted;
    } cases[] = {
        {"submission error, tag removed",
         "/tmp/tavolin-A/Submission.swift:12:5: error: cannot find 'x' in scope [#MissingThing]\n",
         {"line 12: cannot find 'x' in scope"}},
        {"checks error", "/tmp/j/main.swift:3:1: error: extraneous '}'\n",
         {"in the checks, line 3: extraneous '}'"}},
        {"warnings and notes skipped, duplicate once",
         "S/Submission.swift:1:5: warning: unused\nS/Submission.swift:2:1: error: bad\n"
         "S/Submission.swift:2:1: note: here\nS/Submission.swift:2:1: error: bad\n",
         {"line 2: bad"}},
        {"no line number", "error: link failed\nSubmission.swift: error: odd\n",
         {"line ?: odd"}},
        {"nothing recognisable is shown whole", "\n  The program could not be started: gone\n ",
         {"The program could not be started: gone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errors(c.output), c.wanted);
    }
}

// Eight check lines marked ✓ or ✗ are kept whole. Nine message lines are cut to the first six, and
// three pass through untouched.
TEST(Grade, PrintedLinesAreEveryCheckOrTheFirstSix)
{
    QStringList checks;
    for (int i = 1; i <= 7; ++i)
        checks << QStringLiteral("✓ check %1").arg(i);
    checks << QStringLiteral("✗ check 8: got 0, wanted 1");
    QStringList messages;
    for (int i = 1; i <= 9; ++i)
        messages << QStringLiteral("line %1: cannot find 'x' in scope").arg(i);
    EXPECT_EQ(printedLines(checks), checks);
    EXPECT_EQ(printedLines(messages), messages.mid(0, 6));
    EXPECT_EQ(printedLines(messages.mid(0, 3)), messages.mid(0, 3));
}

// With no mode given, Swift 6 is used, and a mode of 5 replaces the version. MainActor isolation
// adds the isolated flags after the version. Under mode 5 the five list follows as well.
TEST(Grade, FlagsFollowLanguageModeAndIsolation)
{
    const QString up = "-enable-upcoming-feature";
    const QStringList six {"-swift-version", "6"};
    const QStringList isolated {"-default-isolation=MainActor", up, "NonisolatedNonsendingByDefault",
                                up, "InferIsolatedConformances"};
    const QStringList five {up, "DisableOutwardActorInference", up, "GlobalActorIsolatedTypesUsability",
                            up, "InferSendableFromCaptures"};
    EXPECT_EQ(flags(std::nullopt, std::nullopt), six);
    EXPECT_EQ(flags(std::nullopt, QString("5")), (QStringList {"-swift-version", "5"}));
    EXPECT_EQ(flags(QString("MainActor"), std::nullopt), six + isolated);
    EXPECT_EQ(flags(QString("MainActor"), QString("6")), six + isolated);
    EXPECT_EQ(flags(QString("MainActor"), QString("5")),
              QStringList({"-swift-version", "5"}) + isolated + five);
}

// One real compile and run per row, two at a time, which also proves that grading is safe
// from several threads at once.
struct Row {
    const char* name;
    QString code;
    Question question;
    Grade wanted;
};

// Fills %1 in pattern with 1 through count, giving the wanted details for long runs.
QStringList numbered(const QString& pattern, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << pattern.arg(i);
    return lines;
}

// Each row is compiled and run for real and must give exactly the wanted passed flag, summary and
// details.
TEST(Grade, EveryOutcomeFromRealSwift)
{
    const QString add = "func add(_ a: Int, _ b: Int) -> Int { a + b }\n";
    const QString stderrLines =
        "import Glibc\nfunc fail() {\n    for l in [\"a\", \"b\", \"c\", \"d\"] { _ = (l + \"\\n\").withCString { write(2, $0, strlen($0)) } }\n"
        "    exit(1)\n}\n";
    // A ✗ that does not begin a line does not fail a check. When every check ran before an exit,
    // the summary counts the failures. When checks were left unrun, it says the run stopped with
    // an error. Only the last three of the four standard-error lines are expected. Blank lines are
    // not counted, and 300 checks are cut to 200.
    const QList<Row> rows = {
        {"all pass", add,
         questionWith("expect(add(1, 2), equals: 3, \"one and two\")\nexpect(add(-1, 1) == 0, \"opposites\")"),
         {true, "All 2 checks passed.", {"✓ one and two", "✓ opposites"}}},
        {"one check", add, questionWith("expect(add(2, 2) == 4, \"two and two\")"),
         {true, "The check passed.", {"✓ two and two"}}},
        {"a mark only at the end does not count", add,
         questionWith("expect(true, \"first\")\nprint(\"ends with ✗\")"),
         {true, "The check passed.", {"✓ first", "ends with ✗"}}},
        {"failed checks", "func largest(_ a: [Int]) -> Int { a.max() ?? 0 }\n",
         questionWith("expect(largest([1, 5, 2]) == 5, \"the largest is in the middle\")\n"
                      "expect(largest([-2, -3]) * 0, equals: -2, \"every number is below zero\")"),
         {false, "1 of 2 checks failed.",
          {"✓ the largest is in the middle", "✗ every number is below zero: got 0, wanted -2"}}},
        {"failed check then exit 1", stderrLines,
         questionWith("expect(false, \"never\")\nfail()"),
         {false, "1 of 1 checks failed.",
          {"✗ never", "stopped (exit 1): b", "stopped (exit 1): c", "stopped (exit 1): d"}}},
        {"exit 1 after two checks", stderrLines,
         questionWith("expect(true, \"one\")\nexpect(true, \"two\")\nfail()\nexpect(true, \"three\")"),
         {false, "It stopped with an error before the checks finished.",
          {"✓ one", "✓ two", "stopped (exit 1): b", "stopped (exit 1): c", "stopped (exit 1): d"}}},
        {"no check", add, questionWith(std::nullopt), {false, "No check ran.", {}}},
        {"submission does not compile", "func add(_ a: Int) -> Int {\n    a + x\n}\n",
         questionWith("expect(add(1) == 1, \"one\")"),
         {false, "It does not compile.", {"line 2: cannot find 'x' in scope"}}},
        {"checks do not compile", add, questionWith("expect(true, \"ok\")\n\nlet y = add(1, z)"),
         {false, "It does not compile.", {"in the checks, line 3: cannot find 'z' in scope"}}},
        {"300 lines, 200 kept, blanks not counted", add,
         questionWith("for i in 1...300 { print(\"\"); expect(i > 0, \"line \\(i)\") }"),
         {true, "All 200 checks passed.", numbered("✓ line %1", 200)}},
        {"mode 5 with isolation builds", "final class Counter { var total = 0\n func bump() { total += 1 } }\n",
         questionWith("let c = Counter()\nc.bump()\nexpect(c.total, equals: 1, \"bumped\")", "MainActor", "5"),
         {true, "The check passed.", {"✓ bumped"}}},
        {"Swift Testing imports and runs",
         "import Testing\n@Test func adds() { #expect(1 + 1 == 2) }\nfunc twice(_ x: Int) -> Int { x * 2 }\n",
         questionWith("expect(twice(2), equals: 4, \"twice\")"),
         {true, "The check passed.", {"✓ twice"}}},
        {"XCTest imports and runs",
         "import XCTest\nfinal class Probe: XCTestCase { func testOne() { XCTAssertEqual(1, 1) } }\n"
         "func check() -> Bool { XCTAssertEqual(2, 2); return true }\n",
         questionWith("expect(check(), \"xctest\")"),
         {true, "The check passed.", {"✓ xctest"}}},
    };
    // Every job folder made by these runs must be gone once they finish.
    const QStringList before = jobFolders();
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    // blockingMapped keeps the order of its input, so grades[i] answers rows[i].
    const QList<Grade> grades = QtConcurrent::blockingMapped(&pool, rows, [](const Row& row) {
        return gradeChecks(row.code, row.question);
    });
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(grades[i].passed, rows[i].wanted.passed);
        EXPECT_EQ(grades[i].summary, rows[i].wanted.summary);
        EXPECT_EQ(grades[i].details, rows[i].wanted.details) << grades[i].details.join("\n").toStdString();
    }
    EXPECT_EQ(jobFolders(), before);
}

// A crash shows the lines printed before it, then the runtime's own message (or, for a
// silent trap or fault, what the signal means) instead of the frames of a stack trace.
TEST(Grade, ACrashShowsTheRuntimesMessageAfterTheLinesPrintedBeforeIt)
{
    struct Crash {
        const char* name;
        QString code; // defines crash(), which prints "about to crash" first
        // The exit status the stopped line must show for this crash.
        int status;
        QString message;
    };
    const QList<Crash> crashes = {
        {"index out of range", "func crash() { let a: [Int] = []; print(\"about to crash\"); _ = a[3] }\n",
         132, "Fatal error: Index out of range"},
        {"nil unwrapped", "func crash() { let d: [String: Int] = [:]; print(\"about to crash\"); _ = d[\"k\"]! }\n",
         132, "Fatal error: Unexpectedly found nil while unwrapping an Optional value"},
        {"arithmetic overflow",
         "func add(_ a: Int, _ b: Int) -> Int { a + b }\nfunc crash() { print(\"about to crash\"); _ = add(Int.max, 1) }\n",
         132, "Illegal instruction: a runtime check failed, such as an arithmetic overflow"},
        {"division by zero",
         "func divide(_ a: Int, _ b: Int) -> Int { a / b }\nfunc crash() { print(\"about to crash\"); _ = divide(1, 0) }\n",
         132, "Fatal error: Division by zero"},
        {"failed precondition",
         "func crash() { print(\"about to crash\"); precondition(CommandLine.arguments.isEmpty, \"no arguments\") }\n",
         132, "Precondition failed: no arguments"},
        {"recursion too deep",
         "func depth(_ n: Int) -> Int { n == 0 ? 0 : 1 + depth(n - 1) }\n"
         "func crash() { print(\"about to crash\"); _ = depth(100_000_000) }\n",
         139, "Segmentation fault: a bad memory access, such as recursion too deep for the stack"},
    };
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    const QList<Grade> grades = QtConcurrent::blockingMapped(&pool, crashes, [](const Crash& crash) {
        // Each crash sits between two checks, so the details hold the first check, the line
        // printed, then the stopped line, and never the second check.
        return gradeChecks(crash.code, questionWith("expect(true, \"before\")\ncrash()\nexpect(true, \"after\")"));
    });
    for (qsizetype i = 0; i < grades.size(); ++i) {
        SCOPED_TRACE(crashes[i].name);
        const Grade& grade = grades[i];
        EXPECT_FALSE(grade.passed);
        EXPECT_EQ(grade.summary, "It stopped with an error before the checks finished.");
        // Exactly three details: none of the frames of a stack trace may get through.
        ASSERT_EQ(grade.details.size(), 3) << grade.details.join("\n").toStdString();
        EXPECT_EQ(grade.details.mid(0, 2), (QStringList {"✓ before", "about to crash"}));
        // The stopped line must start with this crash's status and end with the runtime's message.
        EXPECT_TRUE(grade.details[2].startsWith(QStringLiteral("stopped (exit %1): ").arg(crashes[i].status)))
            << grade.details[2].toStdString();
        EXPECT_TRUE(grade.details[2].endsWith(crashes[i].message)) << grade.details[2].toStdString();
    }
}

// The submission reports its working folder's mode and name. The mode must be 700, and the name
// must be tavolin- followed by an upper-case UUID.
TEST(Grade, TheJobFolderIsPrivateWhileItHoldsTheCode)
{
    const Grade grade = gradeChecks(
        "import Glibc\n"
        "func folderMode() -> String { var s = stat(); stat(\".\", &s); return String(s.st_mode & 0o777, radix: 8) }\n"
        "func folderName() -> String { String(String(cString: getcwd(nil, 0)).split(separator: \"/\").last!) }\n",
        questionWith("expect(folderMode(), equals: \"700\", \"only we can read it\")\n"
                     "print(folderName())"));
    // Two details: the one check, then the name printed after it.
    ASSERT_EQ(grade.details.size(), 2) << grade.details.join("\n").toStdString();
    EXPECT_EQ(grade.details[0], "✓ only we can read it");
    EXPECT_TRUE(QRegularExpression("^tavolin-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")
                    .match(grade.details[1]).hasMatch()) << grade.details[1].toStdString();
}

TEST(Grade, NoCompilerIsAGradeThatSaysHowToNameOne)
{
    // TAVOLIN_SWIFTC names the compiler, and here it points at a path that does not exist. It is
    // unset straight after, so later tests find the real compiler.
    qputenv("TAVOLIN_SWIFTC", "/nonexistent/swiftc");
    const Grade grade = gradeChecks("", questionWith("expect(true, \"x\")"));
    qunsetenv("TAVOLIN_SWIFTC");
    EXPECT_FALSE(grade.passed);
    EXPECT_EQ(grade.summary, "It does not compile.");
    ASSERT_EQ(grade.details.size(), 1);
    // The one detail says no compiler was found and names the variable to set.
    EXPECT_TRUE(grade.details[0].startsWith("No Swift compiler was found"));
    EXPECT_TRUE(grade.details[0].contains("TAVOLIN_SWIFTC"));
}

TEST(Grade, AnUnreadableProfileIsAGradeThatSaysSo)
{
    // A Grader given a profile path that does not exist cannot run the program. The run reports
    // exit -1, with the path in the message.
    const Grade grade = gradeChecks("", questionWith("expect(true, \"x\")"), Grader {"/nonexistent.sb"});
    EXPECT_FALSE(grade.passed);
    EXPECT_EQ(grade.summary, "It stopped with an error before the checks finished.");
    EXPECT_EQ(grade.details, QStringList {"stopped (exit -1): The program could not be run: the sandbox "
                                          "profile /nonexistent.sb could not be read."});
}

} // namespace
