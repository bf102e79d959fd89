#pragma once

#include "bank/question.h"
#include "lsp/language-client.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>

// Readable failures: gtest prints Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A question with only what the editor help reads.
inline Question questionWith(const QString& checks, std::optional<QString> isolation = std::nullopt,
                             std::optional<QString> swift = std::nullopt)
{
    Question question;
    question.id = QStringLiteral("probe");
    question.checks = checks;
    question.isolation = std::move(isolation);
    question.swift = std::move(swift);
    return question;
}

// Runs the event loop until the condition holds, for at most `limit` ms; whether it held.
inline bool waitUntil(const std::function<bool()>& condition, int limit = 60'000)
{
    for (int waited = 0; !condition(); waited += 10) {
        if (waited >= limit)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Everything a client said, and whether each answer was for the version current when it
// came: the client must drop the others.
struct Heard {
    QList<Diagnostics> diagnostics;
    QStringList notes;
    QList<Completion> completions;
    QStringList offs;
    bool onlyCurrent = true;

    explicit Heard(LanguageClient& client)
    {
        QObject::connect(&client, &LanguageClient::diagnosed, [this, &client](const Diagnostics& d) {
            diagnostics.append(d);
            onlyCurrent = onlyCurrent && d.version == client.version();
        });
        QObject::connect(&client, &LanguageClient::completed, [this, &client](const Completion& c) {
            completions.append(c);
            onlyCurrent = onlyCurrent && c.version == client.version();
        });
        QObject::connect(&client, &LanguageClient::checksNoteChanged, [this](const QString& n) { notes.append(n); });
        QObject::connect(&client, &LanguageClient::offChanged, [this](const QString& s) { offs.append(s); });
    }

    // The diagnostics of the client's current version, once they came.
    std::optional<Diagnostics> current(const LanguageClient& client) const
    {
        for (const Diagnostics& d : diagnostics)
            if (d.version == client.version())
                return d;
        return std::nullopt;
    }
};

// The process ids under a process, itself first.
inline QList<qint64> familyOf(qint64 root)
{
    QList<qint64> family {root};
    for (qsizetype at = 0; at < family.size(); ++at) {
        for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == family[at])
                family.append(name.toLongLong());
        }
    }
    return family;
}

// The sourcekit-lsp process of the client, or 0.
inline qint64 serverOf(const LanguageClient& client)
{
    const QProcess* process = client.findChild<QProcess*>(QStringLiteral("language-server"));
    if (!process || process->processId() <= 0)
        return 0;
    for (qint64 pid : familyOf(process->processId())) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sourcekit-lsp")
            return pid;
    }
    return 0;
}

// Whether the process is still there (a zombie is not).
inline bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}
