#pragma once

#include <QString>
#include <QTextStream>

// Grades every question of a questions file twice with the real grader: its answer must
// pass, its starter must not. Runs the questions in parallel across the cores, prints one
// line per question (in the file's order) and a summary to out. True when all hold.
bool verifyCourse(const QString& path, QTextStream& out);
