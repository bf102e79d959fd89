#include "protocol.h"

#include <QJsonArray>

namespace {

QJsonObject message()
{
    return {{QStringLiteral("jsonrpc"), QStringLiteral("2.0")}};
}

} // namespace

QJsonObject request(int id, const QString& method, const QJsonValue& params)
{
    QJsonObject sent = notification(method, params);
    sent.insert(QStringLiteral("id"), id);
    return sent;
}

QJsonObject notification(const QString& method, const QJsonValue& params)
{
    QJsonObject sent = message();
    sent.insert(QStringLiteral("method"), method);
    if (!params.isUndefined() && !params.isNull())
        sent.insert(QStringLiteral("params"), params);
    return sent;
}

QJsonObject reply(const QJsonValue& id, const QJsonValue& result)
{
    QJsonObject sent = message();
    sent.insert(QStringLiteral("id"), id);
    sent.insert(QStringLiteral("result"), result.isUndefined() ? QJsonValue(QJsonValue::Null) : result);
    return sent;
}

QJsonObject refusal(const QJsonValue& id, int code, const QString& text)
{
    QJsonObject sent = message();
    sent.insert(QStringLiteral("id"), id);
    sent.insert(QStringLiteral("error"), QJsonObject {{QStringLiteral("code"), code},
                                                      {QStringLiteral("message"), text}});
    return sent;
}

QJsonObject initializeParams(const QString& rootUri)
{
    const QJsonObject textDocument {
        {QStringLiteral("synchronization"), QJsonObject {{QStringLiteral("dynamicRegistration"), false}}},
        {QStringLiteral("diagnostic"), QJsonObject {{QStringLiteral("dynamicRegistration"), true}}},
        {QStringLiteral("publishDiagnostics"), QJsonObject {{QStringLiteral("versionSupport"), true}}},
        {QStringLiteral("completion"),
         QJsonObject {{QStringLiteral("completionItem"), QJsonObject {{QStringLiteral("snippetSupport"), false}}}}},
    };
    const QJsonObject workspace {
        {QStringLiteral("didChangeWatchedFiles"), QJsonObject {{QStringLiteral("dynamicRegistration"), true}}},
    };
    // No process id: the server runs in a PID namespace of its own, where ours means nothing.
    return {{QStringLiteral("processId"), QJsonValue::Null},
            {QStringLiteral("clientInfo"), QJsonObject {{QStringLiteral("name"), QStringLiteral("Tavolin")}}},
            {QStringLiteral("rootUri"), rootUri},
            {QStringLiteral("capabilities"), QJsonObject {{QStringLiteral("textDocument"), textDocument},
                                                          {QStringLiteral("workspace"), workspace}}}};
}

QJsonObject openedDocument(const QString& uri, int version, const QString& text)
{
    return {{QStringLiteral("textDocument"), QJsonObject {{QStringLiteral("uri"), uri},
                                                         {QStringLiteral("languageId"), QStringLiteral("swift")},
                                                         {QStringLiteral("version"), version},
                                                         {QStringLiteral("text"), text}}}};
}

QJsonObject changedDocument(const QString& uri, int version, const QString& text)
{
    return {{QStringLiteral("textDocument"), QJsonObject {{QStringLiteral("uri"), uri},
                                                         {QStringLiteral("version"), version}}},
            {QStringLiteral("contentChanges"), QJsonArray {QJsonObject {{QStringLiteral("text"), text}}}}};
}

QJsonObject aboutDocument(const QString& uri)
{
    return {{QStringLiteral("textDocument"), QJsonObject {{QStringLiteral("uri"), uri}}}};
}

QJsonObject aboutPlace(const QString& uri, int line, int column)
{
    QJsonObject params = aboutDocument(uri);
    params.insert(QStringLiteral("position"), QJsonObject {{QStringLiteral("line"), line},
                                                           {QStringLiteral("character"), column}});
    return params;
}
