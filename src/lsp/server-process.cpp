#include "server-process.h"

#include "toolchain-program.h"

#include "base/verify.h"
#include "grader/sandbox.h"

#include <QJsonDocument>
#include <QProcess>
#include <QThreadPool>

#include <mutex>

// Resources of a static library register only when asked to, outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(tavolin_lsp_resources);
}

std::variant<ServerProcess::Launch, QString> ServerProcess::prepare(const QString& folder)
{
    static std::once_flag once;
    std::call_once(once, registerResources);
    QString failure;
    const std::optional<ToolchainProgram> server = toolchainProgram(QStringLiteral("sourcekit-lsp"), failure);
    if (!server)
        return failure;
    const std::optional<QString> bwrap = bubblewrap();
    if (!bwrap)
        return QStringLiteral("the sandbox bubblewrap (bwrap) was not found");
    const std::optional<QStringList> arguments = sandboxArguments(
        QStringLiteral(":/tavolin/language-server.sb"),
        {{QStringLiteral("JOB"), {folder}}, {QStringLiteral("BINARY"), {server->path}},
         {QStringLiteral("RUNTIME"), {server->toolchain}}});
    VERIFY(arguments); // the profile is built in
    auto cage = std::make_shared<Cage>();
    return Launch {QStringList {QStringLiteral("/bin/sh"), QStringLiteral("-c"), serverShellLine(*cage), *bwrap}
                       + *arguments,
                   cage, server->toolchain + QStringLiteral("/bin/swiftc")};
}

ServerProcess::ServerProcess(const Launch& launch, QObject* parent)
    : QObject(parent), process(new QProcess(this)), command(launch.command), cage(launch.cage)
{
    process->setObjectName(QStringLiteral("language-server"));
    // Its log is of no use to the learner, and an unread pipe would stop it once full.
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &ServerProcess::readOutput);
    connect(process, &QProcess::finished, this, &ServerProcess::ended);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit ended();
    });
}

void ServerProcess::start()
{
    process->start(command.first(), command.mid(1));
}

ServerProcess::~ServerProcess()
{
    // Killing takes the sandbox down with it (it dies with its parent); what the cage still
    // holds it kills as it goes, which may wait on the kernel: on a worker.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
    }
    QThreadPool::globalInstance()->start([cage = std::move(cage)]() mutable { cage.reset(); });
}

void ServerProcess::send(const QJsonObject& message)
{
    process->write(framed(message));
}

void ServerProcess::kill()
{
    process->kill();
}

void ServerProcess::dismiss()
{
    disconnect();
    if (process->state() == QProcess::NotRunning) {
        deleteLater();
        return;
    }
    connect(process, &QProcess::finished, this, &QObject::deleteLater);
    process->kill();
}

void ServerProcess::readOutput()
{
    reader.append(process->readAllStandardOutput());
    while (const std::optional<QByteArray> body = reader.next()) {
        const QJsonDocument document = QJsonDocument::fromJson(*body);
        if (document.isObject())
            emit received(document.object());
    }
    // A stream that cannot be read on cannot be trusted either: start afresh.
    if (reader.broken())
        kill();
}
