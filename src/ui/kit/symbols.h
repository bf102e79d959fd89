#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// Platform symbols no font of ours carries, drawn as strokes centred on a point at the point
// size a view names them by, as a symbol font would draw them at that size.

// "chevron.right", semibold, turned clockwise by `turn` degrees (90 points it down).
void paintChevron(QPainter& painter, QPointF centre, qreal size, qreal turn, const QColor& color);
// "line.3.horizontal.decrease", semibold: three lines, each shorter than the one above.
void paintFilterLines(QPainter& painter, QPointF centre, qreal size, const QColor& color);
// "xmark", bold.
void paintCross(QPainter& painter, QPointF centre, qreal size, const QColor& color);
// "eye": an open eye, 16 by 10 points, as an outline a button strokes beside its words.
QPainterPath eyeOutline();
