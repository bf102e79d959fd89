/*
 * A light italic prose row under a lesson head. It measures and paints its text inside the leading
 * and trailing margins, and lists the text's links as zones ahead of one whole-row zone that folds
 * the lesson.
 */
#include "ui/tracks/lesson-why.h"

#include "ui/kit/theme.h"

LessonWhy::LessonWhy(const QString& lesson, const QString& why)
    : lesson(lesson), text_(why, {.size = 14, .weight = 300, .italic = true, .color = Theme::ink3(), .lineSpacing = 3})
{
}

qreal LessonWhy::height(qreal width, const SpringSet&) const
{
    // The prose wraps to the row's width less both margins, the same width paint and the link
    // zones use.
    return top + text_.height(width - leading - trailing) + bottom;
}

// Its links take their clicks before the fold does.
QList<Zone> LessonWhy::zones(const QRectF& rect, const SpringSet&) const
{
    QList<Zone> zones = text_.linkZones(rect.topLeft() + QPointF(leading, top), rect.width() - leading - trailing);
    // The fold zone spans the whole row, links included, and carries the same hide tooltip as the
    // head.
    zones.append({rect, RowPress{RowPress::Control::foldTrackLesson, lesson}, {}, QStringLiteral("Hide the steps of this lesson"),
                  text_.text()});
    return zones;
}

void LessonWhy::paint(QPainter& painter, const RowLook& look) const
{
    text_.paint(painter, look.rect.topLeft() + QPointF(leading, top), look.rect.width() - leading - trailing);
}
