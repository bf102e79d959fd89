#include "grading.h"

#include "grader/grade.h"
#include "grader/grader.h"

Grading::~Grading() = default;

namespace {

// The real thing: the learner's code built with the question's checks and run shut in.
class Checks : public Grading {
public:
    Grade grade(const QString& code, const Question& question) override
    {
        return gradeChecks(code, question, grader_);
    }

private:
    const Grader grader_ {}; // made once, at start-up
};

} // namespace

std::shared_ptr<Grading> defaultGrading()
{
    return std::make_shared<Checks>();
}
