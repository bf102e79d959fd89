#pragma once

#include <QString>
#include <optional>

// A question's level. Only the file's "easy" gives easy; every other value is medium.
enum class Level { easy, medium };

QString levelName(Level level); // "Easy" or "Medium", as the learner sees it

// One question as the application uses it, built from the file's record.
struct Question {
    // The "info" object of a question in the questions file, as read.
    struct Info {
        qint64 lesson = 0;
        std::optional<QString> lessonId;
        QString lessonTitle;
        std::optional<QString> mapNumber;
        QString title;
        QString prompt;
        std::optional<QString> isolation;
        std::optional<QString> swift;
        std::optional<QString> topic;
        std::optional<QString> difficulty;
        std::optional<QString> file;
        std::optional<QString> xcodeHead;
        std::optional<QString> xcodeTests;
    };

    // One element of the file's "questions", as read.
    struct Record {
        QString id;
        Info info;
        QString starter;
        QString answer;
        std::optional<QString> checks;
    };

    QString id;
    qint64 lesson = 0;
    std::optional<QString> lessonId;
    QString lessonTitle;
    std::optional<QString> mapNumber;
    QString title;
    QString prompt;
    QString starter;
    QString answer;
    std::optional<QString> checks;
    QString topic;
    Level level = Level::medium;
    QString file = QStringLiteral("Code.swift");
    std::optional<QString> isolation;
    std::optional<QString> swift;
    std::optional<QString> xcodeHead;
    std::optional<QString> xcodeTests;

    Question() = default;
    explicit Question(Record record);

    // The lesson id, or "lesson-" and the lesson number when the question names none.
    QString lessonKey() const;

    friend bool operator==(const Question&, const Question&) = default;
};

// Texts and numbers only, so lists of questions grow by moving their bytes.
Q_DECLARE_TYPEINFO(Question::Record, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Question, Q_RELOCATABLE_TYPE);
