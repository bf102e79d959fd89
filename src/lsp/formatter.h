#pragma once

#include <QFuture>
#include <QString>
#include <optional>

// What formatting a piece of code gave: the code laid out anew, or why it stayed as it was.
struct Formatted {
    std::optional<QString> code;
    QString problem; // when there is no code: one short line for the learner

    friend bool operator==(const Formatted&, const Formatted&) = default;
};

// The problem of code that swift-format cannot parse.
QString doesNotParse();

// Lays the code out with the toolchain's swift-format, four spaces a level as in the editor,
// shut in like a submission. Runs on Qt's thread pool.
QFuture<Formatted> format(const QString& code);

// The same, blocking the calling thread.
Formatted formatNow(const QString& code);
