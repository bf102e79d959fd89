/*
 * Shared pieces for problem rows. label() measures where the number, the wrapped title and the
 * word of state sit, and paintLabel() draws them at those places, so a subclass calls label() from
 * its layout and hands the result to paintLabel(). openZone() builds the button that opens the
 * question, and ground() picks the colour behind the row.
 */
#include "ui/tracks/problem-row.h"

#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

QString ProblemRow::tooltip() const
{
    const QString named = QStringLiteral("LeetCode ") + QString::number(number);
    return question ? named + QStringLiteral(", ") + title : named + QStringLiteral(": its lessons are still to come");
}

QString ProblemRow::identity() const
{
    return QStringLiteral("lc:") + QString::number(number);
}

const RowFont& ProblemRow::numberFont()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 13);
    return face;
}

const RowFont& ProblemRow::noteFont()
{
    static const RowFont face(QStringLiteral("Spectral-LightItalic"), 13);
    return face;
}

ProblemRow::Label ProblemRow::label(qreal width, qreal top, const RowFont& titleFont, const QString& side) const
{
    // An empty word of state adds neither width nor ascent, though sideGap is still kept from the
    // title's room.
    const qreal sideWidth = side.isEmpty() ? 0 : noteFont().width(side);
    const qreal titleLeft = leading + numberWidth;
    // The title's width is kept at 1 or more, so a narrow row never wraps to a zero or negative
    // width.
    const qreal titleWidth = qMax<qreal>(1, width - trailing - sideWidth - sideGap - titleLeft);
    const qreal ascent = qMax(qMax(numberFont().ascent(), titleFont.ascent()), side.isEmpty() ? 0 : noteFont().ascent());
    const qreal baseline = top + ascent;
    const qreal titleTop = baseline - titleFont.ascent();
    // The cache holds one width, and the fields are mutable because label() is const.
    if (titleWidth != measuredWidth_) {
        measuredWidth_ = titleWidth;
        titleHeight_ = titleFont.wrapped(title, titleWidth);
    }
    // The label ends at whichever is lower: the first line's descent or the wrapped title's
    // bottom.
    const qreal bottom = qMax(baseline + qMax(numberFont().descent(), side.isEmpty() ? 0 : noteFont().descent()),
                              titleTop + titleHeight_);
    return {baseline, titleLeft, titleTop, titleWidth, bottom};
}

void ProblemRow::paintLabel(QPainter& painter, const QRectF& rect, const Label& at, const RowFont& titleFont,
                            const QColor& numberColor, const QColor& titleColor, const QString& side,
                            const QColor& sideColor) const
{
    const QPointF origin = rect.topLeft();
    drawLine(painter, numberFont(), numberColor, origin + QPointF(leading, at.baseline), QString::number(number),
             numberWidth);
    drawWrapped(painter, titleFont, titleColor, QRectF(origin + QPointF(at.titleLeft, at.titleTop), QSizeF(at.titleWidth, 0)),
                title);
    if (!side.isEmpty())
        drawLine(painter, noteFont(), sideColor,
                 QPointF(rect.right() - trailing - noteFont().width(side), origin.y() + at.baseline), side);
}

Zone ProblemRow::openZone(const QRectF& area, const QString& side) const
{
    const QString name = QString::number(number) + QLatin1Char(' ') + title;
    // Without a question, the press carries an empty string and the zone is given false, to match
    // a row that takes no clicks.
    return {area, RowPress{RowPress::Control::open, question.value_or(QString())}, {}, tooltip(),
            side.isEmpty() ? name : name + QStringLiteral(", ") + side, bool(question)};
}

QColor ProblemRow::ground() const
{
    return current ? Theme::rowOn() : Theme::side();
}
