#include "immediate.h"

#include "command.h"
#include "grade.h"
#include "toolchain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The compiler and the runtime take about half a gigabyte of address space in immediate
// mode; the program keeps its own gigabyte on top of that.
constexpr qint64 compilerAddressSpace = qint64(512) << 20;

// The compiler's module cache for immediate runs, private to the user. It is built outside
// the sandbox and only read inside it, so that no submission can change what another one
// is compiled against.
std::optional<QString> moduleCache()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return std::nullopt;
    const QString ours = base + QStringLiteral("/Tavolin");
    const QString cache = ours + QStringLiteral("/module-cache");
    if (!QDir().mkpath(cache)
        || !QFile::setPermissions(ours, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return std::nullopt;
    return cache;
}

// Everything but the action and the sources; the warm-up must match the run exactly, or the
// modules it builds would be cached for another setting.
QStringList compilerArguments(const Frontend& frontend, const QString& cache, const QStringList& flags)
{
    QStringList arguments = flags;
    arguments << QStringLiteral("-module-name") << QStringLiteral("submission")
              << QStringLiteral("-module-cache-path") << cache
              << QStringLiteral("-suppress-warnings"); // warnings would join the program's errors
    const QString host = frontend.resources + QStringLiteral("/host");
    if (QFileInfo::exists(host + QStringLiteral("/plugins")))
        arguments << QStringLiteral("-plugin-path") << host + QStringLiteral("/plugins");
    if (QFileInfo::exists(host + QStringLiteral("/libSwiftInProcPluginServer.so")))
        arguments << QStringLiteral("-in-process-plugin-server-path")
                  << host + QStringLiteral("/libSwiftInProcPluginServer.so");
    return arguments;
}

// The modules the sources import, by name; an import this misses only costs a compile.
QStringList importedModules(const QMap<QString, QString>& files)
{
    static const QRegularExpression import(QStringLiteral(
        "^\\s*(?:@\\w+(?:\\([^)]*\\))?\\s+)*(?:(?:public|package|internal|fileprivate|private)\\s+)?"
        "import\\s+(?:(?:typealias|struct|class|enum|protocol|let|var|func)\\s+)?([A-Za-z_]\\w*)"),
        QRegularExpression::MultilineOption);
    QStringList modules;
    for (const QString& text : files) {
        for (auto it = import.globalMatch(text); it.hasNext();) {
            const QString module = it.next().captured(1);
            if (!modules.contains(module))
                modules.append(module);
        }
    }
    return modules;
}

// Builds the modules the sources import into the cache, outside the sandbox, by running a
// program of nothing but those imports: importing runs no code.
void warm(const Frontend& frontend, const QStringList& arguments, const QMap<QString, QString>& files)
{
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/swift-warm-XXXXXX"));
    QFile imports(folder.filePath(QStringLiteral("main.swift")));
    if (!folder.isValid() || !imports.open(QIODevice::WriteOnly))
        return;
    for (const QString& module : importedModules(files))
        imports.write("import " + module.toUtf8() + '\n');
    imports.close();
    Command::run(QStringList {frontend.program, QStringLiteral("-interpret"), QStringLiteral("main.swift")}
                     + arguments,
                 folder.path(), 120);
}

enum class Outcome { ran, notCompiled, unsure };

// Whether a line of compiler output is an error in one of the sources.
bool isErrorIn(const QString& line, const QMap<QString, QString>& files)
{
    const qsizetype at = line.indexOf(QStringLiteral(": error: "));
    const QString location = line.left(at).section(u'/', -1);
    return at >= 0 && files.contains(location.section(u':', 0, 0));
}

// What an immediate run was: the program's run, the compiler's errors in the sources
// (nothing printed, status 1, every error in a source), or something else: the sandbox or
// the compiler failing on its own (a module it could not build, a crash of its own).
Outcome outcomeOf(const Command::Result& result, const QMap<QString, QString>& files)
{
    const QString& output = result.output;
    if (output.startsWith(QStringLiteral("bwrap: "))
        || (output.contains(QStringLiteral("Stack dump:\n"))
            && !output.contains(QStringLiteral("While running user code"))))
        return Outcome::unsure;
    if (result.status != 1 || !result.stdout.isEmpty())
        return Outcome::ran;
    const QStringList errorLines = output.split(u'\n').filter(QStringLiteral(": error: "));
    if (errorLines.isEmpty())
        return Outcome::ran;
    for (const QString& line : errorLines) {
        if (!isErrorIn(line, files))
            return Outcome::unsure;
    }
    return Outcome::notCompiled;
}

} // namespace

std::optional<ImmediateRun> runImmediately(const QString& job, const QMap<QString, QString>& files,
                                           const QStringList& flags, const QString& swiftc,
                                           const QString& profile)
{
    if (importsTestKit(files))
        return std::nullopt;
    const std::optional<Frontend> frontend = frontendOf(swiftc);
    const std::optional<QString> cache = moduleCache();
    if (!frontend || !cache)
        return std::nullopt;

    const QStringList arguments = compilerArguments(*frontend, *cache, flags);
    const Confined compiler {QStringList {frontend->program, QStringLiteral("-interpret")}
                                 + files.keys() + arguments,
                             {frontend->toolchain, *cache},
                             programAddressSpace + compilerAddressSpace};
    // A second try after building the modules the sources import, which a cache met for
    // the first time lacks.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString failure;
        const std::optional<ShutIn> shutIn = runShutIn(job, compiler, profile, failure);
        if (!shutIn)
            return std::nullopt;
        switch (outcomeOf(shutIn->result, files)) {
        case Outcome::ran:
            return ImmediateRun {std::nullopt, *shutIn};
        case Outcome::notCompiled:
            return ImmediateRun {errors(shutIn->result.output), {}};
        case Outcome::unsure:
            break;
        }
        if (attempt == 0)
            warm(*frontend, arguments, files);
    }
    return std::nullopt;
}
