#include "toolchain.h"

#include "command.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>

namespace {

bool isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

std::mutex kitsLock;
QMap<QString, TestKit> found;

bool uses(const QMap<QString, QString>& files, const QString& import)
{
    for (const QString& text : files)
        if (text.contains(import))
            return true;
    return false;
}

// The first of the folders that holds the file, or nothing.
std::optional<QString> folderHolding(const QStringList& folders, const QString& file)
{
    for (const QString& folder : folders)
        if (QFileInfo::exists(QDir(folder).filePath(file)))
            return folder;
    return std::nullopt;
}

} // namespace

std::optional<QString> swiftCompiler()
{
    const QString named = qEnvironmentVariable("TAVOLIN_SWIFTC");
    if (!named.isEmpty())
        return isExecutable(named) ? std::optional(QFileInfo(named).absoluteFilePath()) : std::nullopt;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("swiftc"));
    if (!onPath.isEmpty())
        return onPath;
    for (const char* prefix : {"/opt/swift/usr", "/usr/share/swift/usr", "/usr/local", "/usr"}) {
        const QString candidate = QString::fromLatin1(prefix) + QStringLiteral("/bin/swiftc");
        if (isExecutable(candidate))
            return candidate;
    }
    return std::nullopt;
}

QString missingCompilerMessage()
{
    const QString named = qEnvironmentVariable("TAVOLIN_SWIFTC");
    if (!named.isEmpty())
        return QStringLiteral("No Swift compiler was found at %1, which TAVOLIN_SWIFTC names: "
                              "set it to the path of a swiftc.").arg(named);
    return QStringLiteral("No Swift compiler was found: install a Swift toolchain, put its "
                          "swiftc on PATH or name it in TAVOLIN_SWIFTC.");
}

std::optional<TestKit> TestKits::cached(const QString& sdk)
{
    std::lock_guard lock(kitsLock);
    const auto it = found.constFind(sdk);
    return it == found.constEnd() ? std::nullopt : std::optional(*it);
}

void TestKits::store(const QString& sdk, const TestKit& kit)
{
    std::lock_guard lock(kitsLock);
    found.insert(sdk, kit);
}

std::optional<TargetInfo> targetInfo(const QString& swiftc)
{
    // Held across the one lookup, so that graders starting together ask only once.
    static std::mutex lock;
    static QHash<QString, TargetInfo> answers;
    std::lock_guard held(lock);
    if (const auto it = answers.constFind(swiftc); it != answers.constEnd())
        return *it;

    // A private folder of its own for the capture files: fixed names in the shared
    // temporary folder would collide, or belong to someone else.
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/swiftc-info-XXXXXX"));
    if (!folder.isValid())
        return std::nullopt;
    const Command::Result info = Command::run({swiftc, QStringLiteral("-print-target-info")},
                                              folder.path(), 30);
    if (info.status != 0)
        return std::nullopt;
    const QJsonObject paths = QJsonDocument::fromJson(info.stdout.toUtf8())
                                  .object().value(QStringLiteral("paths")).toObject();
    TargetInfo answer;
    for (const QJsonValue& path : paths.value(QStringLiteral("runtimeLibraryPaths")).toArray())
        answer.runtimeLibraryPaths.append(path.toString());
    answer.runtimeResourcePath = paths.value(QStringLiteral("runtimeResourcePath")).toString();
    if (answer.runtimeResourcePath.isEmpty())
        return std::nullopt;
    answers.insert(swiftc, answer);
    return answer;
}

std::optional<Frontend> frontendOf(const QString& swiftc)
{
    const auto inToolchain = [](const QString& bin) -> std::optional<Frontend> {
        const QFileInfo program(bin + QStringLiteral("/swift-frontend"));
        const QString toolchain = QFileInfo(bin + QStringLiteral("/..")).canonicalFilePath();
        if (!program.isExecutable() || toolchain.isEmpty())
            return std::nullopt;
        return Frontend {program.canonicalFilePath(), toolchain, toolchain + QStringLiteral("/lib/swift")};
    };
    if (auto beside = inToolchain(QFileInfo(QFileInfo(swiftc).canonicalFilePath()).path()))
        return beside;
    const std::optional<TargetInfo> info = targetInfo(swiftc);
    if (!info)
        return std::nullopt;
    return inToolchain(info->runtimeResourcePath + QStringLiteral("/../../bin"));
}

std::optional<TestKit> testKit(const QString& sdk)
{
    if (auto kit = TestKits::cached(sdk))
        return kit;
    const std::optional<QString> swiftc = swiftCompiler();
    if (!swiftc)
        return std::nullopt;
    const std::optional<TargetInfo> info = targetInfo(*swiftc);
    if (!info)
        return std::nullopt;
    const QString resources = info->runtimeResourcePath;

    // The test frameworks sit with the runtime of the platform; the macro plugins in the
    // host plugins folder, or a "testing" folder under it in some toolchains.
    const QString platform = resources + u'/' + sdk;
    const auto modules = folderHolding({platform}, QStringLiteral("XCTest.swiftmodule"));
    const auto plugins = folderHolding(
        {resources + QStringLiteral("/host/plugins/testing"), resources + QStringLiteral("/host/plugins")},
        QStringLiteral("libTestingMacros.so"));
    if (!modules || !plugins)
        return std::nullopt;
    const TestKit kit {*modules, platform, *plugins};
    TestKits::store(sdk, kit);
    return kit;
}

bool importsTestKit(const QMap<QString, QString>& files)
{
    return uses(files, QStringLiteral("import Testing")) || uses(files, QStringLiteral("import XCTest"));
}

QStringList testingFlags(const QMap<QString, QString>& files, const QString& sdk, bool runs)
{
    if (!importsTestKit(files))
        return {};
    const std::optional<TestKit> kit = testKit(sdk);
    if (!kit)
        return {};
    QStringList flags {QStringLiteral("-I"), kit->frameworks, QStringLiteral("-I"), kit->lib,
                       QStringLiteral("-plugin-path"), kit->plugins};
    if (runs) {
        // The modules link their libraries themselves; naming them with -l would load
        // XCTest before Foundation, whose dependencies it cannot find on its own.
        flags << QStringLiteral("-L") << kit->lib
              << QStringLiteral("-Xlinker") << QStringLiteral("-rpath")
              << QStringLiteral("-Xlinker") << kit->lib;
    }
    return flags;
}
