#include "grader/grade.h"
#include "grader/toolchain.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Sets an environment variable for one scope.
class Setting {
public:
    Setting(const char* name, const QByteArray& value) : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~Setting() { had ? qputenv(name, old) : qunsetenv(name); }

private:
    const char* name;
    QByteArray old;
    bool had;
};

// A swiftc that is a script in a folder of its own, as a toolchain manager installs it: it
// notes the mode of the folder it runs in and its arguments in "calls", then execs the real
// compiler.
class WrapperCompiler {
public:
    WrapperCompiler()
    {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s %s\\n' \"$(stat -c %a .)\" \"$*\" >> '%1'\n"
                                    "exec '%2' \"$@\"\n")
                         .arg(folder.filePath("calls"), swiftCompiler().value_or(QString()))
                         .toUtf8());
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QString path() const { return folder.filePath("swiftc"); }
    QStringList calls() const
    {
        QFile file(folder.filePath("calls"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }
    QStringList callsWith(const QString& argument) const { return calls().filter(argument); }

private:
    QTemporaryDir folder;
};

TEST(Toolchain, CompilerIsTheNamedOneThenPathThenPrefixes)
{
    const QString onPath = QStandardPaths::findExecutable("swiftc");
    ASSERT_FALSE(onPath.isEmpty());
    {
        Setting named("TAVOLIN_SWIFTC", "/opt/swift/usr/bin/swiftc");
        EXPECT_EQ(swiftCompiler(), QString("/opt/swift/usr/bin/swiftc"));
    }
    {
        Setting named("TAVOLIN_SWIFTC", "/nonexistent/swiftc");
        EXPECT_EQ(swiftCompiler(), std::nullopt);
        EXPECT_TRUE(missingCompilerMessage().contains("/nonexistent/swiftc"));
    }
    EXPECT_EQ(swiftCompiler(), onPath);
    {
        Setting path("PATH", "/nonexistent");
        EXPECT_EQ(swiftCompiler(), QString("/opt/swift/usr/bin/swiftc")); // the first usual prefix
    }
}

TEST(Toolchain, TestingFlagsOnlyForSourcesThatImportATestKit)
{
    {
        // No lookup at all without an import: even a missing compiler does not matter.
        Setting named("TAVOLIN_SWIFTC", "/nonexistent/swiftc");
        EXPECT_EQ(testingFlags({{"Submission.swift", "let x = 1 // import Foundation"}}, "linux", true),
                  QStringList());
    }
    const std::optional<TestKit> kit = testKit("linux");
    ASSERT_TRUE(kit);
    EXPECT_TRUE(QFileInfo::exists(kit->lib + "/XCTest.swiftmodule"));
    EXPECT_TRUE(QFileInfo::exists(kit->plugins + "/libTestingMacros.so"));
    EXPECT_EQ(TestKits::cached("linux"), kit);
    EXPECT_EQ(testKit("nowhere"), std::nullopt);
    EXPECT_EQ(TestKits::cached("nowhere"), std::nullopt);

    const QStringList compile {"-I", kit->frameworks, "-I", kit->lib, "-plugin-path", kit->plugins};
    const QStringList link {"-L", kit->lib, "-Xlinker", "-rpath", "-Xlinker", kit->lib};
    EXPECT_EQ(testingFlags({{"main.swift", "import Testing\n"}}, "linux", false), compile);
    EXPECT_EQ(testingFlags({{"a.swift", "x"}, {"b.swift", "import XCTest\n"}}, "linux", true), compile + link);
}

TEST(Toolchain, AWrapperCompilerGradesAndIsAskedForItsPathsOnce)
{
    const WrapperCompiler wrapper;
    Setting named("TAVOLIN_SWIFTC", wrapper.path().toLocal8Bit());
    const Question question = questionWith("expect(twice(2), equals: 4, \"twice\")");
    for (int i = 0; i < 2; ++i) {
        const Grade grade = gradeChecks("func twice(_ x: Int) -> Int { x * 2 }\n", question);
        EXPECT_EQ(grade.summary, "The check passed.") << grade.details.join("\n").toStdString();
    }
    EXPECT_EQ(wrapper.callsWith("-print-target-info").size(), 1) << wrapper.calls().join("\n").toStdString();
    const std::optional<TargetInfo> info = targetInfo(wrapper.path());
    ASSERT_TRUE(info);
    EXPECT_EQ(info, targetInfo(swiftCompiler().value()));
    EXPECT_FALSE(info->runtimeLibraryPaths.isEmpty());
}

TEST(Toolchain, TheFrontendIsTheOneOfTheToolchainTheCompilerNames)
{
    // The toolchain's own driver has its frontend beside it, and is not asked; a wrapper is
    // asked for its toolchain. Both name the same toolchain, the one the target info names.
    const QString real = swiftCompiler().value();
    const WrapperCompiler wrapper;
    const std::optional<Frontend> frontend = frontendOf(real);
    ASSERT_TRUE(frontend);
    EXPECT_EQ(frontendOf(wrapper.path()), frontend);
    EXPECT_EQ(wrapper.callsWith("-print-target-info").size(), 1);
    EXPECT_EQ(frontend->resources, QFileInfo(targetInfo(real)->runtimeResourcePath).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(frontend->program).isExecutable());
    EXPECT_TRUE(frontend->program.startsWith(frontend->toolchain + "/"));
}

TEST(Toolchain, TheLookupCapturesInAPrivateFolderOfItsOwn)
{
    // Capture files left in the shared temporary folder by someone else, which we cannot
    // write (folders stand in for files of another user, since tests may run as root).
    const QTemporaryDir shared;
    Setting temp("TMPDIR", shared.path().toLocal8Bit());
    QDir(shared.path()).mkdir("stdout.t");
    QDir(shared.path()).mkdir("stderr.t");
    const WrapperCompiler wrapper;

    EXPECT_TRUE(targetInfo(wrapper.path()));
    EXPECT_EQ(wrapper.callsWith("-print-target-info"), QStringList {"700 -print-target-info"});
    EXPECT_EQ(QDir(shared.path()).entryList({"swiftc-info-*"}, QDir::AllEntries), QStringList());
}

} // namespace
