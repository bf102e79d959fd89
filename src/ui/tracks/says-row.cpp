/*
 * Shows the track's words as italic prose inset by leading and trailing. height(), paint() and
 * zones() all use the same offset and width, so the link zones land on the painted links.
 */
#include "ui/tracks/says-row.h"

#include "ui/kit/theme.h"

SaysRow::SaysRow(const QString& says)
    : text_(says, {.size = 15, .weight = 400, .italic = true, .color = Theme::ink2(), .lineSpacing = 3})
{
}

qreal SaysRow::height(qreal width, const SpringSet&) const
{
    return top + text_.height(width - leading - trailing) + bottom;
}

void SaysRow::paint(QPainter& painter, const RowLook& look) const
{
    text_.paint(painter, look.rect.topLeft() + QPointF(leading, top), look.rect.width() - leading - trailing);
}

QList<Zone> SaysRow::zones(const QRectF& rect, const SpringSet&) const
{
    return text_.linkZones(rect.topLeft() + QPointF(leading, top), rect.width() - leading - trailing);
}
