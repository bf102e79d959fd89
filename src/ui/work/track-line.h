#pragma once

#include "bank/bank.h"
#include "ui/kit/column.h"

#include <QSet>
#include <optional>

// The one line of a question's brief that ties the question to the LeetCode 75 tracks: where
// it stands on the track the learner is on, that it is a track's top, or which tracks it is a
// step of, with links that put the learner on them. Hidden when it has nothing to say.
class TrackLine : public Column
{
    Q_OBJECT
public:
    // A stretch of the line: plain (ink2), styled (ink), or the number of a track, linked.
    struct Piece
    {
        QString text;
        bool styled = false;
        std::optional<qint64> link = std::nullopt;
        bool operator==(const Piece&) const = default;
    };

    // What the line says, and what a click on it asks for: a step brought into sight, or a
    // track gone on at its top. A line without either is not a button.
    struct Says
    {
        QList<Piece> pieces;
        std::optional<QString> shows = std::nullopt;
        std::optional<qint64> goesOn = std::nullopt;
        bool operator==(const Says&) const = default;
    };

    // The line about question `id`, with the learner on track `on` (none off every track),
    // `nextUp` its lowest question not in the score, and `right` the score. None when there
    // is nothing to say.
    static std::optional<Says> says(const Bank& bank, const QString& id, const Bank::Track* on,
                                    const std::optional<QString>& nextUp, const QSet<QString>& right);

    explicit TrackLine(QWidget* parent = nullptr);

    void setSays(const std::optional<Says>& says);

signals:
    // A click on the line asked to bring this step into sight on the track.
    void stepRequested(const QString& id);
    // A click or a link asked to go on the track of this LeetCode number; `keeping` the
    // question on screen when it is on that track.
    void trackRequested(qint64 number, bool keeping);

private:
    QWidget* frame(const Says& says);

    std::optional<Says> says_;
    QWidget* shown_ = nullptr;
};
