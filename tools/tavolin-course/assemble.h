#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// What one course build made, for the line the tool prints.
struct CourseCounts {
    qsizetype questions = 0;
    qsizetype lessons = 0;
    qsizetype sections = 0;
    qsizetype groups = 0;
    qsizetype leetcode = 0;
    qsizetype linked = 0;
    qsizetype tracks = 0;
};

// A solution a learner could plausibly write that the question's checks must turn down:
// one file of a question's wrong/ folder.
struct KnownWrong {
    QString file; // relative to the course folder, as reports name it
    QString code;
};

// A course made into one questions file, with what stays outside the file.
struct AssembledCourse {
    QByteArray file;
    CourseCounts counts;
    QHash<QString, QList<KnownWrong>> knownWrong; // by question id, in file-name order
};

// Reads the course sources under a folder (map.json, lessons.json, leetcode.json,
// tracks.json and questions/<id>/) and makes one questions file of them. Sources that would
// make a broken bank are refused: on failure answers none and puts the file at fault and
// what is wrong with it in error.
std::optional<AssembledCourse> assembleCourse(const QString& folder, QString* error);
