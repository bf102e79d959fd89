/*
 * Paints the Medium diamond: one fill, plus an outline only when the mark is not filled, between
 * save and restore, so the antialiasing hint does not stay on the caller's painter.
 */
#include "ui/kit/key-mark.h"

#include "ui/kit/diamond.h"
#include "ui/kit/theme.h"

#include <QPainter>

void paintKeyMark(QPainter& painter, const QRectF& frame, const KeyMark& mark)
{
    const QPainterPath diamond = diamondPath(frame.adjusted(KeyMark::inset, KeyMark::inset, -KeyMark::inset, -KeyMark::inset));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(diamond, mark.filled ? Theme::key() : mark.ground);
    if (!mark.filled)
        painter.strokePath(diamond, QPen(mark.dim ? Theme::keyDim() : Theme::key(), 1));
    painter.restore();
}
