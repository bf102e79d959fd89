#pragma once

#include "bank/question.h"
#include "grader/grade.h"

#include <QString>
#include <memory>

// What grades a submission: code and question in, a Grade out. Called on a pool thread,
// so an implementation must not touch the engine.
class Grading {
public:
    virtual ~Grading();
    virtual Grade grade(const QString& code, const Question& question) = 0;
};

// The grader the engine uses unless it is given another: it compiles and runs the code.
std::shared_ptr<Grading> defaultGrading();
