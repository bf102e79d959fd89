#include "questions-file.h"

#include "practice.h"

#include <QDir>
#include <QFile>

QuestionsFile QuestionsFile::read(const QProcessEnvironment& environment)
{
    QuestionsFile file;
    file.named = environment.contains(QStringLiteral("TAVOLIN_BANK"));
    file.path = file.named ? environment.value(QStringLiteral("TAVOLIN_BANK")) : keptCopy(environment);
    file.changed = Practice::changed(file.path);
    file.bank = readQuestions(file.path, &file.error);
    return file;
}

QString QuestionsFile::keptCopy(const QProcessEnvironment& environment)
{
    return QDir(Practice::folder(environment)).filePath(QStringLiteral("mac.json"));
}

std::optional<Bank> readQuestions(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return Bank::decode(file.readAll(), error);
}
