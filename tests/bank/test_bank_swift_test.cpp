// The test bank's Swift is real: each answer passes its checks and each starter fails them,
// built by the real compiler the way a submission is (Submission.swift, main.swift, Expect.swift).

#include "fixture.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Written as Expect.swift in every job. run() counts output lines that start with "✓ " or "✗ ", so
// these print formats must keep those exact prefixes.
const char* const expectSwift =
    "/// Prints ✓ or ✗ with what was checked — and, when it fails, what each side was.\n"
    "func expect<T: Equatable>(_ value: T, equals wanted: T, _ what: String) {\n"
    "    if value == wanted {\n"
    "        print(\"✓ \\(what)\")\n"
    "    } else {\n"
    "        print(\"✗ \\(what): got \\(value), wanted \\(wanted)\")\n"
    "    }\n"
    "}\n"
    "\n"
    "/// Prints ✓ or ✗ with what was checked.\n"
    "func expect(_ condition: Bool, _ what: String) {\n"
    "    print(condition ? \"✓ \\(what)\" : \"✗ \\(what)\")\n"
    "}";

// Fails when the file cannot be opened or the write returns -1.
bool write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The Swift version defaults to "6". Only a question with an isolation setting gets the
// default-isolation flag and the two upcoming features.
QStringList flagsOf(const Question& question)
{
    QStringList flags{"-swift-version", question.swift.value_or(QStringLiteral("6"))};
    if (question.isolation)
        flags << "-default-isolation=" + *question.isolation << "-enable-upcoming-feature"
              << "NonisolatedNonsendingByDefault" << "-enable-upcoming-feature" << "InferIsolatedConformances";
    return flags;
}

// held counts lines starting with "✓ " and failed counts lines starting with "✗ ".
struct Outcome {
    QString failure; // empty when it built and ran
    int held = 0;
    int failed = 0;
};

// Builds in a temporary folder that is removed when job goes out of scope. A question without
// checks gets an empty main.swift. The build may take up to 300 s. A build that times out or exits
// nonzero reports at most 600 bytes of its error output. The program gets 10 s; past that the
// outcome is "does not finish" and no marks are counted.
Outcome run(const QString& swiftc, const Question& question, const QString& code)
{
    QTemporaryDir job;
    if (!write(job.filePath("Expect.swift"), QString::fromUtf8(expectSwift))
        || !write(job.filePath("Submission.swift"), code) || !write(job.filePath("main.swift"), question.checks.value_or(QString())))
        return {"cannot write the job folder"};
    QProcess build;
    build.setWorkingDirectory(job.path());
    build.start(swiftc, flagsOf(question) << "-o" << "submission" << "Expect.swift" << "Submission.swift" << "main.swift");
    if (!build.waitForFinished(300'000) || build.exitCode() != 0)
        return {"does not compile: " + QString::fromUtf8(build.readAllStandardError().left(600))};
    QProcess program;
    program.start(job.filePath("submission"), {});
    if (!program.waitForFinished(10'000))
        return {"does not finish"};
    Outcome outcome;
    for (const QString& line : QString::fromUtf8(program.readAllStandardOutput()).split('\n')) {
        outcome.held += line.startsWith(QString::fromUtf8("✓ "));
        outcome.failed += line.startsWith(QString::fromUtf8("✗ "));
    }
    return outcome;
}

// Skipped when swiftc is not on PATH. An answer must build, run and show at least one ✓ and no ✗.
// A starter must also build and run, but fail at least one check, so starters stay compilable.
TEST(TestBankSwift, AnswersPassAndStartersFail)
{
    const QString swiftc = QStandardPaths::findExecutable(QStringLiteral("swiftc"));
    if (swiftc.isEmpty())
        GTEST_SKIP() << "no Swift compiler on PATH";
    const Bank bank = fixtureBank(QStringLiteral("bank.json"));
    for (const Question& question : bank.questions) {
        const Outcome answer = run(swiftc, question, question.answer);
        EXPECT_EQ(answer.failure, "") << question.id.toStdString() << " answer";
        EXPECT_TRUE(answer.held > 0 && answer.failed == 0) << question.id.toStdString() << " answer";
        const Outcome starter = run(swiftc, question, question.starter);
        EXPECT_EQ(starter.failure, "") << question.id.toStdString() << " starter";
        EXPECT_GT(starter.failed, 0) << question.id.toStdString() << " starter";
    }
}

} // namespace
