#pragma once

#include "question.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The read-only model of one questions file: the topic map (groups of levels), the
// course (sections of lessons), every question in the site's order, the LeetCode 75 and
// its tracks, and lookups by id. Built once, then only read; a new file makes a new Bank.
class Bank {
public:
    // --- Records as the questions file holds them ---------------------------------------

    struct Map {
        struct TopicInfo {
            QString id;
            QString name;
        };
        struct GroupInfo {
            QString id;
            QString name;
            QList<TopicInfo> topics;
        };
    };

    struct CourseLesson {
        QString id;
        qint64 number = 0;
        std::optional<QString> mapNumber;
        QString title;
        QString section;
        qint64 sectionNumber = 0;
        QString sectionLabel;
    };

    struct LeetCodeTag {
        qint64 number = 0;
        QString level;
        friend bool operator==(const LeetCodeTag&, const LeetCodeTag&) = default;
    };

    struct LeetCode {
        qint64 number = 0;
        QString title;
        QString level; // "Easy" or "Medium"
        std::optional<QString> question;
        std::optional<QStringList> topics;

        // Whether the problem matches one filter term; sectionName is its section as shown.
        bool has(const QString& term, const QString& sectionName) const;
        // The filter words of a text: folded, split at white space and commas.
        static QStringList words(const QString& text);
        friend bool operator==(const LeetCode&, const LeetCode&) = default;
    };

    struct LeetCodeSection {
        QString section;
        QList<LeetCode> problems;
        friend bool operator==(const LeetCodeSection&, const LeetCodeSection&) = default;
    };

    struct Track {
        struct Lesson {
            QString id;
            QString kind; // "last" marks the last steps under the Medium
            std::optional<QString> number;
            QString name;
            QString why;
            QStringList standsOn;
            QStringList steps; // lowest first
            friend bool operator==(const Lesson&, const Lesson&) = default;
        };

        qint64 number = 0; // LeetCode number of the Medium at the top
        QString question;  // the top
        QString title;
        QString says;
        QList<Lesson> lessons; // top lesson first
        std::optional<QHash<QString, qint64>> nested;

        // Steps from the last lesson to the first: the order of climbing, top excluded.
        QStringList climb() const;
        bool contains(const QString& id) const;
        const Lesson* lesson(const QString& questionId) const;
        const Lesson* above(const QString& lessonId) const;
        // Ids of the lessons whose every step is in right, in lesson order.
        static QSet<QString> closed(const Track& track, const QSet<QString>& right);
        friend bool operator==(const Track&, const Track&) = default;
    };

    struct Site {
        QList<Map::GroupInfo> groups;
        QList<CourseLesson> course;
        QList<Question> questions; // each made from its Question::Record as it is read
        QList<LeetCodeSection> leetcode;
        QList<Track> tracks;
        QHash<QString, LeetCodeTag> leetcodeOf;
    };

    // --- The assembled bank -------------------------------------------------------------

    struct Topic {
        QString id;
        QString name;
        QString group;
        QList<Question> questions;
    };

    struct Group {
        QString id;
        QString name;
        QList<Topic> topics;
        QList<Topic> live() const;    // topics with questions
        QList<Topic> waiting() const; // topics without questions
        QList<Question> questions() const;
    };

    struct Lesson {
        QString id;
        qint64 number = 0;
        QString shown;
        QString title;
        QString section;
        QList<Question> questions;
    };

    struct Section {
        QString id;
        qint64 number = 0;
        QString label;
        QList<Lesson> lessons;
        QList<Lesson> live() const;
        QList<Lesson> waiting() const;
        QList<Question> questions() const;
    };

    // What the filter matches a question against.
    struct FilterFields {
        QStringList numbers; // not folded
        QStringList words;   // folded
    };

    QList<Group> groups;
    QList<Section> sections;
    QList<LeetCodeSection> leetcode;
    QList<Track> tracks;
    QHash<QString, LeetCodeTag> leetcodeOf;
    QSet<QString> leetcodeQuestions;
    QHash<qint64, Track> tracksByNumber;
    QList<Question> questions;
    QHash<QString, Topic> topicsByID;
    QHash<QString, Group> groupsByID;
    QHash<QString, Lesson> lessonsByID;
    QHash<QString, Section> sectionsByID;
    QHash<QString, qint64> order; // id -> place in questions; question(id) looks up by it
    // Indexes built with the bank so that track and filter queries stay hash lookups.
    QHash<QString, QList<qsizetype>> tracksOf; // question id -> indexes in tracks holding it
    QHash<QString, LeetCode> leetcodeFor;      // question id -> first problem it stands for

    // Reads a questions file and assembles it; all or nothing. On failure answers none and
    // puts what is wrong, and where, in error.
    static std::optional<Bank> decode(const QByteArray& data, QString* error = nullptr);
    // Reads the questions file at path and decodes it; none when the file cannot be read or
    // does not decode, with the reason in error.
    static std::optional<Bank> read(const QString& path, QString* error = nullptr);
    static Bank make(const QList<Map::GroupInfo>& map, const QList<CourseLesson>& course,
                     const QList<Question>& all, const QList<LeetCodeSection>& leetcode,
                     const QList<Track>& tracks, const QHash<QString, LeetCodeTag>& leetcodeOf);
    static Bank empty();

    Bank() = default;
    Bank(const QList<Group>& groups, const QList<CourseLesson>& course,
         const QList<Question>& questions, const QList<LeetCodeSection>& leetcode,
         const QList<Track>& tracks, const QHash<QString, LeetCodeTag>& leetcodeOf);

    // Lookups by id; null when the bank has none. Pointers live as long as this bank.
    const Question* question(const QString& id) const;
    const Topic* topic(const QString& id) const;
    const Group* group(const QString& id) const;
    const Lesson* lesson(const QString& id) const;
    const Section* section(const QString& id) const;

    // The id of the topic (the level) that holds a question: its own topic when the map has
    // it, else "other". Whatever asks, scores or shows by level goes by this, not by the
    // question's own topic.
    QString topicOf(const Question& question) const;
    qint64 lessonNumber(const Question& question) const;
    QString lessonShown(const Question& question) const;
    QList<Topic> liveTopics() const;
    QList<Lesson> liveLessons() const;

    // Tracks.
    const Track* track(const QString& topQuestionId) const; // first track whose top is it
    QList<Track> tracksContaining(const QString& questionId) const;

    // Filter.
    QString leetcodeSectionName(const LeetCodeSection& section) const;
    FilterFields filterFields(const Question& question) const;
    QList<Question> questionsMatching(const QString& filter) const;
    QList<LeetCodeSection> leetcodeMatching(const QString& filter) const;

private:
    // Fills the lookups, the cleaned LeetCode 75 and the tracks from the groups, sections and
    // questions already in place.
    void index(const QList<LeetCodeSection>& leetcode, const QList<Track>& tracks);
};
