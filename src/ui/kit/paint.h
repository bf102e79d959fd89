#pragma once

// Painting shared by the kit's widgets.

#include <QPen>

class QPainter;
class QWidget;

// A 1-point border drawn just inside the widget's edge.
void frameInside(QPainter& painter, const QWidget& widget, const QPen& pen);
