#include "ui/tracks/track-list.h"

#include "ui/tracks/anchored-row.h"
#include "ui/tracks/lesson-block.h"
#include "ui/tracks/says-row.h"
#include "ui/tracks/step-row.h"
#include "ui/tracks/track-legend.h"

#include <QPainter>

namespace {

// No room around or between the blocks; the rows fade out over the last 3 % of the view.
SidebarList::Shape trackShape()
{
    return {.topInset = 0, .bottomInset = 0, .spacing = 0, .fadeTop = 0, .fadeBottom = 0.03,
            .foldResponse = TrackList::foldResponse};
}

} // namespace

TrackList::TrackList(QWidget* parent) : SidebarList(trackShape(), parent)
{
    setObjectName(QStringLiteral("trackList"));
}

void TrackList::showTrack(const TrackShown& shown)
{
    LaneLayer::Input lanes = shown.lanes;
    lanes.anchors = layer_.input().anchors; // until the new rows are laid out
    layer_.setInput(lanes);
    QList<ListBlock> blocks;
    blocks.append({{std::make_shared<SaysRow>(shown.track().says)}, {}, {}, false});
    const QList<Bank::Track::Lesson>& lessons = shown.track().lessons;
    for (qsizetype i = 0; i < lessons.size(); ++i)
        blocks.append(lessonBlock(shown, lessons[i], i == 0));
    blocks.append({{std::make_shared<TrackLegend>()}, {}, {}, false});
    setBlocks(std::move(blocks));
}

// A row hidden under its lesson's head while the lesson folds or unfolds marks nothing: its
// mark would show where the row does not.
void TrackList::laidOut()
{
    LaneKey::Anchors anchors;
    for (const Placed& placed : this->placed()) {
        const auto* row = dynamic_cast<const AnchoredRow*>(placed.row.get());
        if (!row)
            continue;
        const LaneAnchor anchor = row->anchor(placed.rect);
        if (placed.clip.isNull() || placed.clip.contains(anchor.at))
            anchors.insert(anchor.key, anchor.at);
    }
    layer_.setAnchors(anchors);
}

// A step is seen once nine tenths of its row come into sight, and stays seen until the row
// leaves the view altogether.
void TrackList::sightMoved()
{
    QSet<QString> seen;
    for (const Placed& placed : this->placed()) {
        const auto* step = dynamic_cast<const StepRow*>(placed.row.get());
        if (!step)
            continue;
        const qreal part = inSight(placed);
        if (part >= seenPart || (part > 0 && seen_.contains(step->id)))
            seen.insert(step->id);
    }
    seen_ = std::move(seen);
}

void TrackList::paintOver(QPainter& painter, const QRectF& sight) const
{
    layer_.paint(painter, sight);
}
