/*
 * A button that paints its own single line: a small-caps word, then the words elided to fit and,
 * while enabled, an arrow at the right end. showNext() and showDone() are the only setters. Each
 * sets the texts, the accessible name and the enabled state, then asks for a repaint. paintEvent()
 * reads isEnabled() to choose the open form, with its arrow and hover underline, or the closed
 * form without them. The size hints and the painter share one baseline, the larger ascent of the
 * two fonts, so the height fits both.
 */
#include "ui/tracks/next-line.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

const QFont& wordsFont()
{
    static const QFont font = Theme::font(QStringLiteral("Spectral-Regular"), 15);
    return font;
}

const QFont& arrowFont()
{
    static const QFont font = Theme::mono(12, QFont::Medium);
    return font;
}

const QString& arrow()
{
    static const QString text = QStringLiteral("→");
    return text;
}

qreal ascent()
{
    // Both fonts share the baseline this far down from the top.
    return qMax(QFontMetricsF(SmallCaps::captionFont()).ascent(), QFontMetricsF(wordsFont()).ascent());
}

} // namespace

NextLine::NextLine(QWidget* parent) : StyledButton(parent)
{
    setObjectName(QStringLiteral("nextLine"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NextLine::showNext(const QString& caps, const QString& title)
{
    caps_ = caps;
    words_ = title;
    setEnabled(true);
    setToolTip(QStringLiteral("Open the lowest step not done yet"));
    setAccessibleName(caps + QLatin1Char(' ') + title);
    update();
}

void NextLine::showDone(qint64 number)
{
    caps_ = QStringLiteral("Done");
    words_ = QStringLiteral("Every step, and LeetCode ") + QString::number(number) + QStringLiteral(" itself.");
    // While disabled, the line takes no clicks, and paintEvent() leaves out the arrow and the
    // underline.
    setEnabled(false);
    setToolTip({});
    setAccessibleName(caps_ + QLatin1Char(' ') + words_);
    update();
}

QSize NextLine::sizeHint() const
{
    const qreal descent = qMax(QFontMetricsF(SmallCaps::captionFont()).descent(), QFontMetricsF(wordsFont()).descent());
    // The 200 is only a preferred width: the Expanding policy and minimumSizeHint() let the line
    // grow or shrink to 0.
    return QSize(200, qCeil(ascent() + descent));
}

QSize NextLine::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void NextLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.8 : 1);
    const qreal baseline = ascent();
    const QFontMetricsF capsMetrics(SmallCaps::captionFont());
    painter.setFont(SmallCaps::captionFont());
    painter.setPen(Theme::ink3());
    painter.drawText(QPointF(0, baseline), caps_);

    const bool open = isEnabled();
    const qreal left = capsMetrics.horizontalAdvance(caps_) + gap;
    const qreal arrowWidth = open ? QFontMetricsF(arrowFont()).horizontalAdvance(arrow()) : 0;
    // The words get the width left after the caps and a gap, less the spacer, a gap and the arrow
    // when the line is open. For example, at width 300 with caps 40 wide and an arrow 10 wide,
    // left is 49 and room is 300 - 49 - (4 + 9 + 10) = 228.
    const qreal room = width() - left - (open ? spacer + gap + arrowWidth : 0);
    const QFontMetricsF metrics(wordsFont());
    // On a very narrow line the room goes negative, and it is clamped to 0.
    const QString shown = metrics.elidedText(words_, Qt::ElideRight, qMax<qreal>(0, room));
    painter.setFont(wordsFont());
    painter.setPen(Theme::ink());
    painter.drawText(QPointF(left, baseline), shown);
    if (!open)
        return;
    if (hovering()) {
        const qreal y = baseline + metrics.underlinePos();
        painter.setPen(QPen(Theme::ink3(), qMax<qreal>(1, metrics.lineWidth())));
        // The underline spans only the shown text, so it ends at the ellipsis when the words were
        // cut.
        painter.drawLine(QPointF(left, y), QPointF(left + metrics.horizontalAdvance(shown), y));
    }
    painter.setFont(arrowFont());
    painter.setPen(Theme::accent());
    painter.drawText(QPointF(width() - arrowWidth, baseline), arrow());
}
