#pragma once

#include "ui/tracks/problem-row.h"

// An Easy of the LeetCode 75: a plain row with a step box, ticked once its question is in
// the score, and "solved" or "later" at its end.
class EasyRow final : public ProblemRow
{
public:
    static constexpr qreal inset = 5; // above and below
    static constexpr QPointF box{24, 8};

    // "solved", "later" with no question, or nothing.
    QString status() const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;

private:
    Label label(qreal width) const;
};
