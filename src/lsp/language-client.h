#pragma once

#include "completion.h"
#include "diagnostic.h"
#include "server-process.h"

#include <QHash>
#include <QMap>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

struct Question;
class QTimer;
class Workspace;

// Editor help from the toolchain's language server (sourcekit-lsp): the problems of the
// learner's code as they type, what the checks call that the code lacks, and completion.
// The server runs shut in, in a private folder holding what the grader would compile for
// the question on screen. Nothing here waits on the server: answers come back as signals
// on this object's thread, and an answer for an older version of the code is dropped.
//
// The server starts when asked (start(), on the first edit: never on the way up), comes
// back when it dies or stops answering, and after a third start within a minute that did
// not last, help is off with one sentence to show.
class LanguageClient : public QObject {
    Q_OBJECT

public:
    struct Settings {
        // A server that leaves a request unanswered this long is taken for hung: it is
        // killed and started anew.
        std::chrono::milliseconds hangLimit {10'000};
        // The server starts at most three times within this long; a death that would need a
        // fourth start turns help off.
        std::chrono::milliseconds startWindow {60'000};
    };
    static constexpr int startsInWindow = 3;

    explicit LanguageClient(QObject* parent = nullptr);
    explicit LanguageClient(Settings settings, QObject* parent = nullptr);
    ~LanguageClient() override;

    // The question on screen and the code in the editor: a new version of the code.
    void open(const Question& question, const QString& code);
    // The learner's code changed: a new version, whose diagnostics follow. The whole text
    // goes to the server each time: call it when typing pauses, not on every key.
    void edit(const QString& code);
    // Asks for the names that fit at the place (from 0, UTF-16 column) in the current
    // version; completed() answers unless the code changes first. Nothing while no server
    // runs.
    void complete(int line, int column);

    // Starts the server unless it runs, is on its way, or help is off. Cheap: call it on
    // every edit.
    void start();
    // Stops the server (shutdown, exit). Help is no longer off: start() begins afresh.
    void stop();

    // The version of the code the next answers are for; every open and edit adds one.
    int version() const { return codeVersion; }
    // Whether a server is up and has been told the code.
    bool isRunning() const { return state == State::running; }
    // "Editor help is off: ..." once help gave up, else empty.
    QString offSentence() const { return off; }

signals:
    // The problems of the learner's code, for the version they name (the current one).
    void diagnosed(const Diagnostics& diagnostics);
    // The sentence about names the checks call that the code lacks; empty when none.
    void checksNoteChanged(const QString& note);
    void completed(const Completion& completion);
    // Help gave up (the sentence), or is back to being started (empty).
    void offChanged(const QString& sentence);

private:
    enum class State { stopped, preparing, initializing, running, stopping, off };
    struct Pending {
        enum class Kind { initialize, shutdown, code, checks, completion };
        Kind kind;
        int version = 0;
        int line = 0;
        int column = 0;
    };

    void launch();
    void begin(const ServerProcess::Launch& launch);
    bool writeWorkspace();
    void turnOff(const QString& reason);
    void dropServer();

    void ask(const QString& method, const QJsonObject& params, const Pending& pending);
    void tell(const QString& method, const QJsonObject& params);
    void cancel(Pending::Kind kind);

    void received(const QJsonObject& message);
    void answered(const Pending& pending, const QJsonObject& message);
    void requested(const QJsonObject& message);
    void pushed(const QJsonObject& params);
    void ended();
    void hung();

    void initialized(const QJsonObject& capabilities);
    void diagnose();
    void diagnoseChecks(int version);
    void codeDiagnosed(int version, const QList<Diagnostic>& items);
    void checksDiagnosed(int version, const QList<Diagnostic>& items);

    Settings settings;
    State state = State::stopped;
    std::unique_ptr<Workspace> workspace;
    ServerProcess* server = nullptr;
    QTimer* watchdog;
    int preparation = 0;  // the launch being prepared; an older one's result is dropped
    QList<std::chrono::steady_clock::time_point> starts;

    QMap<QString, QString> sources; // what the grader would compile, by file name
    QStringList flags;              // the grader's flags for the question
    QString compiler;               // the server's own, for its compilation database
    int codeVersion = 0;
    int checksVersion = 0;
    int codePulled = 0;    // the version whose diagnostics were last asked for
    int checksTouched = 0; // the version for which the checks were last diagnosed

    bool pulls = false; // the server answers textDocument/diagnostic
    QHash<int, Pending> pending;
    int nextId = 1;
    QString note;
    QString off;
};
