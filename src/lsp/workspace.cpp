#include "workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

// QTemporaryDir makes its folder for the owner alone.
Workspace::Workspace()
    : folder(QDir::tempPath() + QStringLiteral("/tavolin-editor-help-XXXXXX"))
{
    if (folder.isValid())
        canonical = QFileInfo(folder.path()).canonicalFilePath();
}

QString Workspace::uri(const QString& name) const
{
    return QUrl::fromLocalFile(QDir(canonical).filePath(name)).toString(QUrl::FullyEncoded);
}

Workspace::Written Workspace::write(const QMap<QString, QString>& sources, const QStringList& command)
{
    const QDir dir(canonical);
    QStringList paths;
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        paths.append(dir.filePath(it.key()));
        if (!writeFile(paths.last(), it.value().toUtf8()))
            return Written::failed;
    }
    const QJsonArray arguments = QJsonArray::fromStringList(command + paths);
    QJsonArray entries;
    for (const QString& path : paths)
        entries.append(QJsonObject {{QStringLiteral("directory"), canonical},
                                    {QStringLiteral("file"), path},
                                    {QStringLiteral("arguments"), arguments}});
    const QByteArray written = QJsonDocument(entries).toJson();
    if (written == database)
        return Written::same;
    if (!writeFile(dir.filePath(QStringLiteral("compile_commands.json")), written))
        return Written::failed;
    database = written;
    return Written::databaseChanged;
}
