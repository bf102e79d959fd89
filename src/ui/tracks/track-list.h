#pragma once

#include "ui/sidebar/sidebar-list.h"
#include "ui/tracks/lane-layer.h"
#include "ui/tracks/track-shown.h"

#include <QSet>

// The scrolling part of the track view: the track's words, its lessons with their steps and
// the legend, with the lanes drawn over the rows. After every layout it reads the rows'
// anchors back in its own coordinates for the lanes, and it keeps the steps in sight.
class TrackList final : public SidebarList
{
    Q_OBJECT
public:
    static constexpr qreal seenPart = 0.9; // of a row in sight, for it to count as seen
    static constexpr double foldResponse = 0.3;

    explicit TrackList(QWidget* parent = nullptr);

    void showTrack(const TrackShown& shown);

    const LaneKey::Anchors& anchors() const { return layer_.input().anchors; }
    // The lanes and marks as laid out for the rows where they are now.
    const LaneLayer::Lanes& lanes() const { return layer_.lanes(); }
    // The steps whose rows came at least nine tenths into sight and have not left it since.
    const QSet<QString>& seen() const { return seen_; }

protected:
    void laidOut() override;
    void sightMoved() override;
    void paintOver(QPainter& painter, const QRectF& sight) const override;

private:
    LaneLayer layer_;
    QSet<QString> seen_;
};
