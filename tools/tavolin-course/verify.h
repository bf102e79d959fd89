#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Proves with the real grader that a course works. The path is a course folder, built here
// as `build` would, or a questions file already built. Every answer must pass, every starter
// must fail, and every known-wrong solution (a question's wrong/*.swift, so only from a
// folder) must fail. Answers and known-wrong solutions are graded `runs` times each and must
// get the same verdict every time. Grades in parallel across the cores, prints one line per
// question (in the course's order), what went wrong below it, and a summary with the time
// taken. Grades only the questions named in `only` when it is not empty. True when
// everything holds.
bool verifyCourse(const QString& path, const QStringList& only, int runs, QTextStream& out);
