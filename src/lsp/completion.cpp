#include "completion.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

QList<CompletionItem> completionItemsFrom(const QJsonValue& result, int column)
{
    const QJsonArray entries = result.isArray() ? result.toArray()
                                                : result.toObject().value(QStringLiteral("items")).toArray();
    struct Ranked {
        QString sortText;
        CompletionItem item;
    };
    QList<Ranked> ranked;
    ranked.reserve(entries.size());
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        CompletionItem item;
        item.label = entry.value(QStringLiteral("label")).toString();
        item.detail = entry.value(QStringLiteral("detail")).toString();
        item.filter = entry.value(QStringLiteral("filterText")).toString(item.label);
        const QJsonObject edit = entry.value(QStringLiteral("textEdit")).toObject();
        if (!edit.isEmpty()) {
            item.insert = edit.value(QStringLiteral("newText")).toString();
            item.from = edit.value(QStringLiteral("range")).toObject().value(QStringLiteral("start"))
                            .toObject().value(QStringLiteral("character")).toInt(column);
        }
        else {
            item.insert = entry.value(QStringLiteral("insertText")).toString(item.label);
            item.from = column;
        }
        ranked.append({entry.value(QStringLiteral("sortText")).toString(item.label), std::move(item)});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.sortText < b.sortText; });
    QList<CompletionItem> items;
    items.reserve(ranked.size());
    for (Ranked& entry : ranked)
        items.append(std::move(entry.item));
    return items;
}
