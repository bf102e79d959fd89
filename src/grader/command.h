#pragma once

#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>

// Runs one external program in a folder with a wall-clock limit and hands back what it
// printed. The only way the application starts other programs.
struct Command {
    struct Result {
        int status = 0;       // exit code, the signal's number when killed, -1 when not started
        QString stdout;       // standard output
        QString output;       // standard output directly followed by standard error
        bool timedOut = false;

        friend bool operator==(const Result&, const Result&) = default;
    };

    // Starts arguments[0] (an absolute path) with the other elements as its arguments, no
    // shell in between, in folder, with standard output and error going to "stdout.t" and
    // "stderr.t" there (removed afterwards) and standard input from /dev/null. environment
    // adds to or replaces entries of our own; empty means the child inherits ours unchanged.
    // At the limit (whole seconds) the child's process group gets SIGTERM and, after a short
    // grace, SIGKILL; when the child ends, whatever is left of its group is killed too.
    // Blocks the calling thread until the child has ended; the timer does not depend on it.
    static Result run(const QStringList& arguments, const QString& folder, int limit,
                      const QHash<QString, QString>& environment = {});

    // The same run on Qt's global thread pool, for a caller that must not block.
    static QFuture<Result> start(const QStringList& arguments, const QString& folder, int limit,
                                 const QHash<QString, QString>& environment = {});
};
