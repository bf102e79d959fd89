#include "grading.h"

Grading::~Grading() = default;

namespace {

// Stands in while no grader is built into this program.
class Unavailable : public Grading {
public:
    Grade grade(const QString&, const Question&) override
    {
        return Grade{false, QStringLiteral("Grading is not available in this build."), {}};
    }
};

} // namespace

std::shared_ptr<Grading> defaultGrading()
{
    return std::make_shared<Unavailable>();
}
