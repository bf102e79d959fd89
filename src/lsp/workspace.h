#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The private folder the language server works in: readable by us alone (0700), removed
// with the object. It holds what the grader would compile for the question on screen, so
// that the server knows the names the checks define and call: the sources and a
// compilation database that compiles them together with the grader's own flags.
class Workspace {
public:
    enum class Written { same, databaseChanged, failed };

    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    bool isValid() const { return !canonical.isEmpty(); }
    QString path() const { return canonical; }
    // The file:// address of a file in the folder, as the server names it.
    QString uri(const QString& name) const;

    // Writes the sources (name -> text) and the database: for every source, the compiler
    // command (the compiler and its arguments) followed by all of them. Whether the database
    // changed, which the server must then be told, or that a file could not be written.
    Written write(const QMap<QString, QString>& sources, const QStringList& command);

private:
    QTemporaryDir folder;
    QString canonical;
    QByteArray database;
};
