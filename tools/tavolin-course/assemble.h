#pragma once

#include <QByteArray>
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

// Reads the course sources under a folder (map.json, lessons.json, leetcode.json,
// tracks.json and questions/<id>/) and makes one questions file of them. Sources that would
// make a broken bank are refused: on failure answers none and puts the file at fault and
// what is wrong with it in error.
std::optional<QByteArray> assembleCourse(const QString& folder, QString* error,
                                         CourseCounts* counts = nullptr);
