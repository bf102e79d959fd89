#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

// One problem the language server found in a file. Lines and columns count from 0, columns
// in UTF-16 code units, as QString indexes them; the range ends before its end column.
struct Diagnostic {
    enum class Severity { error, warning, note };

    int line = 0;
    int column = 0;
    int endLine = 0;
    int endColumn = 0;
    Severity severity = Severity::error;
    QString message;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// The problems of the learner's code for one version of it.
struct Diagnostics {
    int version = 0;
    QList<Diagnostic> items;

    friend bool operator==(const Diagnostics&, const Diagnostics&) = default;
};

// The diagnostics of a protocol message ("items" of a pulled report, "diagnostics" of a
// pushed one), in the server's order; entries without a range are skipped.
QList<Diagnostic> diagnosticsFrom(const QJsonArray& entries);

// "error", "warning" or "note", as scripts print it.
QString severityName(Diagnostic::Severity severity);
