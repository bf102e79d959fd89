#pragma once

#include "ui/sidebar/list-row.h"

#include <QColor>
#include <optional>

struct RowFont;

// A problem of the LeetCode 75 as a row of the sidebar's list: a button across the row that
// opens the course question standing for the problem, and takes no clicks while it has none.
// Its label sets the number in a column of its own, then the title, wrapped, and at the far
// end a short word of state, all on the first line's baseline.
class ProblemRow : public ListRow
{
public:
    static constexpr qreal leading = 46;
    static constexpr qreal trailing = 20;
    static constexpr qreal numberWidth = 38;
    static constexpr qreal sideGap = 8; // the least room between the title and the word of state

    qint64 number = 0;
    QString title;
    std::optional<QString> question; // the course question standing for it, when the bank has it
    bool solved = false;
    bool current = false; // its question is the one on screen

    // "LeetCode 605, Can Place Flowers", or, with no question, "LeetCode 605: its lessons are
    // still to come".
    QString tooltip() const;
    // "lc:605".
    QString identity() const override;

    static const RowFont& numberFont();
    static const RowFont& noteFont();

protected:
    // Where the label's parts sit in a row `width` wide, its top `top` points down.
    struct Label
    {
        qreal baseline; // the first line's
        qreal titleLeft;
        qreal titleTop;
        qreal titleWidth;
        qreal bottom;
    };
    Label label(qreal width, qreal top, const RowFont& titleFont, const QString& side) const;
    // The number, the title and the word of state at the places `at` gives, from the row's top-left.
    void paintLabel(QPainter& painter, const QRectF& rect, const Label& at, const RowFont& titleFont,
                    const QColor& numberColor, const QColor& titleColor, const QString& side,
                    const QColor& sideColor) const;
    // The button over `area`: it opens the question; its name reads the row, with its word of state.
    Zone openZone(const QRectF& area, const QString& side) const;
    // rowOn behind the question on screen, the side colour elsewhere.
    QColor ground() const;

private:
    // The wrapped title's height, measured once per width: the list lays its rows out again
    // on every frame of a fold.
    mutable qreal measuredWidth_ = -1;
    mutable qreal titleHeight_ = 0;
};
