#pragma once

#include <QList>
#include <QString>
#include <optional>

// One line of the answer, marked when the learner's code has no line to match it.
struct ComparedLine
{
    QString text;
    bool marked = false;

    friend bool operator==(const ComparedLine&, const ComparedLine&) = default;
};

// Every line of the answer in order, and whether the learner's code is the answer line for line.
struct Comparison
{
    QList<ComparedLine> lines;
    bool same = false;

    friend bool operator==(const Comparison&, const Comparison&) = default;
};

// Marks the answer's lines that `mine` does not hold, in order, by a longest common
// subsequence of whole lines. Indentation is part of a line.
Comparison answerLines(const QString& mine, const QString& answer);

// The lines from the first marked one to the last, each ending in a line feed; none when
// nothing is marked.
std::optional<QString> changedSection(const QList<ComparedLine>& lines);

// The one-sentence verdict shown with a comparison.
QString verdict(const Comparison& comparison);
