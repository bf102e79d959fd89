#pragma once

#include <QSet>
#include <QString>
#include <QUuid>

// What the last scoring step of a round did.
enum class ScoreEvent { gained, kept, late, lost, missed, again, missedAfterPass, lookedLost, looked };

// The percentages shown beside a scoring step: the level or lesson the question is scored
// in, and the overall share, before and after.
struct ScoreMove {
    QString topic;
    int before = 0;
    int after = 0;
    int overallBefore = 0;
    int overallAfter = 0;

    friend bool operator==(const ScoreMove&, const ScoreMove&) = default;
};

// How many of a set of questions are right. 100 % means every one of them is.
struct Share {
    int right = 0;
    int count = 0;

    int percent() const;

    friend bool operator==(const Share&, const Share&) = default;
};

// The highlight of what a score change touched; a new id restarts the views' animation.
struct Flash {
    QUuid id;
    QSet<QString> topics;
    QSet<QString> groups;
    QSet<QString> lessons;
    QSet<QString> sections;
    bool up = false;

    friend bool operator==(const Flash&, const Flash&) = default;
};
