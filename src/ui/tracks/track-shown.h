#pragma once

#include "bank/bank.h"
#include "ui/tracks/lane-layer.h"

#include <QHash>

// What the track view draws, read from the engine once per redraw: the lanes' input (the
// track, the steps done, the folded lessons, the next step, the question on screen and the
// lit lessons) and the bank for titles and LeetCode tags.
struct TrackShown
{
    LaneLayer::Input lanes;
    const Bank* bank = nullptr;
    QHash<QString, int> places; // each step's place on the climb, from 1

    const Bank::Track& track() const { return lanes.track; }
    bool done(const QString& id) const { return lanes.right.contains(id); }
    int doneCount(const QStringList& ids) const;
};
