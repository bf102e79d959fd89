#pragma once

#include "ui/tracks/problem-row.h"

#include <optional>

// A Medium of the LeetCode 75: a taller row with its diamond, filled once its question is in
// the score, and, when the Medium has a track, a line of progress under it: a bar of the steps
// done, their count, and the button that puts the learner on the track.
class MediumRow final : public ProblemRow
{
public:
    static constexpr qreal top = 7;
    static constexpr qreal bottom = 9;
    static constexpr qreal progressTop = 5;  // between the title and the line of progress
    static constexpr qreal progressGap = 10; // between the bar, the count and the button
    static constexpr QPointF mark{23.5, 11};
    static constexpr qreal markSide = 13;
    static constexpr double barResponse = 0.8;
    // Its controls, in the order of zones().
    enum { mainButton, trackButton };

    // The steps of the track done (in the score) and all of them; none without a track.
    struct Progress
    {
        int done = 0;
        int steps = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };
    std::optional<Progress> progress;

    // With no track, "no track yet", or "later" when it has no question either; else nothing.
    QString note() const;
    // "3 of 7".
    QString countText() const;
    static QString trackLabel();
    QString trackTooltip() const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
    void aim(SpringSet& motion) const override;

private:
    // Where the parts sit, from the row's top-left.
    struct Layout
    {
        Label label;
        QRectF bar;   // empty without a track
        QPointF countBaseline;
        QRectF track; // the button
        qreal height;
    };
    Layout layout(qreal width) const;
    QString barKey() const;
};
