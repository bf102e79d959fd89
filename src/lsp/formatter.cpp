#include "formatter.h"

#include "toolchain-program.h"

#include "grader/grader.h"
#include "grader/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// swift-format's settings: the editor's indentation, and a line long enough to leave a
// learner's lines as they are.
const QByteArray configuration = R"({"version": 1, "indentation": {"spaces": 4}, "lineLength": 120})";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

Formatted refused(const QString& problem)
{
    return {std::nullopt, problem};
}

} // namespace

QString doesNotParse()
{
    return QStringLiteral("The code does not parse, so it was left as it is.");
}

QFuture<Formatted> format(const QString& code)
{
    return QtConcurrent::run(formatNow, code);
}

Formatted formatNow(const QString& code)
{
    QString failure;
    const std::optional<ToolchainProgram> formatter = toolchainProgram(QStringLiteral("swift-format"), failure);
    if (!formatter)
        return refused(QStringLiteral("The code could not be formatted: %1.").arg(failure));
    // QTemporaryDir makes its folder for the owner alone.
    const QTemporaryDir job(QDir::tempPath() + QStringLiteral("/tavolin-format-XXXXXX"));
    const QString folder = QFileInfo(job.path()).canonicalFilePath();
    const QString source = QDir(folder).filePath(QStringLiteral("Code.swift"));
    const QString settings = QDir(folder).filePath(QStringLiteral("swift-format.json"));
    if (!job.isValid() || !writeFile(source, code.toUtf8()) || !writeFile(settings, configuration))
        return refused(QStringLiteral("The code could not be formatted: its folder could not be written."));

    const Confined program {{formatter->path, QStringLiteral("format"), QStringLiteral("--configuration"),
                             settings, source},
                            {formatter->toolchain}};
    const std::optional<ShutIn> run = runShutIn(folder, program, Grader::defaultSandbox(), failure);
    if (!run)
        return refused(failure);
    if (run->result.status == 0)
        return {run->result.stdout, {}};
    // It names the place it could not parse: "Code.swift:2:5: error: expected ...".
    if (run->result.output.contains(QStringLiteral(": error: ")))
        return refused(doesNotParse());
    return refused(QStringLiteral("The code could not be formatted: swift-format stopped (exit %1).")
                       .arg(run->result.status));
}
