#pragma once

#include <QString>
#include <QUuid>
#include <optional>

// What the question sheet shows.
struct SheetSubject {
    enum class Kind { group, topic, section, lesson };
    Kind kind = Kind::group;
    QString id;
    std::optional<QString> open; // the question open in the sheet

    friend bool operator==(const SheetSubject&, const SheetSubject&) = default;
};

// A request to the track view to bring a step or a lesson into sight; exactly one is set.
struct Reveal {
    QUuid id;
    std::optional<QString> step;
    std::optional<QString> lesson;

    friend bool operator==(const Reveal&, const Reveal&) = default;
};
