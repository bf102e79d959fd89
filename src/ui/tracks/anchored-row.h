#pragma once

#include "ui/sidebar/list-row.h"

#include <QPointF>
#include <QString>

// A point a row marks for the lanes drawn over the track view's rows, by its key ("head:" or
// "step:" and an id, as LaneKey makes them), in the list's coordinates.
struct LaneAnchor
{
    QString key;
    QPointF at;
};

// A row of the track view that marks a point on the lane.
class AnchoredRow : public ListRow
{
public:
    // The row's point when it lies at `rect`.
    virtual LaneAnchor anchor(const QRectF& rect) const = 0;
};
