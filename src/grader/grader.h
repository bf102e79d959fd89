#pragma once

#include <QString>

// The grader's one setting: the sandbox profile a compiled submission runs under. The
// engine keeps one for the life of the application and passes it to gradeChecks (grade.h),
// which is a free function, blocking, and safe to call from any number of threads at once.
struct Grader {
    QString sandbox = defaultSandbox();

    // The profile that ships inside the application.
    static QString defaultSandbox();

    friend bool operator==(const Grader&, const Grader&) = default;
};
