#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// The small square mark of a step: filled and ticked when done, an outlined square on its
// ground otherwise (with an accent centre when it is next, dashed when asked), and a ring
// around it when it is the one on screen.
struct StepBox
{
    static constexpr qreal side = 12;
    static constexpr qreal ring = 20; // the ring of `on`, centred on the box

    bool done = false;
    bool next = false;
    bool on = false;
    bool dashed = false;
    QColor ground;
};

// Paints the box with its top-leading corner at `topLeft`; the ring of `on` reaches 4 points
// beyond the box on every side.
void paintStepBox(QPainter& painter, QPointF topLeft, const StepBox& box);
