#pragma once

#include <QPainterPath>
#include <QRectF>

// The mark of a Medium: the closed path through the middles of a rectangle's edges, from the
// top round by the trailing side.
QPainterPath diamondPath(const QRectF& rect);
