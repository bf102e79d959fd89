#include "toolchain-program.h"

#include "grader/toolchain.h"

#include <QFileInfo>

std::optional<ToolchainProgram> toolchainProgram(const QString& name, QString& failure)
{
    const std::optional<QString> swiftc = swiftCompiler();
    if (!swiftc) {
        failure = QStringLiteral("no Swift compiler was found");
        return std::nullopt;
    }
    const std::optional<Frontend> frontend = frontendOf(*swiftc);
    const QString path = frontend ? frontend->toolchain + QStringLiteral("/bin/") + name : QString();
    if (!frontend || !QFileInfo(path).isExecutable()) {
        failure = QStringLiteral("%1 was not found beside the Swift compiler %2").arg(name, *swiftc);
        return std::nullopt;
    }
    return ToolchainProgram {path, frontend->toolchain};
}
