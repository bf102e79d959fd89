#pragma once

// Painting shared by the kit's widgets.

#include <QPen>

class QPainter;
class QRectF;
class QWidget;

// A 1-point border drawn just inside the widget's edge.
void frameInside(QPainter& painter, const QWidget& widget, const QPen& pen);

// A line of code marked as one that differs: a faint ground with a bar down its leading edge.
void paintLineMark(QPainter& painter, const QRectF& line);
