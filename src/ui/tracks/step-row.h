#pragma once

#include "bank/bank.h"
#include "ui/tracks/anchored-row.h"

#include <optional>

// One step of a track: a button across the view that opens its question, with the LeetCode
// line of the problem it stands for, its title and its place on the climb. Its mark on the
// lane is drawn by the lanes, at the row's anchor; the row only says where that is.
class StepRow final : public AnchoredRow
{
public:
    static constexpr qreal leading = 66;
    static constexpr qreal trailing = 26;
    static constexpr qreal inset = 6; // above and below
    static constexpr qreal gap = 12;  // between the title, the spacer and the place
    static constexpr qreal spacer = 4;
    static constexpr qreal lane = 30; // the x of the lane, where the anchor lies

    QString id;
    QString title;
    std::optional<Bank::LeetCodeTag> tag; // none for the top of a nested Medium
    bool medium = false; // the step is the top of another Medium's track, titled in capitals
    int place = 1;       // its place on the climb, from 1
    bool done = false;
    bool on = false;     // the question on screen
    bool next = false;
    bool nested = false; // it stands in a nest block, whose ground it paints behind it

    // "LeetCode 605 · Easy", or empty without a tag.
    QString tagLine() const;
    // The anchor's distance from the row's top.
    qreal anchorTop() const { return tag ? 35 : 17; }

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
    QString identity() const override;
    LaneAnchor anchor(const QRectF& rect) const override;

private:
    qreal titleWidth(qreal width) const;
    qreal placeTop() const { return tag ? 20 : 2; }
};
