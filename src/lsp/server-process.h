#pragma once

#include "framing.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <memory>
#include <variant>

class Cage;
class QProcess;

// The language server, shut in as the grader shuts in a submission (no network, the system
// read-only, its folder the only writable place, no home, a control group capping its
// memory), and spoken to in framed JSON over its standard input and output. Nothing here
// waits: bytes go out buffered and messages come back as signals.
class ServerProcess : public QObject {
    Q_OBJECT

public:
    // What starting needs: the whole command line and the cage it joins; and the compiler
    // of the server's toolchain, which its compilation database names.
    struct Launch {
        QStringList command;
        std::shared_ptr<Cage> cage;
        QString compiler;
    };

    // Finds sourcekit-lsp, reads the sandbox profile and makes the cage for a server working
    // in folder. Blocks (the compiler may be asked where its toolchain is): call it on a
    // worker. The reason, one clause, when there can be no server.
    static std::variant<Launch, QString> prepare(const QString& folder);

    // Its process is a child object named "language-server".
    explicit ServerProcess(const Launch& launch, QObject* parent = nullptr);
    ~ServerProcess() override;

    // Starts the server; ended() follows at once when it cannot start. Deleting a server that
    // still runs kills it and waits the moment its end takes: dismiss() it instead, but where
    // the program is closing.
    void start();

    void send(const QJsonObject& message);
    // Ends the server at once (SIGKILL), whatever it is doing; ended() follows.
    void kill();
    // Ends the server and deletes this object once it is gone, saying nothing more; never
    // waits.
    void dismiss();

signals:
    void received(const QJsonObject& message);
    // The server is gone: it exited, died, was killed, or never started.
    void ended();

private:
    void readOutput();

    QProcess* process;
    QStringList command;
    std::shared_ptr<Cage> cage;
    FrameReader reader;
};
