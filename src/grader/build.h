#pragma once

#include "grader.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The outcome of compiling and running one submission.
struct Run {
    std::optional<QStringList> compileErrors; // present when no program was built
    int status = 0;                            // 0 when there was no run
    bool timedOut = false;
    bool outOfMemory = false;                  // a process of it was killed at the memory cap
    QStringList lines;                         // first 200 non-empty lines printed
    QString errorOutput;

    friend bool operator==(const Run&, const Run&) = default;
};

// The compiler arguments a question's language mode and default isolation ask for.
QStringList flags(const std::optional<QString>& isolation, const std::optional<QString>& swift);

// Arguments we add to every compile: they make it faster and change nothing it produces.
QStringList speedFlags();

// Writes the files (name -> text) into a fresh job folder, compiles them, runs the program
// in the sandbox with its limits and removes the folder again. Blocks; never fails: every
// failure is folded into the Run.
Run compileAndRun(const QMap<QString, QString>& files, const QStringList& flags,
                  const Grader& grader = Grader());
