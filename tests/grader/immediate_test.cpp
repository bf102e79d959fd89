#include "grader/grade.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Prints the name of the program the code runs in: the compiler in immediate mode, or the
// compiled program.
const QString runsIn = "import Glibc\n"
                       "func programName() -> String {\n"
                       "    var path = [CChar](repeating: 0, count: 4096)\n"
                       "    let size = readlink(\"/proc/self/exe\", &path, path.count - 1)\n"
                       "    return String(String(cString: Array(path[0..<max(size, 0)]) + [0]).split(separator: \"/\").last ?? \"\")\n"
                       "}\n";

TEST(Immediate, PlainSourcesRunInTheCompilerAndTestKitsAreCompiled)
{
    const Question question = questionWith("print(programName())\nexpect(true, \"ran\")");
    const Grade plain = gradeChecks(runsIn, question);
    EXPECT_EQ(plain.details, (QStringList {"swift-frontend", "✓ ran"}));
    const Grade xctest = gradeChecks("import XCTest\n" + runsIn, question);
    EXPECT_EQ(xctest.details, (QStringList {"submission", "✓ ran"}));
}

TEST(Immediate, AModuleCacheMetForTheFirstTimeIsBuiltOutsideAndReadInside)
{
    const QTemporaryDir cache;
    const QByteArray old = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const Grade grade = gradeChecks("import Foundation\n" + runsIn + "func half(_ x: Double) -> Double { x / 2 }\n",
                                    questionWith("print(programName())\nexpect(half(3), equals: 1.5, \"half\")"));
    qputenv("XDG_CACHE_HOME", old);
    EXPECT_EQ(grade.details, (QStringList {"swift-frontend", "✓ half"}));
    const QFileInfo ours(cache.filePath("Tavolin"));
    EXPECT_EQ(ours.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_FALSE(QDir(cache.filePath("Tavolin/module-cache")).isEmpty());
}

} // namespace
