#include "grader/toolchain.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace
