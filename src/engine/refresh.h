#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

// One refresh the learner asked for, as the refresh window shows it.
struct Refreshing {
    QUuid id;
    QString source;
    QDateTime began;
    std::optional<QDateTime> ended;
    std::optional<QString> outcome;
    bool failed = false;

    friend bool operator==(const Refreshing&, const Refreshing&) = default;
};
