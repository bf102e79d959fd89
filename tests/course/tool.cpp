/*
 * Helpers shared by the course tests: runTool runs the course tool and captures its exit status,
 * standard output and error, fixture turns a name into a path under the fixtures folder, and
 * CourseCopy gives each test its own changeable copy of a fixture course. A CourseCopy copies
 * every file of the source tree into a fresh temporary folder on construction, lets the test edit,
 * overwrite or delete files by path relative to that folder, and deletes the whole folder when it
 * is destroyed.
 */
#include "tool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVOLIN_COURSE_TOOL), arguments);
    // Waits up to ten minutes, because a build or verify run compiles Swift.
    process.waitForFinished(600000);
    // A crashed tool reports status -1, so it can never look like a clean exit 0.
    return ToolRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   QString::fromUtf8(process.readAllStandardOutput()),
                   QString::fromUtf8(process.readAllStandardError())};
}

QString fixture(const QString& name)
{
    return QStringLiteral(TAVOLIN_FIXTURES "/") + name;
}

CourseCopy::CourseCopy(const QString& source)
{
    QTemporaryDir made;
    // Kept past the QTemporaryDir's destructor; the CourseCopy destructor removes the folder
    // instead.
    made.setAutoRemove(false);
    root = made.path();
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = root + QLatin1Char('/') + QDir(source).relativeFilePath(from);
        // QFile::copy does not create folders, so each file's parent folder is made first.
        QDir().mkpath(QFileInfo(to).path());
        EXPECT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
}

CourseCopy::~CourseCopy()
{
    QDir(root).removeRecursively();
}

void CourseCopy::replace(const QString& relative, const QString& from, const QString& to) const
{
    QFile file(this->file(relative));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Only the first occurrence is replaced; a missing text fails the test and returns before
    // anything is written.
    const qsizetype at = text.indexOf(from);
    ASSERT_GE(at, 0) << relative.toStdString() << " lacks " << from.toStdString();
    write(relative, text.replace(at, from.size(), to));
}

void CourseCopy::write(const QString& relative, const QString& text) const
{
    QFile file(this->file(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void CourseCopy::remove(const QString& relative) const
{
    ASSERT_TRUE(QFile::remove(file(relative)));
}
