#pragma once

#include <QPainterPath>
#include <QRectF>

// The tick of a done step: one open stroke through three points of a square, measured in
// eighths of its side from the top-leading corner.
QPainterPath tickPath(const QRectF& square);
