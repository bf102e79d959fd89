#pragma once

#include "bank/bank.h"

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

// The questions file that start-up reads: the one TAVOLIN_BANK names, or else the kept copy of
// the site's file in the engine's folder, or else, before the site has ever answered (or when
// its copy is damaged), the course that ships with the program. Reading and decoding it is the slowest step of
// start-up and touches nothing of the engine, so the application may do it on another thread
// while it sets up fonts, and hand the result to the Practice it then makes.
struct QuestionsFile {
    bool named = false; // TAVOLIN_BANK names it: its faults are shown to the learner
    QString path;
    std::optional<QDateTime> changed; // the file's date, taken before it was read
    std::optional<Bank> bank;         // absent when the file could not be read or decoded
    QString error;                    // and then, why

    static QuestionsFile read(const QProcessEnvironment& environment, const QString& bundledCourse = {});
    // The file at path, its date taken first so that a change during the read is seen later.
    static QuestionsFile readFile(const QString& path);
    // The kept copy of the site's file for an environment.
    static QString keptCopy(const QProcessEnvironment& environment);
    // The course that ships with the running program: installed beside it in
    // ../share/tavolin/course.json, or, for a program run from its build folder, the course that
    // build made. Empty when there is none.
    static QString bundledCourse();
};
