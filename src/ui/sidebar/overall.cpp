/*
 * Draws the overall score: a bar across the top, the percentage as a large figure followed by a
 * smaller percent sign, a star beside it that grows in at 100 %, and a caption in small capitals
 * below. setShare updates the bar, the caption and the accessible name. It then either snaps the
 * figure and star to the new share or starts change_ from 0 to 1. While change_ runs, paintEvent
 * cross-fades and rolls the figure from was_ to the new percentage. Both springs and the glow
 * repaint the widget each time they move.
 */
#include "ui/sidebar/overall.h"

#include "ui/kit/bar.h"
#include "ui/kit/glow.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/spring.h"
#include "ui/kit/star.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr double response = 0.7;
constexpr qreal barThick = 4;
constexpr qreal figureGap = 19; // from the bar to the figure's row
constexpr qreal captionGap = 9;
constexpr qreal starSide = 20;
constexpr qreal starGap = 10;    // from the "%"
constexpr qreal starRaise = 14;  // of its centre above the baseline

QFont figureFont() { return Theme::font(QStringLiteral("Spectral-Light"), 64); }
QFont percentFont() { return Theme::font(QStringLiteral("Spectral-Light"), 26); }

} // namespace

Overall::Overall(QWidget* parent)
    : QWidget(parent), bar_(new Bar(0, barThick, false, true, this)),
      caption_(new SmallCaps(caption({}), 11, Theme::Caps::medium, 0.22, Theme::ink3(), this)),
      change_(new Spring(response, 1, this)), star_(new Spring(response, 0, this)), glow_(new Glow(this))
{
    setObjectName(QStringLiteral("overall"));
    caption_->setObjectName(QStringLiteral("caption"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (Spring* spring : {change_, star_})
        connect(spring, &Spring::valueChanged, this, qOverload<>(&QWidget::update));
    connect(glow_, &Glow::changed, this, qOverload<>(&QWidget::update));
    setShare({});
}

QString Overall::caption(const Share& share)
{
    if (share.percent() == 100)
        return QStringLiteral("Overall · every question right");
    return QStringLiteral("Overall · ") + QString::number(share.right) + QStringLiteral(" of ")
        + QString::number(share.count) + QStringLiteral(" right");
}

void Overall::setShare(const Share& share)
{
    // This is read before share_ is replaced, because it is the percentage the roll leaves from.
    const int before = share_.percent();
    share_ = share;
    bar_->setFraction(share.count > 0 ? double(share.right) / share.count : 0);
    caption_->setText(caption(share));
    caption_->adjustSize();
    setAccessibleName(QString::number(share.percent()) + QStringLiteral("%, ") + caption(share));
    // A figure not yet on screen shows its share at once; one in sight rolls to it.
    const double star = share.percent() == 100 ? 1 : 0;
    if (!isVisible()) {
        // With was_ equal to the new percentage, both figures paintEvent draws are the same
        // number, so a roll left half-done while hidden still shows the right figure.
        was_ = share.percent();
        star_->jumpTo(star);
        return update();
    }
    // Only a change of percentage restarts the roll. New counts with the same percent change the
    // caption but do not move the figure.
    if (share.percent() != before) {
        // The roll leaves from the previous target, not from what was on screen mid-roll, so a
        // second change during a roll jumps and rolls again.
        was_ = before;
        change_->jumpTo(0);
        change_->moveTo(1);
    }
    star_->moveTo(star);
    update();
}

void Overall::glow(const QColor& color)
{
    glow_->start(color);
}

double Overall::starShown() const
{
    return star_->value();
}

qreal Overall::figureTop() const
{
    return barThick + figureGap;
}

QSize Overall::sizeHint() const
{
    const QFontMetricsF figure(figureFont());
    const qreal captionTop = figureTop() + figure.height() + captionGap;
    // The width of 400 is only a hint. The height stacks the bar, the gap, the figure's line, the
    // caption gap, the caption and the bottom margin.
    return QSize(400, qCeil(captionTop + caption_->sizeHint().height() + bottom));
}

// The figure of one percentage, lifted by `lift` points and drawn at `opacity`.
void Overall::paintFigure(QPainter& painter, int percent, qreal opacity, qreal lift, qreal baseline) const
{
    // A fully faded figure is not drawn at all.
    if (opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(opacity);
    painter.setFont(figureFont());
    painter.setPen(glow_->over(Theme::ink()));
    painter.drawText(QPointF(leading, baseline - lift), QString::number(percent));
    painter.restore();
}

void Overall::resizeEvent(QResizeEvent*)
{
    // The bar spans the width between the leading and trailing insets, and is as tall as barThick
    // rounded up.
    bar_->setGeometry(leading, 0, width() - leading - trailing, qCeil(barThick));
    caption_->move(leading, qRound(figureTop() + QFontMetricsF(figureFont()).height() + captionGap));
}

void Overall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF figure(figureFont()), sign(percentFont());
    const qreal baseline = figureTop() + figure.ascent();

    // A new percentage rolls in from below (or above, going down) as the old one leaves.
    const int now = share_.percent();
    const double t = change_->value();
    // The roll distance is 35 % of the ascent; for example, an ascent of 60 gives 21. On a rise
    // the old figure lifts away upward and the new one comes up from below. Halfway through (t =
    // 0.5), the old figure is 10.5 points up and the new one is 10.5 points down.
    const qreal roll = figure.ascent() * 0.35 * (now >= was_ ? 1 : -1);
    painter.save();
    // The clip keeps both moving figures within the figure's own line, so they never cross the bar
    // or the caption.
    painter.setClipRect(QRectF(0, figureTop(), width(), figure.height()));
    paintFigure(painter, was_, 1 - t, roll * t, baseline);
    paintFigure(painter, now, t, -roll * (1 - t), baseline);
    painter.restore();

    // The sign's position blends the widths of the two numbers, so the % slides smoothly when the
    // digit count changes, as from 9 to 10.
    const qreal width = figure.horizontalAdvance(QString::number(was_)) * (1 - t)
        + figure.horizontalAdvance(QString::number(now)) * t;
    const qreal signLeft = leading + width + 1;
    painter.setFont(percentFont());
    painter.setPen(Theme::ink2());
    painter.drawText(QPointF(signLeft, baseline), QStringLiteral("%"));

    const double star = star_->value();
    // The star scales and fades with star_ about a fixed centre, so it grows out of that point
    // rather than from a corner.
    if (star > 0) {
        const QPointF centre(signLeft + sign.horizontalAdvance(QStringLiteral("%")) + starGap + starSide / 2,
                             baseline - starRaise);
        const qreal side = starSide * star;
        painter.setOpacity(star);
        paintStar(painter, QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), true, Theme::accent());
    }
}
