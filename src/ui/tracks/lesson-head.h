#pragma once

#include "ui/tracks/anchored-row.h"
#include "ui/tracks/lane-key.h"

// The head of a lesson of a track: its score bar, the fold chevron, its title and how many of
// its steps are done. The whole head is one button that folds the lesson; the lane's diamond
// for the lesson goes at the middle of its title line.
class LessonHead final : public AnchoredRow
{
public:
    static constexpr qreal leading = 66;
    static constexpr qreal trailing = 26;
    static constexpr qreal firstTop = 12; // above the first lesson's bar
    static constexpr qreal top = 17;      // above any other's
    static constexpr qreal bottom = 5;    // under the title line when folded
    static constexpr qreal barTop = 7;
    static constexpr qreal barThick = 2;
    static constexpr qreal barBottom = 2;
    static constexpr qreal chevronWidth = 8;
    static constexpr qreal gap = 10;
    static constexpr qreal spacer = 6;
    static constexpr double barResponse = 0.8;

    QString id;
    bool last = false;   // the lesson of the last steps, titled so
    QString number;      // empty when the lesson has none
    QString name;
    int done = 0;        // steps done
    int steps = 0;
    bool first = false;  // the track's first lesson
    bool folded = false;

    // A lesson is closed when it has steps and every one is done.
    bool closed() const { return steps > 0 && done == steps; }
    // "The last steps", or the number, two spaces and the name.
    QString title() const;
    QString tooltip() const;
    QString count() const; // "3 of 7"
    static QString foldKey(const QString& id);

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;
    void aim(SpringSet& motion) const override;
    QString identity() const override;
    LaneAnchor anchor(const QRectF& rect) const override;

private:
    struct Line
    {
        qreal baseline;  // from the line's top
        qreal titleDown; // the title's top below the line's, when the count stands taller
        qreal height;
    };
    Line line(qreal width) const;
    qreal titleTop() const;
    qreal titleWidth(qreal width) const;
    QString barKey() const;
};
