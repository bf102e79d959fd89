#pragma once

#include <QRectF>

class QPainter;

// The diamond of a lesson head: filled with the accent once every step of the lesson is
// done; otherwise filled with the sidebar's ground and outlined, in the accent when the
// lesson is on the way from the question on screen to the top.
struct LessonMark
{
    static constexpr qreal side = 11;
    static constexpr qreal inset = 0.5; // keeps the outline whole inside the frame

    bool done = false;
    bool lit = false;
};

// Paints the mark inside `frame`, inset on every side.
void paintLessonMark(QPainter& painter, const QRectF& frame, const LessonMark& mark);
