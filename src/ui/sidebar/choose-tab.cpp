/*
 * Paints one tab whose chosen state is the button's checked state. The shown_ spring runs from 0
 * to 1 and drives both the title's colour, from ink3 to ink, and the accent bar's opacity.
 * nextCheckState is overridden to do nothing, so a click does not toggle the tab; only setChosen
 * changes it. The title is semibold when chosen and medium otherwise, so the size hint changes
 * with the chosen state and setChosen calls updateGeometry.
 */
#include "ui/sidebar/choose-tab.h"

#include "ui/kit/spring.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal titleSize = 12.5;
constexpr qreal tracking = 2.25;
constexpr qreal gap = 5;
constexpr qreal barHeight = 2;

QColor between(const QColor& from, const QColor& to, double t)
{
    // A linear mix on each channel: t = 0 gives from, t = 1 gives to, 0.5 the midpoint. Alpha is
    // not mixed.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

} // namespace

ChooseTab::ChooseTab(const QString& title, const QString& tooltip, QWidget* parent)
    : StyledButton(parent), shown_(new Spring(response, 0, this))
{
    setText(title);
    setToolTip(tooltip);
    setAccessibleName(title);
    setCheckable(true); // a chosen tab reads as checked to assistive tools
    setFocusPolicy(Qt::NoFocus);
    // Each step of the spring repaints the tab.
    connect(shown_, &Spring::valueChanged, this, qOverload<>(&QWidget::update));
}

void ChooseTab::setChosen(bool chosen)
{
    // An unchanged state returns early, so the spring is not aimed again.
    if (chosen == isChecked())
        return;
    setChecked(chosen);
    // A tab that is not on screen yet starts as it is; one in sight glides.
    if (isVisible())
        shown_->moveTo(chosen ? 1 : 0);
    else
        shown_->jumpTo(chosen ? 1 : 0);
    // The title's weight follows the chosen state, so the size hint changes too.
    updateGeometry();
}

QFont ChooseTab::titleFont() const
{
    return Theme::tracked(Theme::font(chosen() ? Theme::Caps::semibold : Theme::Caps::medium, titleSize), tracking);
}

QSize ChooseTab::sizeHint() const
{
    const QFontMetricsF metrics(titleFont());
    // The title's advance wide, and the font's line height plus the 5-point gap and the 2-point
    // bar tall, each rounded up.
    return QSize(qCeil(metrics.horizontalAdvance(text())), qCeil(metrics.height() + gap + barHeight));
}

void ChooseTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A held-down tab is drawn at 80% opacity.
    painter.setOpacity(isDown() ? 0.8 : 1);
    const double t = shown_->value();
    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(between(Theme::ink3(), Theme::ink(), t));
    painter.drawText(QPointF(0, metrics.ascent()), text());
    QColor bar = Theme::accent();
    bar.setAlphaF(float(t));
    // The bar sits under the title across the tab's full width, with its alpha set to the spring's
    // value.
    painter.fillRect(QRectF(0, metrics.height() + gap, width(), barHeight), bar);
}
