#pragma once

#include "grader.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct Question;
struct Run;

// The outcome of one graded run: whether it passed, one sentence, and the lines behind it.
struct Grade {
    bool passed = false;
    QString summary;
    QStringList details;

    friend bool operator==(const Grade&, const Grade&) = default;
};

// The fixed check functions compiled with every submission, as "Expect.swift".
QString expectSwift();

// The sources compiled for the code and the question's checks, by file name:
// "Submission.swift" (the code), "main.swift" (the checks) and "Expect.swift".
QMap<QString, QString> submissionFiles(const QString& code, const Question& question);

// Compiles the code with the question's checks, runs it shut in and reads the run into a
// Grade. Blocks the calling thread (seconds); safe to call from several threads at once.
// Never fails: every failure is a Grade that says what happened.
Grade gradeChecks(const QString& code, const Question& question, const Grader& grader = Grader());

// Reads a finished run into a Grade: its compile errors, its stop, or its check lines.
Grade gradeOf(const Run& run);

// The compiler's combined output as short messages pointing at the learner's lines; never
// empty.
QStringList errors(const QString& output);

// The lines of a failed grade that the views print: all of them when any is a check line
// ("✓"/"✗" first), otherwise the first six.
QStringList printedLines(const QStringList& lines);
