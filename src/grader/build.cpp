#include "build.h"

#include "command.h"
#include "grade.h"
#include "immediate.h"
#include "sandbox.h"
#include "toolchain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace {

const QString compiledName = QStringLiteral("submission");
constexpr int compileLimit = 120; // compiling
constexpr qsizetype keptLines = 200;

Run notBuilt(const QStringList& messages)
{
    Run run;
    run.compileErrors = messages;
    return run;
}

Run stoppedBeforeStart(const QString& message)
{
    Run run;
    run.status = -1;
    run.errorOutput = message;
    return run;
}

// Makes the folder, and any missing parents, readable by us alone: it holds the learner's
// code, and a name that is already taken is never reused. The error's description, or
// nothing when it worked.
std::optional<QString> makePrivateFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFileInfo(path).path().toStdString()), error);
    if (error)
        return QString::fromStdString(error.message());
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == -1)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

// Writes one file atomically, under a name of its own first, then renamed; the error's
// description, or nothing when it worked. Not flushed to the disk: the file lives for one
// grade, and the flushes made writing and removing the job folder cost some 35 ms.
std::optional<QString> write(const QString& path, const QString& text)
{
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text.toUtf8()) == -1
        || !file.flush())
        return file.errorString();
    file.close();
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == -1)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

QStringList nonEmptyLines(const QString& text, qsizetype most)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (lines.size() == most)
            break;
        lines.append(line);
    }
    return lines;
}

// What the program did, shut in.
Run ranShutIn(const ShutIn& shutIn)
{
    const Command::Result& result = shutIn.result;
    Run run;
    run.status = result.status;
    run.errorOutput = result.output.mid(result.stdout.size());
    run.lines = nonEmptyLines(result.stdout, keptLines);
    // Killed at the CPU limit (SIGXCPU, or SIGKILL when the soft and hard limits are one)
    // or by the memory cap, as the sandbox reports them: 128 + the signal.
    run.timedOut = result.timedOut || result.status == 152 || result.status == 137;
    run.outOfMemory = shutIn.killedForMemory;
    return run;
}

// Compiles the sources in the job folder into a program and runs it shut in.
Run compileThenRun(const QString& job, const QMap<QString, QString>& files,
                   const QStringList& flags, const QString& swiftc, const Grader& grader)
{
    QStringList compile {swiftc};
    compile << flags << testingFlags(files, QStringLiteral("linux"), true) << speedFlags()
            << QStringLiteral("-o") << compiledName << files.keys(); // keys come sorted
    const Command::Result compiled = Command::run(compile, job, compileLimit);
    if (compiled.status != 0)
        return notBuilt(errors(compiled.output));

    const Confined program {{QDir(job).filePath(compiledName)},
                            targetInfo(swiftc).value_or(TargetInfo()).runtimeLibraryPaths};
    QString failure;
    const std::optional<ShutIn> shutIn = runShutIn(job, program, grader.sandbox, failure);
    return shutIn ? ranShutIn(*shutIn) : stoppedBeforeStart(failure);
}

} // namespace

QStringList flags(const std::optional<QString>& isolation, const std::optional<QString>& swift)
{
    const QString mode = swift.value_or(QStringLiteral("6"));
    QStringList arguments {QStringLiteral("-swift-version"), mode};
    if (!isolation)
        return arguments;
    const QString upcoming = QStringLiteral("-enable-upcoming-feature");
    arguments << QStringLiteral("-default-isolation=") + *isolation
              << upcoming << QStringLiteral("NonisolatedNonsendingByDefault")
              << upcoming << QStringLiteral("InferIsolatedConformances");
    if (mode == QStringLiteral("5"))
        arguments << upcoming << QStringLiteral("DisableOutwardActorInference")
                  << upcoming << QStringLiteral("GlobalActorIsolatedTypesUsability")
                  << upcoming << QStringLiteral("InferSendableFromCaptures");
    return arguments;
}

QStringList speedFlags()
{
    // One frontend job for the whole module: about a third less time than the driver's
    // default of one job per file, with the same unoptimised code and no debug info.
    return {QStringLiteral("-wmo")};
}

Run compileAndRun(const QMap<QString, QString>& files, const QStringList& flags,
                  const Grader& grader)
{
    const QString made = QDir(QDir::tempPath()).filePath(
        QStringLiteral("tavolin-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (const auto failed = makePrivateFolder(made))
        return notBuilt({QStringLiteral("Could not make the job folder: ") + *failed});
    const QString resolved = QFileInfo(made).canonicalFilePath();
    const QString job = resolved.isEmpty() ? made : resolved;
    const auto removeJob = [&job] { QDir(job).removeRecursively(); };

    for (auto it = files.begin(); it != files.end(); ++it) {
        if (const auto failed = write(QDir(job).filePath(it.key()), it.value())) {
            removeJob();
            return notBuilt({QStringLiteral("Could not write the job folder: ") + *failed});
        }
    }

    const std::optional<QString> swiftc = swiftCompiler();
    if (!swiftc) {
        removeJob();
        return notBuilt({missingCompilerMessage()});
    }
    // Immediate mode first: no link step. Where it cannot tell, the program is compiled.
    const std::optional<ImmediateRun> immediate = runImmediately(job, files, flags, *swiftc, grader.sandbox);
    Run run = !immediate                ? compileThenRun(job, files, flags, *swiftc, grader)
              : immediate->compileErrors ? notBuilt(*immediate->compileErrors)
                                         : ranShutIn(immediate->shutIn);
    removeJob();
    return run;
}
