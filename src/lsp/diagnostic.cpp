#include "diagnostic.h"

#include <QJsonObject>

namespace {

Diagnostic::Severity severityOf(int protocolSeverity)
{
    // 1 error, 2 warning, 3 information, 4 hint; a report without one is an error.
    switch (protocolSeverity) {
    case 2:
        return Diagnostic::Severity::warning;
    case 3:
    case 4:
        return Diagnostic::Severity::note;
    default:
        return Diagnostic::Severity::error;
    }
}

} // namespace

QList<Diagnostic> diagnosticsFrom(const QJsonArray& entries)
{
    QList<Diagnostic> diagnostics;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonObject range = entry.value(QStringLiteral("range")).toObject();
        const QJsonObject start = range.value(QStringLiteral("start")).toObject();
        const QJsonObject end = range.value(QStringLiteral("end")).toObject();
        if (start.isEmpty() || end.isEmpty())
            continue;
        diagnostics.append({start.value(QStringLiteral("line")).toInt(),
                            start.value(QStringLiteral("character")).toInt(),
                            end.value(QStringLiteral("line")).toInt(),
                            end.value(QStringLiteral("character")).toInt(),
                            severityOf(entry.value(QStringLiteral("severity")).toInt(1)),
                            entry.value(QStringLiteral("message")).toString()});
    }
    return diagnostics;
}

QString severityName(Diagnostic::Severity severity)
{
    switch (severity) {
    case Diagnostic::Severity::error:
        return QStringLiteral("error");
    case Diagnostic::Severity::warning:
        return QStringLiteral("warning");
    case Diagnostic::Severity::note:
        return QStringLiteral("note");
    }
    Q_UNREACHABLE();
}
