#pragma once

#include <QHash>
#include <QPointF>
#include <QString>

// The points the track view's rows report to the lane layer, by key: a lesson head's title
// row writes head(lesson) at its leading edge, halfway down; a step row writes step(id) at
// the centre of its invisible 12 × 12 square. Points are in the scroll content's coordinates,
// which are the lane layer's own.
struct LaneKey
{
    using Anchors = QHash<QString, QPointF>;

    static QString head(const QString& lessonId) { return QStringLiteral("head:") + lessonId; }
    static QString step(const QString& stepId) { return QStringLiteral("step:") + stepId; }
};
