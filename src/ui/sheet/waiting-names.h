#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;
struct SheetFonts;

// The foot of the sheet's list: "No questions yet" and, under it, the names of the blocks that
// have no questions yet, joined by " · " and wrapped to the width.
struct WaitingNames
{
    static constexpr qreal between = 3; // between the label and the names

    QStringList names;

    QString joined() const { return names.join(QStringLiteral(" · ")); }
    qreal height(qreal width, const SheetFonts& fonts) const;
    void paint(QPainter& painter, const QRectF& rect, const SheetFonts& fonts) const;

    friend bool operator==(const WaitingNames&, const WaitingNames&) = default;
};
