#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <csignal>
#include <sys/resource.h>

// This test program started again for one test (its full name), with a variable set that
// tells that test it runs as the child; without it the test skips itself.
inline QProcess* childTest(const QString& test, const QString& variable, const QString& value)
{
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    process->setProcessEnvironment(env);
    process->setProgram(QCoreApplication::applicationFilePath());
    process->setArguments({QStringLiteral("--gtest_filter=") + test});
    process->start();
    return process;
}

// In such a child: files may not grow past the limit, and a write past it fails instead of
// ending the process.
inline void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}
