#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

// One name the server offers at a place in the code.
struct CompletionItem {
    QString label;   // what the list shows: "count", "append(_ newElement: Int)"
    QString detail;  // its type or result: "Int", "Void"
    QString insert;  // the text that replaces the code from column `from` to the place asked
    int from = 0;    // where the replaced text starts on the line (UTF-16 column)
    QString filter;  // what the learner's typing is matched against

    friend bool operator==(const CompletionItem&, const CompletionItem&) = default;
};

// The server's answer for one place in one version of the code.
struct Completion {
    int version = 0;
    int line = 0;
    int column = 0;
    QList<CompletionItem> items; // best first, as the server ranks them

    friend bool operator==(const Completion&, const Completion&) = default;
};

// The items of a completion answer (a list, or a list with "items"), ranked by the server's
// sort texts, its order kept between equals; an item without a text edit replaces nothing
// before the column asked.
QList<CompletionItem> completionItemsFrom(const QJsonValue& result, int column);
