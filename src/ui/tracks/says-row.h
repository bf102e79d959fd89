#pragma once

#include "ui/sidebar/list-row.h"
#include "ui/tracks/row-prose.h"

// The track's own words at the top of its view, in italic with their inline Markdown shown.
class SaysRow final : public ListRow
{
public:
    static constexpr qreal leading = 66;
    static constexpr qreal trailing = 26;
    static constexpr qreal top = 12;
    static constexpr qreal bottom = 2;

    explicit SaysRow(const QString& says);

    const RowProse& text() const { return text_; }

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
    QList<Zone> zones(const QRectF& rect, const SpringSet& motion) const override;

private:
    RowProse text_;
};
