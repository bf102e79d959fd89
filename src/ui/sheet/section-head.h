#pragma once

#include "engine/scoring.h"

#include <QRectF>
#include <QString>

class QPainter;
struct SheetFonts;

// The head of one block of the sheet's list: the block's name in small capitals and, at the far
// end, how many of its questions are right and the percentage, over a rule.
struct SectionHead
{
    static constexpr qreal below = 7; // from the name's foot to the rule

    QString name;
    Share share;

    // "2 of 3 right"
    static QString count(const Share& share);

    static qreal height(const SheetFonts& fonts);
    void paint(QPainter& painter, const QRectF& rect, const SheetFonts& fonts) const;

    friend bool operator==(const SectionHead&, const SectionHead&) = default;
};
