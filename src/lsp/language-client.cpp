#include "language-client.h"

#include "checks-note.h"
#include "protocol.h"
#include "workspace.h"

#include "base/verify.h"
#include "bank/question.h"
#include "grader/build.h"
#include "grader/grade.h"
#include "grader/toolchain.h"

#include <QJsonArray>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString codeFile = QStringLiteral("Submission.swift");
const QString checksFile = QStringLiteral("main.swift");

// How long a server asked to shut down may take before it is killed.
constexpr std::chrono::milliseconds shutdownGrace {2000};

QString method(const QJsonObject& message)
{
    return message.value(QStringLiteral("method")).toString();
}

} // namespace

LanguageClient::LanguageClient(QObject* parent) : LanguageClient(Settings(), parent) {}

LanguageClient::LanguageClient(Settings settings, QObject* parent)
    : QObject(parent), settings(settings), watchdog(new QTimer(this))
{
    watchdog->setSingleShot(true);
    watchdog->setInterval(settings.hangLimit);
    connect(watchdog, &QTimer::timeout, this, &LanguageClient::hung);
}

LanguageClient::~LanguageClient()
{
    // The server goes before its folder.
    delete server;
}

void LanguageClient::open(const Question& question, const QString& text)
{
    sources = submissionFiles(text, question);
    flags = ::flags(question.isolation, question.swift);
    ++codeVersion;
    if (!note.isEmpty()) {
        note.clear();
        emit checksNoteChanged(note);
    }
    if (state != State::running)
        return;
    if (!writeWorkspace())
        return;
    tell(QStringLiteral("textDocument/didChange"),
         changedDocument(workspace->uri(checksFile), ++checksVersion, sources[checksFile]));
    tell(QStringLiteral("textDocument/didChange"), changedDocument(workspace->uri(codeFile), codeVersion, text));
    diagnose();
}

void LanguageClient::edit(const QString& text)
{
    sources[codeFile] = text;
    ++codeVersion;
    if (state != State::running)
        return;
    tell(QStringLiteral("textDocument/didChange"), changedDocument(workspace->uri(codeFile), codeVersion, text));
    diagnose();
}

void LanguageClient::complete(int line, int column)
{
    if (state != State::running)
        return;
    cancel(Pending::Kind::completion);
    ask(QStringLiteral("textDocument/completion"), aboutPlace(workspace->uri(codeFile), line, column),
        {Pending::Kind::completion, codeVersion, line, column});
}

void LanguageClient::start()
{
    if (state == State::stopped)
        launch();
}

void LanguageClient::stop()
{
    switch (state) {
    case State::off:
        off.clear();
        emit offChanged(off);
        [[fallthrough]];
    case State::stopped:
    case State::preparing:
        ++preparation;
        starts.clear();
        state = State::stopped;
        return;
    case State::initializing:
    case State::running:
        state = State::stopping;
        starts.clear();
        pending.clear();
        ask(QStringLiteral("shutdown"), {}, {Pending::Kind::shutdown});
        QTimer::singleShot(shutdownGrace, server, &ServerProcess::kill);
        return;
    case State::stopping:
        return;
    }
    Q_UNREACHABLE();
}

// Finding the server and making its cage may wait on the compiler and the kernel: on a
// worker, never on this thread.
void LanguageClient::launch()
{
    state = State::preparing;
    starts.append(std::chrono::steady_clock::now());
    if (!workspace)
        workspace = std::make_unique<Workspace>();
    if (!workspace->isValid()) {
        turnOff(QStringLiteral("its private folder could not be made"));
        return;
    }
    const int ticket = ++preparation;
    QtConcurrent::run([folder = workspace->path()] {
        testKit(QStringLiteral("linux")); // asked once here, so the flags never wait for it
        return ServerProcess::prepare(folder);
    }).then(this, [this, ticket](const std::variant<ServerProcess::Launch, QString>& prepared) {
        if (ticket != preparation || state != State::preparing)
            return;
        if (const QString* failure = std::get_if<QString>(&prepared))
            turnOff(*failure);
        else
            begin(std::get<ServerProcess::Launch>(prepared));
    });
}

void LanguageClient::begin(const ServerProcess::Launch& launch)
{
    compiler = launch.compiler;
    if (!writeWorkspace())
        return;
    VERIFY(!server);
    server = new ServerProcess(launch, this);
    connect(server, &ServerProcess::received, this, &LanguageClient::received);
    connect(server, &ServerProcess::ended, this, &LanguageClient::ended);
    server->start();
    state = State::initializing;
    pulls = false;
    ask(QStringLiteral("initialize"), initializeParams(QUrl::fromLocalFile(workspace->path()).toString()),
        {Pending::Kind::initialize});
}

// The sources and the compilation database; a server that runs is told when the database
// changed (another language mode or isolation).
bool LanguageClient::writeWorkspace()
{
    QStringList command {compiler, QStringLiteral("-module-name"), QStringLiteral("submission")};
    command << flags << testingFlags(sources, QStringLiteral("linux"), false);
    const Workspace::Written written = workspace->write(sources, command);
    if (written == Workspace::Written::failed) {
        turnOff(QStringLiteral("its private folder could not be written"));
        return false;
    }
    if (written == Workspace::Written::databaseChanged && state == State::running) {
        const QJsonObject change {{QStringLiteral("uri"), workspace->uri(QStringLiteral("compile_commands.json"))},
                                  {QStringLiteral("type"), 2}}; // changed
        tell(QStringLiteral("workspace/didChangeWatchedFiles"),
             {{QStringLiteral("changes"), QJsonArray {change}}});
    }
    return true;
}

void LanguageClient::turnOff(const QString& reason)
{
    state = State::off;
    dropServer();
    off = QStringLiteral("Editor help is off: %1.").arg(reason);
    emit offChanged(off);
}

void LanguageClient::ask(const QString& name, const QJsonObject& params, const Pending& asked)
{
    VERIFY(server);
    const int id = nextId++;
    pending.insert(id, asked);
    server->send(request(id, name, params));
    if (!watchdog->isActive())
        watchdog->start();
}

void LanguageClient::tell(const QString& name, const QJsonObject& params)
{
    VERIFY(server);
    server->send(notification(name, params));
}

// Asks the server to drop the requests of a kind still unanswered; their answers, if they
// come, are for no one.
void LanguageClient::cancel(Pending::Kind kind)
{
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->kind != kind) {
            ++it;
            continue;
        }
        tell(QStringLiteral("$/cancelRequest"), {{QStringLiteral("id"), it.key()}});
        it = pending.erase(it);
    }
    if (pending.isEmpty())
        watchdog->stop();
}

void LanguageClient::received(const QJsonObject& message)
{
    const bool isRequest = message.contains(QStringLiteral("method")) && message.contains(QStringLiteral("id"));
    if (isRequest)
        requested(message);
    else if (method(message) == QStringLiteral("textDocument/publishDiagnostics"))
        pushed(message.value(QStringLiteral("params")).toObject());
    else if (message.contains(QStringLiteral("id"))) {
        const auto it = pending.constFind(message.value(QStringLiteral("id")).toInt());
        if (it != pending.constEnd()) {
            const Pending answeredFor = *it;
            pending.erase(it);
            answered(answeredFor, message);
        }
    }
    // Whatever it says, the server is alive: the limit counts from now, while it owes an answer.
    if (pending.isEmpty())
        watchdog->stop();
    else
        watchdog->start();
}

void LanguageClient::answered(const Pending& asked, const QJsonObject& message)
{
    const QJsonValue result = message.value(QStringLiteral("result"));
    switch (asked.kind) {
    case Pending::Kind::initialize:
        if (state == State::initializing)
            initialized(result.toObject().value(QStringLiteral("capabilities")).toObject());
        return;
    case Pending::Kind::shutdown:
        tell(QStringLiteral("exit"), {});
        return;
    case Pending::Kind::code:
        if (message.contains(QStringLiteral("result")))
            codeDiagnosed(asked.version, diagnosticsFrom(result.toObject().value(QStringLiteral("items")).toArray()));
        return;
    case Pending::Kind::checks:
        if (message.contains(QStringLiteral("result")))
            checksDiagnosed(asked.version, diagnosticsFrom(result.toObject().value(QStringLiteral("items")).toArray()));
        return;
    case Pending::Kind::completion:
        if (asked.version == codeVersion && message.contains(QStringLiteral("result")))
            emit completed({asked.version, asked.line, asked.column, completionItemsFrom(result, asked.column)});
        return;
    }
    Q_UNREACHABLE();
}

// The server's own requests: it registers pulled diagnostics here, after initialising.
void LanguageClient::requested(const QJsonObject& message)
{
    const QJsonValue id = message.value(QStringLiteral("id"));
    const QString name = method(message);
    if (name == QStringLiteral("client/registerCapability")) {
        const QJsonArray registrations = message.value(QStringLiteral("params")).toObject()
                                             .value(QStringLiteral("registrations")).toArray();
        for (const QJsonValue& registration : registrations) {
            if (method(registration.toObject()) == QStringLiteral("textDocument/diagnostic"))
                pulls = true;
        }
        server->send(reply(id, QJsonValue::Null));
        if (pulls && state == State::running && codePulled != codeVersion)
            diagnose();
    }
    else if (name == QStringLiteral("client/unregisterCapability")
             || name == QStringLiteral("window/workDoneProgress/create"))
        server->send(reply(id, QJsonValue::Null));
    else
        server->send(refusal(id, methodNotFound, QStringLiteral("not handled by this client")));
}

// Diagnostics the server pushes, where it cannot be asked for them.
void LanguageClient::pushed(const QJsonObject& params)
{
    if (pulls || state != State::running)
        return;
    const QString uri = params.value(QStringLiteral("uri")).toString();
    const QList<Diagnostic> items = diagnosticsFrom(params.value(QStringLiteral("diagnostics")).toArray());
    if (uri == workspace->uri(codeFile))
        codeDiagnosed(params.value(QStringLiteral("version")).toInt(codeVersion), items);
    else if (uri == workspace->uri(checksFile))
        checksDiagnosed(checksTouched, items);
}

void LanguageClient::dropServer()
{
    if (server) {
        server->dismiss();
        server = nullptr;
    }
    pending.clear();
    watchdog->stop();
}

void LanguageClient::ended()
{
    dropServer();
    switch (state) {
    case State::stopping:
        state = State::stopped;
        return;
    case State::off:
    case State::stopped:
        return;
    case State::preparing:
    case State::initializing:
    case State::running: {
        // It died, or was killed for not answering.
        const auto now = std::chrono::steady_clock::now();
        starts.removeIf([&](auto started) { return now - started >= settings.startWindow; });
        if (starts.size() >= startsInWindow)
            turnOff(QStringLiteral("the Swift language server kept stopping"));
        else
            launch();
        return;
    }
    }
    Q_UNREACHABLE();
}

void LanguageClient::hung()
{
    if (server && !pending.isEmpty())
        server->kill();
}

void LanguageClient::initialized(const QJsonObject& capabilities)
{
    pulls = capabilities.contains(QStringLiteral("diagnosticProvider"));
    state = State::running;
    codePulled = 0;
    checksTouched = 0;
    tell(QStringLiteral("initialized"), {});
    // The question may have changed while the server started.
    if (!writeWorkspace())
        return;
    tell(QStringLiteral("textDocument/didOpen"),
         openedDocument(workspace->uri(checksFile), ++checksVersion, sources[checksFile]));
    tell(QStringLiteral("textDocument/didOpen"),
         openedDocument(workspace->uri(codeFile), codeVersion, sources[codeFile]));
    diagnose();
}

// Asks for the diagnostics of the code's current version, dropping the questions about
// older ones; where the server only pushes, its next report answers.
void LanguageClient::diagnose()
{
    cancel(Pending::Kind::code);
    cancel(Pending::Kind::checks);
    cancel(Pending::Kind::completion);
    if (!pulls)
        return;
    codePulled = codeVersion;
    ask(QStringLiteral("textDocument/diagnostic"), aboutDocument(workspace->uri(codeFile)),
        {Pending::Kind::code, codeVersion});
}

// The server keeps the checks' diagnostics until the checks change, whatever the code does:
// they are sent again, unchanged, under a new version, once per version of the code.
void LanguageClient::diagnoseChecks(int version)
{
    if (checksTouched == version)
        return;
    checksTouched = version;
    tell(QStringLiteral("textDocument/didChange"),
         changedDocument(workspace->uri(checksFile), ++checksVersion, sources[checksFile]));
    if (pulls)
        ask(QStringLiteral("textDocument/diagnostic"), aboutDocument(workspace->uri(checksFile)),
            {Pending::Kind::checks, version});
}

void LanguageClient::codeDiagnosed(int version, const QList<Diagnostic>& items)
{
    if (version != codeVersion)
        return;
    emit diagnosed({version, items});
    diagnoseChecks(version);
}

void LanguageClient::checksDiagnosed(int version, const QList<Diagnostic>& items)
{
    if (version != codeVersion)
        return;
    const QString now = checksNote(sources[checksFile], items);
    if (now == note)
        return;
    note = now;
    emit checksNoteChanged(note);
}
