#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

// A face at a size with its metrics, measured once: the sheet's painted rows draw and measure
// with these many times a frame.
struct SheetFont
{
    explicit SheetFont(QFont font);

    QFont font;
    QFontMetricsF metrics;

    qreal ascent() const { return metrics.ascent(); }
    qreal line() const { return metrics.height(); }
    qreal width(const QString& text) const { return metrics.horizontalAdvance(text); }
    // The baseline that centres a line of this face on `middle`.
    qreal centred(qreal middle) const { return middle + (metrics.ascent() - metrics.descent()) / 2; }
};

// The faces of the sheet's painted list, made when a list is made (after the fonts are in).
struct SheetFonts
{
    SheetFonts();

    SheetFont title;   // a question's title
    SheetFont line;    // its lesson line, and the head's count
    SheetFont status;  // the status word, in small capitals
    SheetFont head;    // a block's name, in small capitals
    SheetFont percent; // a block's percentage
    SheetFont waiting; // the names still without questions
};
