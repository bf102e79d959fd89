#pragma once

#include "engine/practice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline Grade pass() { return Grade{true, QStringLiteral("It passed."), {}}; }
inline Grade miss() { return Grade{false, QStringLiteral("It failed."), {}}; }

// One question of a bank built in a test: its level (topic) and its lesson.
struct Q {
    QString id;
    QString topic;
    QString lesson;
    int number = 1; // the lesson's place in the course
};

// A questions file: one group "g" holding the topics in their order of first use, one course
// lesson per lesson (section "s" unless the lesson names "s2"), the questions in the given order.
inline QByteArray bankJson(const QList<Q>& questions, const QJsonArray& tracks = {}, const QJsonArray& leetcode = {})
{
    QStringList topics, lessons;
    QJsonArray course, items;
    for (const Q& q : questions) {
        if (!topics.contains(q.topic))
            topics.append(q.topic);
        if (!lessons.contains(q.lesson)) {
            lessons.append(q.lesson);
            const QString section = q.lesson.startsWith(QStringLiteral("s2")) ? QStringLiteral("s2") : QStringLiteral("s");
            course.append(QJsonObject{{"id", q.lesson}, {"number", q.number}, {"title", q.lesson},
                                      {"section", section}, {"sectionNumber", section == "s" ? 1 : 2},
                                      {"sectionLabel", section}});
        }
        items.append(QJsonObject{
            {"id", q.id},
            {"info", QJsonObject{{"lesson", q.number}, {"lessonId", q.lesson}, {"lessonTitle", q.lesson},
                                 {"title", q.id}, {"prompt", "Write it."}, {"topic", q.topic},
                                 {"difficulty", q.topic.endsWith("easy") ? "easy" : "medium"}}},
            {"starter", "// " + q.id + "\n"},
            {"answer", "// answer\n"}});
    }
    QJsonArray topicObjects;
    for (const QString& t : topics)
        topicObjects.append(QJsonObject{{"id", t}, {"name", t}});
    const QJsonObject site{{"groups", QJsonArray{QJsonObject{{"id", "g"}, {"name", "G"}, {"topics", topicObjects}}}},
                           {"course", course},
                           {"questions", items},
                           {"tracks", tracks},
                           {"leetcode", leetcode}};
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

inline QByteArray fixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(TAVOLIN_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open fixture " << name.toStdString();
    return file.readAll();
}

// The test bank with two questions the topic map does not place, so that they land under the
// level "other": "matchsticks" (whose lesson the course does not list either) names no topic,
// and "rotting-oranges" names one that is not on the map.
inline QByteArray bankWithStrays()
{
    QJsonObject site = QJsonDocument::fromJson(fixtureBytes(QStringLiteral("bank.json"))).object();
    QJsonArray questions = site.value("questions").toArray();
    for (qsizetype i = 0; i < questions.size(); ++i) {
        QJsonObject question = questions[i].toObject();
        QJsonObject info = question.value("info").toObject();
        if (question.value("id") == "matchsticks")
            info.remove("topic");
        else if (question.value("id") == "rotting-oranges")
            info.insert("topic", "graphs-hard");
        question.insert("info", info);
        questions[i] = question;
    }
    site.insert("questions", questions);
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

inline void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(data);
}

// Grades handed back in the order given; a pass when the script has run out.
class ScriptedGrading : public Grading {
public:
    explicit ScriptedGrading(QList<Grade> grades = {}) : grades_(std::move(grades)) {}
    Grade grade(const QString& code, const Question&) override
    {
        QMutexLocker lock(&mutex_);
        codes.append(code);
        return grades_.isEmpty() ? pass() : grades_.takeFirst();
    }
    QStringList codes;

private:
    QMutex mutex_;
    QList<Grade> grades_;
};

// A support folder of its own, and an engine started from it with a questions file named
// by TAVOLIN_BANK. The server points at a closed local port, so nothing leaves the machine.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QProcessEnvironment environment(const QByteArray& bank) const
    {
        writeFile(path(QStringLiteral("questions.json")), bank);
        QProcessEnvironment env;
        env.insert(QStringLiteral("TAVOLIN_SUPPORT"), path(QStringLiteral("support")));
        env.insert(QStringLiteral("TAVOLIN_SERVER"), QStringLiteral("http://127.0.0.1:9/"));
        env.insert(QStringLiteral("TAVOLIN_BANK"), path(QStringLiteral("questions.json")));
        return env;
    }

    Practice& start(const QByteArray& bank, std::shared_ptr<Grading> grading = nullptr)
    {
        practice = std::make_unique<Practice>(environment(bank), std::move(grading));
        return *practice;
    }

    Practice& startFixture() { return start(fixtureBytes(QStringLiteral("bank.json"))); }

    QString onScreen() const { return practice->round() ? practice->round()->question().id : QString(); }

    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
};
