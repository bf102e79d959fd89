#include "questions-file.h"

#include "practice.h"

#include <QDir>
#include <QFileInfo>

QuestionsFile QuestionsFile::read(const QProcessEnvironment& environment, const QString& bundledCourse)
{
    if (environment.contains(QStringLiteral("TAVOLIN_BANK"))) {
        QuestionsFile file = readFile(environment.value(QStringLiteral("TAVOLIN_BANK")));
        file.named = true;
        return file;
    }
    QuestionsFile file = readFile(keptCopy(environment));
    if (!file.bank && !bundledCourse.isEmpty())
        return readFile(bundledCourse);
    return file;
}

QuestionsFile QuestionsFile::readFile(const QString& path)
{
    QuestionsFile file;
    file.path = path;
    file.changed = Practice::changed(path);
    file.bank = Bank::read(path, &file.error);
    return file;
}

QString QuestionsFile::keptCopy(const QProcessEnvironment& environment)
{
    return QDir(Practice::folder(environment)).filePath(QStringLiteral("mac.json"));
}

QString QuestionsFile::bundledCourse()
{
    // The running program's own file: known before Qt's application object exists, which the
    // app's start-up reads the questions ahead of.
    const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    const QString installed = QDir(program).filePath(QStringLiteral("../share/tavolin/course.json"));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
#ifdef TAVOLIN_BUILD_FOLDER
    const QString build = QFileInfo(QStringLiteral(TAVOLIN_BUILD_FOLDER)).canonicalFilePath();
    if (!build.isEmpty() && program.startsWith(build + QLatin1Char('/')) && QFileInfo::exists(build + QStringLiteral("/course.json")))
        return build + QStringLiteral("/course.json");
#endif
    return {};
}
