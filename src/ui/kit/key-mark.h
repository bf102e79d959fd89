#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The diamond of a LeetCode Medium: filled with the key colour when solved, otherwise hollow on
// its ground with a key outline (a dim one when the problem has no question yet).
struct KeyMark
{
    static constexpr qreal inset = 0.7; // keeps the outline whole inside the frame

    bool filled = false;
    bool dim = false;
    QColor ground;
};

// Paints the mark inside `frame`, inset on every side.
void paintKeyMark(QPainter& painter, const QRectF& frame, const KeyMark& mark);
