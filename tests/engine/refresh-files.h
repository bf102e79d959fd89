#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <ostream>

// Small questions files for the refresh tests.
struct FileQuestion {
    QString id;
    QString title;
    QString starter = QStringLiteral("func solve() {}\n");
    QString topic = QStringLiteral("scan-easy");
    QString prompt = QStringLiteral("Solve it.");
};

// One group "scan" with an Easy and a Medium topic, one lesson, and the given questions;
// tracks, when given, are written as they stand.
inline QByteArray questionsFile(const QList<FileQuestion>& list, const QJsonArray& tracks = {})
{
    QJsonArray questions;
    for (const FileQuestion& entry : list) {
        questions.append(QJsonObject{
            {"id", entry.id},
            {"info", QJsonObject{{"lesson", 1}, {"lessonTitle", "Scanning"}, {"title", entry.title},
                                 {"prompt", entry.prompt}, {"topic", entry.topic},
                                 {"difficulty", entry.topic.endsWith("easy") ? "easy" : "medium"}}},
            {"starter", entry.starter},
            {"answer", "func solve() { print(1) }\n"},
        });
    }
    const QJsonArray topics{QJsonObject{{"id", "scan-easy"}, {"name", "Easy"}},
                            QJsonObject{{"id", "scan-medium"}, {"name", "Medium"}}};
    QJsonObject site{
        {"groups", QJsonArray{QJsonObject{{"id", "scan"}, {"name", "Scanning"}, {"topics", topics}}}},
        {"questions", questions},
    };
    if (!tracks.isEmpty())
        site.insert("tracks", tracks);
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

// Questions q1..qN titled "Question 1".."Question N".
inline QList<FileQuestion> numbered(int first, int last)
{
    QList<FileQuestion> list;
    for (int n = first; n <= last; ++n)
        list.append({QStringLiteral("q%1").arg(n), QStringLiteral("Question %1").arg(n)});
    return list;
}

// Lets GoogleTest print texts in its messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
