#pragma once

#include "bank/bank.h"
#include "ui/tracks/lane-key.h"

#include <QList>
#include <QPainterPath>
#include <QSet>
#include <QString>
#include <optional>

class QPainter;

// The lane down the track view's leading margin, drawn over the scroll content: a straight
// lane from lesson head through its shown steps and on to the lesson it stands on, curved
// side lanes where that lesson is not the next one down, a diamond at every lesson head and a
// mark at every step. The lanes from the question on screen up to the top are lit.
//
// Painted over the scroll content in the content's own coordinates (y = 0 is its top), where
// the rows' anchors are read too. The layout (`draw`) is a pure function of `Input`; painting
// only walks its result. The list that shows the rows keeps one layer, hands it what changed,
// and has it paint over the rows.
class LaneLayer
{
public:
    static constexpr qreal laneX = 30;     // every lane and mark lies on this vertical
    static constexpr qreal slotWidth = 12; // side lane i runs at laneX + i × slotWidth
    static constexpr qreal mediumSide = 14; // the diamond of a nested Medium's top

    // What the lanes are laid out from.
    struct Input
    {
        Bank::Track track;                         // the shown track
        QHash<qint64, Bank::Track> tracksByNumber; // the bank's, to know a nested Medium's top
        LaneKey::Anchors anchors;                  // what the rows reported
        QSet<QString> lit;                         // lessons lit for the question on screen
        QSet<QString> right;                       // the steps in the score
        QSet<QString> folded;                      // lessons whose steps are hidden
        std::optional<QString> nextUp;
        std::optional<QString> onScreen;           // the question on screen

        friend bool operator==(const Input&, const Input&) = default;
    };

    struct Line
    {
        QPainterPath path;
        bool lit = false;
    };
    struct Head
    {
        QString id; // the lesson's
        qreal y = 0;
        bool done = false; // the lesson has steps and every one is done
        bool lit = false;
    };
    struct Step
    {
        QString id;
        qreal y = 0;
        bool done = false;
        bool next = false;
        bool on = false;     // the question on screen
        bool medium = false; // the top of another Medium's track nested in this one
    };
    // Lines in drawing order (entry line, each lesson's spine and links, side lanes); heads
    // and steps in lesson order, steps highest first.
    struct Lanes
    {
        QList<Line> lines;
        QList<Head> heads;
        QList<Step> steps;
    };

    static Lanes draw(const Input& input);
    // Strokes the unlit lines, then the lit ones over them, then the marks whose frames meet
    // `exposed`.
    static void paint(QPainter& painter, const Lanes& lanes, const QRectF& exposed);

    const Input& input() const { return input_; }
    // Whether the lanes change: they are laid out again when next asked for; an equal input
    // changes nothing.
    bool setInput(const Input& input);
    // The rows' new anchors after a layout of the content, everything else kept.
    bool setAnchors(const LaneKey::Anchors& anchors);
    // The lanes for the input, laid out when first asked for after a change.
    const Lanes& lanes() const;
    void paint(QPainter& painter, const QRectF& exposed) const { paint(painter, lanes(), exposed); }

private:
    Input input_;
    mutable std::optional<Lanes> lanes_; // none until laid out for input_
};
