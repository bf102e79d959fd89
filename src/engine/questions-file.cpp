#include "questions-file.h"

#include "practice.h"

#include <QDir>

QuestionsFile QuestionsFile::read(const QProcessEnvironment& environment)
{
    QuestionsFile file;
    file.named = environment.contains(QStringLiteral("TAVOLIN_BANK"));
    file.path = file.named ? environment.value(QStringLiteral("TAVOLIN_BANK")) : keptCopy(environment);
    file.changed = Practice::changed(file.path);
    file.bank = Bank::read(file.path, &file.error);
    return file;
}

QString QuestionsFile::keptCopy(const QProcessEnvironment& environment)
{
    return QDir(Practice::folder(environment)).filePath(QStringLiteral("mac.json"));
}
