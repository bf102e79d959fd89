#pragma once

#include <QString>
#include <QStringList>

// The outcome of one graded run: whether it passed, one sentence, and the lines behind it.
struct Grade {
    bool passed = false;
    QString summary;
    QStringList details;

    friend bool operator==(const Grade&, const Grade&) = default;
};

// The lines of a failed grade that the views print: all of them when any is a check line
// ("✓"/"✗" first), otherwise the first six.
QStringList printedLines(const QStringList& lines);
