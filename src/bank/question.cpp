#include "question.h"

#include <utility>

QString levelName(Level level)
{
    return level == Level::easy ? QStringLiteral("Easy") : QStringLiteral("Medium");
}

Question::Question(Record record)
    : id(std::move(record.id))
    , lesson(record.info.lesson)
    , lessonId(std::move(record.info.lessonId))
    , lessonTitle(std::move(record.info.lessonTitle))
    , mapNumber(std::move(record.info.mapNumber))
    , title(std::move(record.info.title))
    , prompt(std::move(record.info.prompt))
    , starter(std::move(record.starter))
    , answer(std::move(record.answer))
    , checks(std::move(record.checks))
    , topic(std::move(record.info.topic).value_or(QString()))
    , level(record.info.difficulty == QStringLiteral("easy") ? Level::easy : Level::medium)
    , file(std::move(record.info.file).value_or(QStringLiteral("Code.swift")))
    , isolation(std::move(record.info.isolation))
    , swift(std::move(record.info.swift))
    , xcodeHead(std::move(record.info.xcodeHead))
    , xcodeTests(std::move(record.info.xcodeTests))
{
}

QString Question::lessonKey() const
{
    // Not value_or: that would build the fallback text on every call.
    return lessonId ? *lessonId : QStringLiteral("lesson-") + QString::number(lesson);
}
