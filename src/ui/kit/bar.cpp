/*
 * Draws a score bar either as a widget or for any painter, both through paintBar. When eased, a
 * Spring carries the drawn fraction towards the set one and repaints at each step, while
 * fraction() already answers the target.
 */
#include "ui/kit/bar.h"

#include "ui/kit/spring.h"
#include "ui/kit/theme.h"

#include <QPainter>
#include <QtMath>

Bar::Bar(double fraction, qreal thick, bool dim, bool eased, QWidget* parent)
    : QWidget(parent), fraction_(fraction), thick_(thick), dim_(dim)
{
    // The height is the thickness rounded up, so a 1.5-point bar takes 2 points.
    setFixedHeight(qCeil(thick));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (eased) {
        // The spring starts at the given fraction, so the first paint shows it without easing in.
        shown_ = new Spring(0.8, fraction, this);
        connect(shown_, &Spring::valueChanged, this, qOverload<>(&QWidget::update));
    }
}

void Bar::setFraction(double fraction)
{
    fraction_ = fraction;
    // fraction_ jumps to the target at once; only the drawn value travels there over time.
    if (shown_)
        shown_->moveTo(fraction);
    update();
}

void Bar::setDim(bool dim)
{
    dim_ = dim;
    update();
}

qreal Bar::fillWidth() const
{
    const double shown = shown_ ? shown_->value() : fraction_;
    return qMax(0.0, shown * width());
}

QSize Bar::sizeHint() const
{
    return QSize(100, qCeil(thick_));
}

void Bar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBar(painter, QRectF(0, 0, width(), thick_), shown_ ? shown_->value() : fraction_, dim_);
}

void paintBar(QPainter& painter, const QRectF& rect, double fraction, bool dim)
{
    painter.fillRect(QRectF(rect.topLeft(), QSizeF(rect.width(), 1)), Theme::rule());
    painter.fillRect(QRectF(rect.topLeft(), QSizeF(qMax(0.0, fraction * rect.width()), rect.height())),
                     dim ? Theme::ink4() : Theme::accent());
}
