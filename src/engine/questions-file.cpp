#include "questions-file.h"

#include "practice.h"

#include <QDir>

QuestionsFile QuestionsFile::read(const QProcessEnvironment& environment)
{
    const bool named = environment.contains(QStringLiteral("TAVOLIN_BANK"));
    QuestionsFile file = readFile(named ? environment.value(QStringLiteral("TAVOLIN_BANK")) : keptCopy(environment));
    file.named = named;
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
