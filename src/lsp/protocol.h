#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The messages of the language server protocol this client sends, as JSON objects.

QJsonObject request(int id, const QString& method, const QJsonValue& params = QJsonValue());
QJsonObject notification(const QString& method, const QJsonValue& params = QJsonValue());
// The client's answer to a request of the server's.
QJsonObject reply(const QJsonValue& id, const QJsonValue& result);
QJsonObject refusal(const QJsonValue& id, int code, const QString& message);

// What the client can do: pulled diagnostics registered by the server, pushed ones with
// versions, and completion without snippets (what it inserts is plain text).
QJsonObject initializeParams(const QString& rootUri);

// didOpen and didChange of a whole text; the params of a request about a document, and
// about a place in it.
QJsonObject openedDocument(const QString& uri, int version, const QString& text);
QJsonObject changedDocument(const QString& uri, int version, const QString& text);
QJsonObject aboutDocument(const QString& uri);
QJsonObject aboutPlace(const QString& uri, int line, int column);

// The protocol's error code of a method the client does not know.
constexpr int methodNotFound = -32601;
