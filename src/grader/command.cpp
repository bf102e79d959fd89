#include "command.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unordered_map>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How long a child asked to stop at its limit may take before it is killed.
constexpr auto grace = 500ms;
// However loaded the machine, a run ends within this time after its limit, so that a program
// that never stops comes back within about 20 s of a 12 s limit; a fine answer keeps its
// limit unless a processor is denied it for longer.
constexpr auto mostStretch = 8s;

// What a run's processes have had of the processors (the kernel's /proc/PID/schedstat):
// all of them together ran for `ran`; the one that waited longest, ready to run, for a
// processor waited `waited`, the time a loaded machine took from it.
struct Share {
    std::chrono::nanoseconds ran {0};
    std::chrono::nanoseconds waited {0};
};

Share shareOf(pid_t root)
{
    std::unordered_map<pid_t, std::vector<pid_t>> children;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const pid_t pid = name.toInt(&isProcess);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!isProcess || !stat.open(QIODevice::ReadOnly))
            continue;
        // After the name in parentheses (which may hold anything): the state, then the parent.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[pid_t(fields.at(1).toInt())].push_back(pid);
    }
    Share share;
    std::vector<pid_t> pending {root};
    while (!pending.empty()) {
        const pid_t pid = pending.back();
        pending.pop_back();
        QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
        if (schedstat.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> fields = schedstat.readAll().split(' ');
            if (fields.size() > 1) {
                share.ran += std::chrono::nanoseconds(fields.at(0).toLongLong());
                share.waited = std::max(share.waited, std::chrono::nanoseconds(fields.at(1).toLongLong()));
            }
        }
        const auto found = children.find(pid);
        if (found != children.end())
            pending.insert(pending.end(), found->second.begin(), found->second.end());
    }
    return share;
}

// A child process and the watch on its wall clock. The watch only signals the child's group
// while the waiter has not yet taken the child's exit, so a reused process id is never hit.
class Running {
public:
    explicit Running(pid_t pid) : pid(pid) {}

    void watch(std::chrono::seconds limit)
    {
        watcher = std::thread([this, limit] { enforce(limit); });
    }

    // Blocks until the child ended, kills the rest of its group, reaps it; its wait status.
    int wait()
    {
        siginfo_t info {};
        while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) == -1 && errno == EINTR) {
        }
        {
            std::lock_guard lock(mutex);
            exited = true;
            // The child is a zombie still, so its group id cannot have been reused.
            kill(-pid, SIGKILL);
        }
        changed.notify_all();
        watcher.join();
        int status = 0;
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
        return status;
    }

    bool stoppedAtLimit() const { return timedOut; }

private:
    // The limit counts the time the run could have used: time spent waiting for a processor
    // on a loaded machine moves the deadline on, so a busy machine does not stop a program
    // that would have finished. A run that has had the limit's worth of processor time is
    // the load itself and gets no more, and a last deadline holds whatever the load.
    void enforce(std::chrono::seconds limit)
    {
        const auto start = std::chrono::steady_clock::now();
        const auto last = start + limit + mostStretch;
        auto deadline = start + limit;
        // A process that waited and then ended is gone from /proc, but its wait was the run's.
        std::chrono::nanoseconds waited {0};
        std::unique_lock lock(mutex);
        while (!changed.wait_until(lock, deadline, [this] { return exited; })) {
            const Share share = shareOf(pid);
            waited = std::max(waited, share.waited);
            const auto due = start + limit + waited;
            if (share.ran >= limit || due <= deadline || deadline >= last)
                break;
            deadline = std::min(due, last);
        }
        if (exited)
            return;
        timedOut = true;
        kill(-pid, SIGTERM);
        if (changed.wait_for(lock, grace, [this] { return exited; }))
            return;
        kill(-pid, SIGKILL);
    }

    pid_t pid;
    std::mutex mutex;
    std::condition_variable changed;
    bool exited = false;
    bool timedOut = false; // written by the watcher under the mutex, read after join
    std::thread watcher;
};

Command::Result failure(const QString& description)
{
    return {-1, QString(), description, false};
}

// The environment block for the child: ours with the given entries added or replaced.
std::vector<QByteArray> environmentFor(const QHash<QString, QString>& extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        environment.insert(it.key(), it.value());
    std::vector<QByteArray> block;
    for (const QString& key : environment.keys())
        block.push_back((key + u'=' + environment.value(key)).toLocal8Bit());
    return block;
}

std::vector<char*> pointersTo(std::vector<QByteArray>& strings)
{
    std::vector<char*> pointers;
    for (QByteArray& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

QString readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()); // invalid bytes become U+FFFD
}

// Starts the child in its own process group with the capture files as its output.
// Answers its pid, or -1 with the reason in error.
pid_t spawn(const QStringList& arguments, const QString& folder, int out, int err,
            const QHash<QString, QString>& environment, QString& error)
{
    std::vector<QByteArray> argumentStrings;
    for (const QString& argument : arguments)
        argumentStrings.push_back(argument.toLocal8Bit());
    std::vector<char*> argv = pointersTo(argumentStrings);
    std::vector<QByteArray> environmentStrings;
    if (!environment.isEmpty())
        environmentStrings = environmentFor(environment);
    std::vector<char*> envp = pointersTo(environmentStrings);

    const QByteArray where = QFile::encodeName(folder);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigfillset(&defaults);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
        POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int code = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(),
                                 environment.isEmpty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (code != 0) {
        error = QStringLiteral("The program %1 could not be started: %2")
                    .arg(arguments.value(0), QString::fromLocal8Bit(std::strerror(code)));
        return -1;
    }
    return pid;
}

int openCapture(const QString& path, QString& error)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd == -1)
        error = QStringLiteral("The file %1 could not be opened: %2")
                    .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return fd;
}

int decoded(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return WTERMSIG(waitStatus);
    return waitStatus;
}

} // namespace

Command::Result Command::run(const QStringList& arguments, const QString& folder, int limit,
                             const QHash<QString, QString>& environment)
{
    if (arguments.isEmpty())
        return failure(QStringLiteral("No program was given."));
    const QDir dir(folder);
    const QString outPath = dir.filePath(QStringLiteral("stdout.t"));
    const QString errPath = dir.filePath(QStringLiteral("stderr.t"));

    QString error;
    const int out = openCapture(outPath, error);
    if (out == -1)
        return failure(error);
    const int err = openCapture(errPath, error);
    if (err == -1) {
        ::close(out);
        QFile::remove(outPath);
        return failure(error);
    }
    const pid_t pid = spawn(arguments, folder, out, err, environment, error);
    ::close(out);
    ::close(err);
    if (pid == -1) {
        QFile::remove(outPath);
        QFile::remove(errPath);
        return failure(error);
    }

    Running running(pid);
    running.watch(std::chrono::seconds(limit));
    const int status = decoded(running.wait());

    const QString standardOutput = readWhole(outPath);
    const QString standardError = readWhole(errPath);
    QFile::remove(outPath);
    QFile::remove(errPath);
    return {status, standardOutput, standardOutput + standardError, running.stoppedAtLimit()};
}

QFuture<Command::Result> Command::start(const QStringList& arguments, const QString& folder,
                                        int limit, const QHash<QString, QString>& environment)
{
    return QtConcurrent::run([=] { return run(arguments, folder, limit, environment); });
}
