#pragma once

#include <cstdio>
#include <cstdlib>

// The project's assertion: on in every build, whatever NDEBUG or QT_NO_DEBUG say. A condition
// that does not hold is a fault of ours, not of the learner's input, so the process stops
// at once with the condition, the file and the line on standard error.
#define VERIFY(condition) \
    (static_cast<bool>(condition) ? void(0) : ::verifyFailed(#condition, __FILE__, __LINE__))

[[noreturn]] inline void verifyFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "VERIFICATION FAILED: %s at %s:%d\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}
