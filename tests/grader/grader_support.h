#pragma once

#include "bank/question.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QThread>

#include <optional>
#include <ostream>

// Readable failures: gtest prints Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A question with only what grading reads.
inline Question questionWith(std::optional<QString> checks,
                             std::optional<QString> isolation = std::nullopt,
                             std::optional<QString> swift = std::nullopt)
{
    Question question;
    question.id = QStringLiteral("probe");
    question.checks = std::move(checks);
    question.isolation = std::move(isolation);
    question.swift = std::move(swift);
    return question;
}

// The "tavolin-" folders in the temporary folder.
inline QStringList jobFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("tavolin-*")}, QDir::Dirs);
}

// Whether any process runs with the text in its command line.
inline bool processWith(const QString& text)
{
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

// Whether a process with the text in its command line is still there half a second on:
// one killed a moment ago may take a few milliseconds to go.
inline bool processLeft(const QString& text)
{
    for (int i = 0; i < 50; ++i) {
        if (!processWith(text))
            return false;
        QThread::msleep(10);
    }
    return true;
}
