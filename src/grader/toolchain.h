#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Finding the Swift compiler and the test kits of its toolchain: our stand-in for xcrun.

// The compiler to use: the one TAVOLIN_SWIFTC names (and only that one, when set), else
// swiftc on PATH, else the first of the usual install prefixes that has one.
std::optional<QString> swiftCompiler();

// What to tell the learner when swiftCompiler() finds none.
QString missingCompilerMessage();

// What the compiler says of its toolchain (-print-target-info): the folders of the runtime
// libraries a program it builds loads, and the runtime's resource folder (modules, plugins).
struct TargetInfo {
    QStringList runtimeLibraryPaths;
    QString runtimeResourcePath;

    friend bool operator==(const TargetInfo&, const TargetInfo&) = default;
};

// Asked of the compiler once per process: the first answer for each compiler path is kept.
// Nothing when it cannot tell. The compiler may be a wrapper or a toolchain manager's proxy;
// what it answers holds, wherever its own file sits.
std::optional<TargetInfo> targetInfo(const QString& swiftc);

// The compiler's frontend (swift-frontend), which the driver runs to compile, with the
// toolchain folder that holds it (bin, lib) and the runtime's resource folder in it.
struct Frontend {
    QString program;
    QString toolchain;
    QString resources;

    friend bool operator==(const Frontend&, const Frontend&) = default;
};

// The frontend of the compiler: beside the compiler's own file when that is the
// toolchain's driver, as the driver finds it; otherwise (a wrapper, a proxy) in the
// toolchain its target info names. Nothing when there is none.
std::optional<Frontend> frontendOf(const QString& swiftc);

// The folders a submission needs to import and run a test framework: where the modules
// are (frameworks), the libraries (lib) and the macro plugins (plugins).
struct TestKit {
    QString frameworks;
    QString lib;
    QString plugins;

    friend bool operator==(const TestKit&, const TestKit&) = default;
};

// The process-wide cache of test kits found, by platform name ("linux"). Only lookups that
// succeeded are kept; it only grows. Guarded by one lock, never held across a command.
struct TestKits {
    static std::optional<TestKit> cached(const QString& sdk);
    static void store(const QString& sdk, const TestKit& kit);
};

// The test kit of the platform's SDK under the compiler's toolchain (from its target info);
// nothing when it cannot tell.
std::optional<TestKit> testKit(const QString& sdk);

// Whether any of the sources imports a test framework (Testing or XCTest).
bool importsTestKit(const QMap<QString, QString>& files);

// Extra compiler (and, when runs, linker) arguments for sources that import Testing or
// XCTest; empty when none does or no kit is found.
QStringList testingFlags(const QMap<QString, QString>& files, const QString& sdk, bool runs);
