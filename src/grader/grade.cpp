#include "grade.h"

#include "build.h"

#include "bank/question.h"

#include <QMap>
#include <QRegularExpression>

#include <csignal>
#include <optional>

namespace {

// The error output without stack traces, which would push the runtime's own message out of
// the last lines: the Swift runtime's ("Current stack trace:" and the numbered frames after
// it) and, when the compiler ran the program in immediate mode, the compiler's own
// ("Stack dump:" and everything after it, printed as the process dies).
QStringList withoutStackTrace(const QString& errorOutput)
{
    static const QRegularExpression frame(QStringLiteral("^\\d+\\s+\\S.*\\s0x[0-9a-fA-F]+(\\s|$)"));
    QStringList kept;
    bool inTrace = false;
    for (const QString& piece : errorOutput.split(u'\n', Qt::SkipEmptyParts)) {
        if (piece == QStringLiteral("Stack dump:"))
            break;
        if (piece == QStringLiteral("Current stack trace:")) {
            inTrace = true;
            continue;
        }
        inTrace = inTrace && frame.match(piece).hasMatch();
        if (!inTrace)
            kept.append(piece);
    }
    return kept;
}

// What stopped a program that died of a signal without a word: the sandbox reports such a
// death as 128 + the signal. A failed runtime check of Swift's own (arithmetic overflow, for
// one) prints nothing and traps, and a stack overflow is a segmentation fault.
std::optional<QString> signalLine(int status)
{
    switch (status - 128) {
    case SIGILL:
        return QStringLiteral("Illegal instruction: a runtime check failed, such as an "
                              "arithmetic overflow");
    case SIGTRAP:
        return QStringLiteral("Trace trap: a runtime check failed, such as an arithmetic overflow");
    case SIGSEGV:
        return QStringLiteral("Segmentation fault: a bad memory access, such as recursion too "
                              "deep for the stack");
    case SIGBUS:
        return QStringLiteral("Bus error: a bad memory access");
    case SIGFPE:
        return QStringLiteral("Floating point exception");
    case SIGABRT:
        return QStringLiteral("Aborted");
    default:
        return std::nullopt;
    }
}

// The stop lines: the last three non-empty lines of the error output, each naming the status.
QStringList stopLines(const Run& run)
{
    QStringList pieces = withoutStackTrace(run.errorOutput);
    if (pieces.isEmpty()) {
        if (const std::optional<QString> line = signalLine(run.status))
            pieces.append(*line);
    }
    const QString prefix = QStringLiteral("stopped (exit %1): ").arg(run.status);
    QStringList lines;
    for (const QString& piece : pieces.mid(qMax<qsizetype>(0, pieces.size() - 3)))
        lines.append(prefix + piece);
    return lines;
}

} // namespace

Grade gradeOf(const Run& run)
{
    if (run.compileErrors)
        return {false, QStringLiteral("It does not compile."), *run.compileErrors};
    if (run.timedOut && run.outOfMemory)
        return {false, QStringLiteral("It used more memory than allowed, and was stopped."), run.lines};
    if (run.timedOut)
        return {false, QStringLiteral("It ran for more than 10 seconds, and was stopped."), run.lines};
    qsizetype failed = 0, passed = 0;
    for (const QString& line : run.lines) {
        failed += line.startsWith(u'✗');
        passed += line.startsWith(u'✓');
    }
    if (failed > 0) {
        QStringList details = run.lines;
        if (run.status != 0)
            details += stopLines(run);
        return {false, QStringLiteral("%1 of %2 checks failed.").arg(failed).arg(failed + passed),
                details};
    }
    if (run.status != 0)
        return {false, QStringLiteral("It stopped with an error before the checks finished."),
                run.lines + stopLines(run)};
    if (passed == 0)
        return {false, QStringLiteral("No check ran."), run.lines};
    if (passed == 1)
        return {true, QStringLiteral("The check passed."), run.lines};
    return {true, QStringLiteral("All %1 checks passed.").arg(passed), run.lines};
}

QString expectSwift()
{
    return QStringLiteral(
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
        "}");
}

QMap<QString, QString> submissionFiles(const QString& code, const Question& question)
{
    return {
        {QStringLiteral("Submission.swift"), code},
        {QStringLiteral("main.swift"), question.checks.value_or(QString())},
        {QStringLiteral("Expect.swift"), expectSwift()},
    };
}

Grade gradeChecks(const QString& code, const Question& question, const Grader& grader)
{
    return gradeOf(compileAndRun(submissionFiles(code, question),
                                 flags(question.isolation, question.swift), grader));
}

QStringList errors(const QString& output)
{
    static const QRegularExpression groupTag(QStringLiteral("\\s*\\[#\\w+\\]$"));
    const QString marker = QStringLiteral(": error: ");
    QStringList entries;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(marker);
        if (at < 0)
            continue;
        const QStringList location = line.left(at).split(u'/', Qt::SkipEmptyParts);
        const QStringList parts = location.isEmpty()
            ? QStringList() : location.last().split(u':', Qt::SkipEmptyParts);
        const QString file = parts.value(0);
        const QString number = parts.size() > 1 ? parts[1] : QStringLiteral("?");
        QString message = line.mid(at + marker.size());
        message.remove(groupTag);
        const QString entry = file == QStringLiteral("Submission.swift")
            ? QStringLiteral("line %1: %2").arg(number, message)
            : QStringLiteral("in the checks, line %1: %2").arg(number, message);
        if (!entries.contains(entry))
            entries.append(entry);
    }
    if (entries.isEmpty())
        return {output.trimmed()};
    return entries;
}

QStringList printedLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.startsWith(u'✓') || line.startsWith(u'✗'))
            return lines;
    }
    return lines.mid(0, 6);
}
