#include "sandbox.h"

#include "base/verify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <signal.h>

namespace {

// Per process: 10 s of CPU, 2048 blocks of file, and the address space given (in KiB).
// dash takes one limit per ulimit, and a limit that cannot be set must not let the program
// run.
QString limits(qint64 addressSpace)
{
    return QStringLiteral("ulimit -t 10 && ulimit -f 2048 && ulimit -v %1 || exit 125; ")
        .arg(addressSpace / 1024);
}

// Where this process sits in each control group hierarchy that has the controller:
// the folder under which a group of ours would go.
struct Hierarchy {
    QString folder;
    bool unified = false;
};

QList<Hierarchy> hierarchiesWith(const QString& controller)
{
    // Mount points of the cgroup file systems, from mountinfo: v1 mounts name their
    // controllers in the super options, the unified (v2) mount is "cgroup2".
    QFile mountinfo(QStringLiteral("/proc/self/mountinfo"));
    QFile membership(QStringLiteral("/proc/self/cgroup"));
    if (!mountinfo.open(QIODevice::ReadOnly) || !membership.open(QIODevice::ReadOnly))
        return {};
    QString v1Mount, v2Mount;
    for (const QByteArray& raw : mountinfo.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const qsizetype dash = line.indexOf(QStringLiteral(" - "));
        if (dash < 0)
            continue;
        const QStringList before = line.left(dash).split(u' ');
        const QStringList after = line.mid(dash + 3).split(u' ');
        if (before.size() < 5 || after.size() < 3)
            continue;
        if (after[0] == QStringLiteral("cgroup2") && v2Mount.isEmpty())
            v2Mount = before[4];
        else if (after[0] == QStringLiteral("cgroup") && after[2].split(u',').contains(controller))
            v1Mount = before[4];
    }
    QList<Hierarchy> found;
    for (const QByteArray& raw : membership.readAll().split('\n')) {
        const QList<QByteArray> fields = raw.split(':');
        if (fields.size() < 3)
            continue;
        const QString path = QString::fromUtf8(fields[2]);
        const QString controllers = QString::fromUtf8(fields[1]);
        if (controllers.isEmpty() && !v2Mount.isEmpty()) {
            // Our own group may hold processes, which keeps it from handing controllers
            // down; its parent (a delegated slice, for a desktop user) may not.
            found.append({v2Mount + path, true});
            if (path != QStringLiteral("/"))
                found.append({v2Mount + QFileInfo(path).path(), true});
        }
        else if (controllers.split(u',').contains(controller) && !v1Mount.isEmpty())
            found.append({v1Mount + path, false});
    }
    return found;
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

// Makes a group under the hierarchy and sets the limit file; answers the group's folder.
std::optional<QString> makeGroup(const Hierarchy& hierarchy, const QString& limitFile, const QByteArray& limit)
{
    if (hierarchy.unified) {
        // Hand both controllers down at once, so one unified group can carry both caps.
        const QString subtree = hierarchy.folder + QStringLiteral("/cgroup.subtree_control");
        writeFile(subtree, "+pids");
        writeFile(subtree, "+memory");
    }
    const QString group = hierarchy.folder + QStringLiteral("/tavolin-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (!QDir().mkdir(group))
        return std::nullopt;
    if (!writeFile(group + u'/' + limitFile, limit)) {
        QDir().rmdir(group);
        return std::nullopt;
    }
    return group;
}

QList<qint64> members(const QString& group)
{
    QFile file(group + QStringLiteral("/cgroup.procs"));
    QList<qint64> pids;
    if (!file.open(QIODevice::ReadOnly))
        return pids;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            pids.append(line.toLongLong());
    return pids;
}

// Kills whatever is left in the group (a fork that raced the kill is caught on the next
// round) and removes it; gives up after about two seconds.
void empty(const QString& group)
{
    for (int round = 0; round < 200; ++round) {
        const QList<qint64> pids = members(group);
        if (pids.isEmpty() && QDir().rmdir(group))
            return;
        for (qint64 pid : pids)
            kill(pid_t(pid), SIGKILL);
        QThread::msleep(10);
    }
}

// The words of one profile line with the parameters put in: the line once for each value of
// every parameter it names, so not at all for a parameter without values.
QList<QStringList> filledIn(const QStringList& words, const QHash<QString, QStringList>& parameters)
{
    QList<QStringList> lines {words};
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        const QString name = QStringLiteral("${") + it.key() + u'}';
        QList<QStringList> filled;
        for (const QStringList& line : lines) {
            if (!line.join(u' ').contains(name)) {
                filled.append(line);
                continue;
            }
            for (const QString& value : it.value())
                filled.append(QStringList(line).replaceInStrings(name, value));
        }
        lines = filled;
    }
    return lines;
}

QString quoted(const QString& text)
{
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + inner + u'\'';
}

// Joins the cage and becomes bubblewrap. Joining is best effort: a group we could make but
// not enter leaves the process uncapped, as on a system without groups.
QString joinedThenBubblewrap(const Cage& cage)
{
    QString line;
    for (const QString& file : cage.joinFiles())
        line += QStringLiteral("{ echo $$ > %1; } 2>/dev/null; ").arg(quoted(file));
    return line + QStringLiteral("exec \"$0\" \"$@\"");
}

} // namespace

QString bundledSandboxProfile()
{
    return QStringLiteral(":/tavolin/submission.sb");
}

std::optional<QStringList> sandboxArguments(const QString& profilePath,
                                            const QHash<QString, QStringList>& parameters)
{
    QFile file(profilePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList arguments;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        for (const QStringList& filled : filledIn(trimmed.split(space, Qt::SkipEmptyParts), parameters))
            arguments += filled;
    }
    return arguments;
}

std::optional<QString> bubblewrap()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    if (!onPath.isEmpty())
        return onPath;
    if (QFileInfo(QStringLiteral("/usr/bin/bwrap")).isExecutable())
        return QStringLiteral("/usr/bin/bwrap");
    return std::nullopt;
}

Cage::Cage()
{
    for (const Hierarchy& hierarchy : hierarchiesWith(QStringLiteral("pids"))) {
        if (auto group = makeGroup(hierarchy, QStringLiteral("pids.max"),
                                   QByteArray::number(processCap))) {
            groups.append(*group);
            processes = true;
            break;
        }
    }
    for (const Hierarchy& hierarchy : hierarchiesWith(QStringLiteral("memory"))) {
        const QString limitFile = hierarchy.unified ? QStringLiteral("memory.max")
                                                    : QStringLiteral("memory.limit_in_bytes");
        // Where the group counts the processes it killed for memory ("oom_kill N").
        const QString eventsFile = hierarchy.unified ? QStringLiteral("/memory.events")
                                                     : QStringLiteral("/memory.oom_control");
        if (hierarchy.unified && processes && groups.last().startsWith(hierarchy.folder)) {
            // One unified group carries both caps.
            if (writeFile(groups.last() + u'/' + limitFile, QByteArray::number(memoryCap))) {
                memoryEvents = groups.last() + eventsFile;
                break;
            }
            continue;
        }
        if (auto group = makeGroup(hierarchy, limitFile,
                                   QByteArray::number(memoryCap))) {
            groups.append(*group);
            memoryEvents = *group + eventsFile;
            break;
        }
    }
    for (const QString& group : groups)
        procs.append(group + QStringLiteral("/cgroup.procs"));
}

bool Cage::killedForMemory() const
{
    QFile events(memoryEvents);
    if (memoryEvents.isEmpty() || !events.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : events.readAll().split('\n')) {
        if (line.startsWith("oom_kill "))
            return line.mid(9).toLongLong() > 0;
    }
    return false;
}

Cage::~Cage()
{
    for (const QString& group : groups)
        empty(group);
}

QString sandboxShellLine(const Cage& cage, qint64 addressSpace)
{
    return limits(addressSpace) + joinedThenBubblewrap(cage);
}

QString serverShellLine(const Cage& cage)
{
    return QStringLiteral("ulimit -f 2097152 || exit 125; ") + joinedThenBubblewrap(cage);
}

std::optional<ShutIn> runShutIn(const QString& job, const Confined& program,
                                const QString& profile, QString& failure)
{
    VERIFY(!program.command.isEmpty());
    const std::optional<QString> bwrap = bubblewrap();
    if (!bwrap) {
        failure = QStringLiteral("The program could not be run: the sandbox bubblewrap (bwrap) "
                                 "was not found; install the bubblewrap package.");
        return std::nullopt;
    }
    const std::optional<QStringList> arguments = sandboxArguments(profile,
        {{QStringLiteral("JOB"), {job}}, {QStringLiteral("BINARY"), {program.command.first()}},
         {QStringLiteral("RUNTIME"), program.readable}});
    if (!arguments) {
        failure = QStringLiteral("The program could not be run: the sandbox profile %1 could "
                                 "not be read.").arg(profile);
        return std::nullopt;
    }
    const Cage cage;
    const Command::Result result = Command::run(
        QStringList {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                     sandboxShellLine(cage, program.addressSpace), *bwrap}
            + *arguments + program.command.mid(1),
        job, 12);
    return ShutIn {result, cage.killedForMemory()};
}
