/*
 * Tests Command, which runs an argument list in a working folder under a time limit in seconds,
 * with an environment. It returns the status, the standard output, both streams joined and whether
 * the run timed out. shell wraps one line in /bin/sh -c, so each case can be written as a single
 * shell line. The tests check what is captured and that a program that cannot start fails at once.
 * They check that a run past its limit is stopped together with every process it started, while a
 * run merely slowed by a busy machine is not. start must return a future without blocking.
 */
#include "grader/command.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <signal.h>
#include <vector>

namespace {

// An empty environment leaves the child with ours unchanged. Each entry replaces or adds one
// variable.
Command::Result shell(const QString& line, int limit, const QString& folder,
                      const QHash<QString, QString>& environment = {})
{
    return Command::run({QStringLiteral("/bin/sh"), QStringLiteral("-c"), line}, folder, limit,
                        environment);
}

// wanted is compared whole, so status, stdout, the joined output and the timeout flag must all
// match.
struct Case {
    const char* name;
    QString line;
    QHash<QString, QString> environment;
    Command::Result wanted;
};

TEST(Command, CapturesWhatTheChildPrintsAndItsStatus)
{
    // The probe is set in our own environment so the cases can tell an inherited value from a
    // replaced one; it is unset at the end.
    qputenv("TAVOLIN_COMMAND_PROBE", "ours");
    // In the first case, stdout holds only out1 and out2, while output has err straight after them
    // with nothing between. A child killed by signal 9 reports 9 as its status.
    const Case cases[] = {
        {"both streams, nothing between them", "printf 'out1\\nout2'; printf 'err' >&2; exit 3", {},
         {3, "out1\nout2", "out1\nout2err", false}},
        {"empty environment inherits ours", "printf \"$TAVOLIN_COMMAND_PROBE\"", {},
         {0, "ours", "ours", false}},
        {"an entry replaces ours", "printf \"$TAVOLIN_COMMAND_PROBE\"",
         {{"TAVOLIN_COMMAND_PROBE", "theirs"}}, {0, "theirs", "theirs", false}},
        {"an entry is added to ours", "printf \"$TAVOLIN_COMMAND_PROBE/$TAVOLIN_OTHER\"",
         {{"TAVOLIN_OTHER", "added"}}, {0, "ours/added", "ours/added", false}},
        {"bad UTF-8 becomes U+FFFD", "printf 'a\\377b'", {},
         {0, QStringLiteral("a\uFFFDb"), QStringLiteral("a\uFFFDb"), false}},
        {"standard input is empty", "cat; printf done", {}, {0, "done", "done", false}},
        {"killed by a signal reports its number", "kill -9 $$", {}, {9, "", "", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // Ten seconds is far more than any of these lines needs, so none may time out.
        EXPECT_EQ(shell(c.line, 10, folder.path(), c.environment), c.wanted);
        // A run must leave nothing behind in its working folder.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
    }
    qunsetenv("TAVOLIN_COMMAND_PROBE");
}

// A program that cannot start gives status -1, no stdout, the reason in output and no timeout. A
// working folder that does not exist fails in the same way.
TEST(Command, AProgramThatCannotStartFailsAtOnce)
{
    QTemporaryDir folder;
    const Command::Result missing = Command::run({"/nonexistent/program"}, folder.path(), 5);
    EXPECT_EQ(missing.status, -1);
    EXPECT_EQ(missing.stdout, QString());
    EXPECT_TRUE(missing.output.contains("No such file or directory")) << missing.output.toStdString();
    EXPECT_FALSE(missing.timedOut);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    const Command::Result badFolder = Command::run({"/bin/true"}, folder.filePath("gone"), 5);
    EXPECT_EQ(badFolder.status, -1);
    EXPECT_FALSE(badFolder.output.isEmpty());
}

TEST(Command, StopsAChildAtTheLimitAndWhateverItStarted)
{
    // Each sleep's length is its marker among the processes.
    struct Stop {
        const char* name;
        QString line;
        QString marker;
        qint64 atMost; // ms
    };
    // The three cases each try a different way to outlive a plain stop: exec, ignoring SIGTERM,
    // and a background child that ignores it. The cases that ignore SIGTERM are given a later
    // bound in atMost.
    const Stop stops[] = {
        {"sleeps past the limit", "echo before; exec sleep 30.1111", "30.1111", 1400},
        {"ignores SIGTERM", "trap '' TERM; echo before; sleep 30.2222", "30.2222", 1900},
        {"background child ignoring SIGTERM", "(trap '' TERM; sleep 30.3333) & echo before; wait",
         "30.3333", 1900},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        QTemporaryDir folder;
        QElapsedTimer clock;
        clock.start();
        const Command::Result result = shell(s.line, 1, folder.path());
        // The limit is one second, so the run may not end before it.
        EXPECT_GE(clock.elapsed(), 1000);
        EXPECT_LE(clock.elapsed(), s.atMost);
        EXPECT_TRUE(result.timedOut);
        // Output written before the stop is still returned.
        EXPECT_EQ(result.stdout, "before\n");
        // No sleep that the shell started may survive the stop; its marker is what processLeft
        // looks for.
        EXPECT_FALSE(processLeft(s.marker));
    }
}

TEST(Command, AChildSlowedByALoadedMachineIsNotStoppedAtTheLimit)
{
    // Six busy loops outside the run share one processor with a count that needs a fifth of a
    // second of it, so the count takes some one and a half seconds against a limit of one.
    std::vector<std::unique_ptr<QProcess>> load;
    for (int i = 0; i < 6; ++i) {
        load.push_back(std::make_unique<QProcess>());
        // taskset -c 0 pins every loop to the first processor, where the counted run below is
        // pinned too.
        load.back()->start("taskset", {"-c", "0", "sh", "-c", "while :; do :; done"});
        ASSERT_TRUE(load.back()->waitForStarted());
    }
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    const Command::Result result = shell(
        "taskset -c 0 sh -c 'i=0; while [ $i -lt 200000 ]; do i=$((i+1)); done; echo counted'",
        1, folder.path());
    // The wall clock passes the one-second limit, yet the run must end normally with no timeout.
    EXPECT_GT(clock.elapsed(), 1000);
    EXPECT_EQ(result, (Command::Result {0, "counted\n", "counted\n", false}));
    // The busy loops are killed and waited for, so none outlives the test.
    for (const auto& busy : load) {
        busy->kill();
        busy->waitForFinished();
    }
}

TEST(Command, AChildThatIsTheLoadItselfIsStoppedAtTheLimit)
{
    // Busy loops of the run's own have had the limit's worth of processor time.
    QTemporaryDir folder;
    // Three busy loops pinned to one processor run in the background, and the shell waits on them
    // for ever, so only the limit can end the run.
    const Command::Result result = shell(
        "for i in 1 2 3; do taskset -c 0 sh -c 'while :; do : 30.6666; done' & done; wait", 1,
        folder.path());
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(processLeft("30.6666"));
}

TEST(Command, AChildThatEndsEarlyIsNotMarkedAndLeavesNothingRunning)
{
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    // The background sleep belongs to the run: it goes when the run ends.
    const Command::Result result = shell("sleep 30.4444 & echo done", 1, folder.path());
    // The run must end well before the one-second limit.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(result, (Command::Result {0, "done\n", "done\n", false}));
    EXPECT_FALSE(processLeft("30.4444"));
}

TEST(Command, StartDoesNotBlockTheCaller)
{
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    QFuture<Command::Result> future = Command::start(
        {"/bin/sh", "-c", "sleep 0.5; echo late"}, folder.path(), 5);
    // This is well under the half-second sleep, so start must return before the child ends.
    // result() then blocks until the child has ended.
    EXPECT_LT(clock.elapsed(), 300);
    EXPECT_EQ(future.result().stdout, "late\n");
}

} // namespace
