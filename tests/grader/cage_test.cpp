#include "grader/command.h"
#include "grader/grade.h"
#include "grader/sandbox.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <iostream>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

TEST(Cage, CapsWhatJoinsItAndKillsWhatIsLeftWhenItGoes)
{
    QTemporaryDir folder;
    QStringList groups;
    QFuture<Command::Result> run;
    {
        const Cage cage;
        if (!cage.capsProcesses())
            GTEST_SKIP() << "no control group can be made here; the wall clock holds alone";
        for (const QString& procs : cage.joinFiles()) {
            const QString group = QFileInfo(procs).path();
            groups << group;
            // Each group holds one cap, or a unified one both; a file that is there says it.
            const struct {
                const char* file;
                qint64 cap;
            } caps[] = {{"/pids.max", Cage::processCap},
                        {"/memory.limit_in_bytes", Cage::memoryCap},
                        {"/memory.max", Cage::memoryCap}};
            for (const auto& cap : caps) {
                if (QFileInfo::exists(group + cap.file)) {
                    EXPECT_EQ(readAll(group + cap.file), QString::number(cap.cap)) << cap.file;
                }
            }
        }
        std::cout << "caps processes: yes, caps memory: " << (cage.capsMemory() ? "yes" : "no") << "\n";

        // A shell that joins the cage the way the sandbox line does, then would sleep on.
        run = Command::start({"/bin/sh", "-c", sandboxShellLine(cage), "/bin/sleep", "30.5555"},
                             folder.path(), 20);
        QElapsedTimer clock;
        clock.start();
        while (readAll(cage.joinFiles().first()).isEmpty() && clock.elapsed() < 5000)
            QThread::msleep(10);
        ASSERT_FALSE(readAll(cage.joinFiles().first()).isEmpty());
    }
    QElapsedTimer clock;
    clock.start();
    const Command::Result result = run.result();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(result.status, 9); // SIGKILL
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(processLeft("30.5555"));
    for (const QString& group : groups)
        EXPECT_FALSE(QFileInfo::exists(group)) << group.toStdString();
}

TEST(Cage, AProgramKilledAtTheMemoryCapIsToldSo)
{
    if (!Cage().capsMemory())
        GTEST_SKIP() << "no memory control group can be made here";
    // 3 GiB touched in four processes, each under the address-space limit of one process,
    // all of them holding on: the cage kills at 2 GiB, and what is left of the run the wall
    // clock ends.
    const Grade grade = gradeChecks(
        "import Glibc\n"
        "func hold(_ size: Int) { let p = malloc(size)!; memset(p, 1, size); sleep(60) }\n"
        "func allocate() {\n"
        "    print(\"✓ allocating\")\n"
        "    for _ in 0..<3 where fork() == 0 { hold(768 << 20); exit(0) }\n"
        "    hold(768 << 20)\n"
        "}\n",
        questionWith("allocate()"));
    EXPECT_FALSE(grade.passed);
    EXPECT_EQ(grade.summary, "It used more memory than allowed, and was stopped.");
    EXPECT_EQ(grade.details, QStringList {"✓ allocating"});
}

} // namespace
