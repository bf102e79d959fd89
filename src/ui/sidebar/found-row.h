#pragma once

#include "bank/bank.h"
#include "ui/sidebar/list-row.h"

#include <optional>

// One question the filter found: a button across the list's width that opens the question,
// with its step box (done when the question is in the score), its LeetCode line when it
// stands for a problem of the 75, its title, and its level when asked to show it.
class FoundRow final : public ListRow
{
public:
    static constexpr qreal leading = 46;
    static constexpr qreal trailing = 20;
    static constexpr qreal inset = 5; // above and below
    static constexpr qreal boxLeft = 24;

    QString id;
    QString title;
    std::optional<Bank::LeetCodeTag> tag; // the problem of the 75 it stands for
    QString level;       // "Easy" or "Medium" when shown, or empty
    QString lessonShown; // its lesson's number on the map
    QString lessonTitle;
    bool done = false;
    bool current = false;

    // "LeetCode 605 · Easy", or empty without a tag.
    QString tagLine() const;
    // The step box's distance from the row's top.
    qreal boxTop() const { return tag ? 24 : 8; }
    QString tooltip() const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
};
