#pragma once

#include "bank/bank.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// The bytes of a file in tests/fixtures.
inline QByteArray fixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(TAVOLIN_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open fixture " << name.toStdString();
    return file.readAll();
}

// A fixture decoded into a bank; a failure to read it fails the test.
inline Bank fixtureBank(const QString& name)
{
    QString error;
    const std::optional<Bank> bank = Bank::decode(fixtureBytes(name), &error);
    if (!bank)
        ADD_FAILURE() << name.toStdString() << ": " << error.toStdString();
    return bank.value_or(Bank::empty());
}

inline QStringList idsOf(const QList<Question>& questions)
{
    QStringList ids;
    for (const Question& question : questions)
        ids.append(question.id);
    return ids;
}
