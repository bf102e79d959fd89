#pragma once

#include "command.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Running a compiled submission shut in: bubblewrap driven by a profile file, shell limits
// on CPU time, file size and memory, and a control group capping processes and memory
// where the system lets us make one. Our stand-in for sandbox-exec.

// The profile that ships with the application (a Qt resource path).
QString bundledSandboxProfile();

// The bubblewrap arguments of a profile: one option with its values per line, "#" starts a
// comment line; ${NAME} is replaced by a value of the parameter NAME (JOB, BINARY, RUNTIME)
// after the line is split at white space, so a value with spaces stays one argument. A line
// comes once for each value of the parameters it names: RUNTIME's folders are many.
std::optional<QStringList> sandboxArguments(const QString& profilePath,
                                            const QHash<QString, QStringList>& parameters);

// bwrap on PATH or in /usr/bin, or nothing.
std::optional<QString> bubblewrap();

// A control group made for one run, capping its processes and memory; everything still in
// it is killed and the group removed when the cage goes. Holds nothing where no group can
// be made (then the wall clock and the PID namespace still end the run).
class Cage {
public:
    static constexpr int processCap = 128;                        // tasks, threads included
    static constexpr qint64 memoryCap = qint64(2) * 1024 * 1024 * 1024; // bytes, all together

    Cage();
    ~Cage();
    Cage(const Cage&) = delete;
    Cage& operator=(const Cage&) = delete;

    // The "cgroup.procs" files a process writes its pid to, to join.
    QStringList joinFiles() const { return procs; }
    bool capsProcesses() const { return processes; }
    bool capsMemory() const { return !memoryEvents.isEmpty(); }
    // Whether the kernel killed a process of the cage for going over its memory cap.
    bool killedForMemory() const;

private:
    QStringList groups; // folders made, removed at the end
    QStringList procs;
    bool processes = false;
    QString memoryEvents; // the memory group's file that counts its kills; empty: no cap
};

// The address space each process of a compiled program may take.
constexpr qint64 programAddressSpace = qint64(1) << 30;

// The shell line that sets the limits (the address space in bytes), joins the cage and
// becomes bubblewrap ("$0") with its arguments ("$@").
QString sandboxShellLine(const Cage& cage, qint64 addressSpace = programAddressSpace);

// The same for a process that lives on, a language server: no cap on its CPU time, which
// adds up over hours, nor on its address space, which it reserves by the gigabyte; the cage
// caps its memory. Its files (a module cache, logs) may grow to 1 GiB each.
QString serverShellLine(const Cage& cage);

// What a run shut in did.
struct ShutIn {
    Command::Result result;
    bool killedForMemory = false; // the cage killed one of its processes at the memory cap
};

// What to run shut in: the program (an absolute path, the profile's BINARY) and the
// arguments that follow it, the folders it loads from besides the system's (RUNTIME,
// read-only), and the address space each of its processes may take.
struct Confined {
    QStringList command;
    QStringList readable;
    qint64 addressSpace = programAddressSpace;
};

// Runs the program in the job folder under the profile, with the limits and a cage, for at
// most 12 s of wall clock. Nothing, and the reason in failure, when bubblewrap or the
// profile is missing.
std::optional<ShutIn> runShutIn(const QString& job, const Confined& program,
                                const QString& profile, QString& failure);
