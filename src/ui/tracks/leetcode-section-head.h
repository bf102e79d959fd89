#pragma once

#include "ui/sidebar/list-row.h"

// The head of a section of the LeetCode 75: one button across the row that folds the section,
// with a rule above, the chevron, the section's name and how many of its problems with a
// question are solved, or "later" when none has a question yet.
class LeetCodeSectionHead final : public ListRow
{
public:
    static constexpr qreal chevronWidth = 22;
    static constexpr qreal top = 9;
    static constexpr qreal bottom = 7;
    static constexpr qreal trailing = 20;
    static constexpr qreal ruleLeft = 22;

    QString section; // its id, as the kept folds name it
    QString name;
    bool folded = false; // as shown: never while the filter has words
    int withQuestion = 0;
    int solved = 0;

    // "3 of 8 solved", or "later".
    QString countText() const;
    // "Show the problems of Arrays", or "Hide …" while open.
    QString foldName() const;
    QString foldKey() const;
    // "lcsec:" and the section's id.
    QString identity() const override;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;

private:
    qreal nameWidth(qreal width) const;
};
