#pragma once

#include "sandbox.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Running the sources in the Swift compiler's immediate mode (its JIT) inside the sandbox:
// no object files, no link step, no program file. The compiler runs shut in together with
// the program it runs, under the same limits, which then cover compiling as well.

// How an immediate run went: the compiler's messages when the sources did not compile,
// otherwise what the program did.
struct ImmediateRun {
    std::optional<QStringList> compileErrors;
    ShutIn shutIn;
};

// Compiles and runs the sources, already written into the job folder, in immediate mode.
// Nothing when this way cannot tell how they fare (a test framework imported, a toolchain
// without the compiler's frontend, a compiler that stopped for a reason of its own): they
// are then to be compiled as usual, which tells.
std::optional<ImmediateRun> runImmediately(const QString& job, const QMap<QString, QString>& files,
                                           const QStringList& flags, const QString& swiftc,
                                           const QString& profile);
