#pragma once

#include "ui/sidebar/list-row.h"
#include "ui/tracks/row-prose.h"

// Why a lesson of a track comes where it does, under its head while it is unfolded: light
// italic with its inline Markdown shown. A click on it folds the lesson, as on the head.
class LessonWhy final : public ListRow
{
public:
    static constexpr qreal leading = 66;
    static constexpr qreal trailing = 26 + 18;
    static constexpr qreal top = 3;
    static constexpr qreal bottom = 4 + 5; // its own room and the head's under it

    LessonWhy(const QString& lesson, const QString& why);

    QString lesson;
    const RowProse& text() const { return text_; }

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;

private:
    RowProse text_;
};
