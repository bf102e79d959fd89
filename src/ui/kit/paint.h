#pragma once

// Painting shared by the kit's widgets.

#include <QPen>

class QColor;
class QPainter;
class QRect;
class QRectF;
class QWidget;

// A rule down a tall view, or any translucent fill of many rows: the same pixels as one
// QPainter::fillRect, filled in bands on this thread. Qt hands a translucent fill of more than
// about a hundred rows to its thread pool in slices and waits for them; for a line one point
// wide the waking costs many times the filling.
void fillInBands(QPainter& painter, const QRect& rect, const QColor& color);

// A 1-point border drawn just inside the widget's edge.
void frameInside(QPainter& painter, const QWidget& widget, const QPen& pen);

// A line of code marked as one that differs: a faint ground with a bar down its leading edge.
void paintLineMark(QPainter& painter, const QRectF& line);

// The ring of the keyboard's focus, just inside `rect`, in the platform's accent.
void paintFocusRing(QPainter& painter, const QRectF& rect);

// Whether a widget's focus came from the keyboard, so it should show it. A dialog that opens
// sends its focus widget a Tab focus event before that widget has the focus; that one does not
// count.
bool focusFromKeyboard(const QWidget& widget, Qt::FocusReason reason);
