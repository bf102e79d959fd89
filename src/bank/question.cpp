#include "question.h"

QString levelName(Level level)
{
    return level == Level::easy ? QStringLiteral("Easy") : QStringLiteral("Medium");
}

Question::Question(const Record& record)
    : id(record.id)
    , lesson(record.info.lesson)
    , lessonId(record.info.lessonId)
    , lessonTitle(record.info.lessonTitle)
    , mapNumber(record.info.mapNumber)
    , title(record.info.title)
    , prompt(record.info.prompt)
    , starter(record.starter)
    , answer(record.answer)
    , checks(record.checks)
    , topic(record.info.topic.value_or(QString()))
    , level(record.info.difficulty == QStringLiteral("easy") ? Level::easy : Level::medium)
    , file(record.info.file.value_or(QStringLiteral("Code.swift")))
    , isolation(record.info.isolation)
    , swift(record.info.swift)
    , xcodeHead(record.info.xcodeHead)
    , xcodeTests(record.info.xcodeTests)
{
}

QString Question::lessonKey() const
{
    // Not value_or: that would build the fallback text on every call.
    return lessonId ? *lessonId : QStringLiteral("lesson-") + QString::number(lesson);
}
