#pragma once

// The engine the view benchmarks drive: on a questions file written into a folder of their
// own, in demonstration mode so that nothing is saved.

#include "engine/practice.h"

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

namespace bench {

inline std::unique_ptr<Practice> demoPractice(const QTemporaryDir& dir, const QByteArray& bank)
{
    QFile file(dir.filePath(QStringLiteral("bank.json")));
    file.open(QIODevice::WriteOnly);
    file.write(bank);
    file.close();
    QProcessEnvironment env;
    env.insert(QStringLiteral("TAVOLIN_SUPPORT"), dir.path());
    env.insert(QStringLiteral("TAVOLIN_BANK"), file.fileName());
    env.insert(QStringLiteral("TAVOLIN_SERVER"), QStringLiteral("http://127.0.0.1:9/"));
    env.insert(QStringLiteral("TAVOLIN_DEMO"), QString());
    return std::make_unique<Practice>(env);
}

} // namespace bench
