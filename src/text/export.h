#pragma once

#include <QString>

struct Question;

// `code` inside a `Solution` class, unless a line of it already declares that class.
QString inSolution(const QString& code);

// One file to paste over main.swift of a new command-line project: the question's head
// comment, `code` inside `Solution`, and the question's tests, a blank line apart.
QString xcodeFile(const Question& question, const QString& code);
