/*
 * Drives one number with a QVariantAnimation whose easing is the critically damped step response,
 * scaled to end at 1, and whose duration is the time that response takes to settle. Each animation
 * value passes through show, which stores it and emits valueChanged only on change; moveTo starts
 * a run from the present value, and jumpTo stops it.
 */
#include "ui/kit/spring.h"

#include <QVariantAnimation>
#include <cmath>
#include <numbers>

namespace {

// ω·t at which 1 − (1 + ωt)e^(−ωt) is within 0.001 of 1.
constexpr double settled = 9.2334;

double critical(double x)
{
    return 1 - (1 + x) * std::exp(-x);
}

// Progress p in [0, 1] of a run that lasts until the spring settles; scaled so that it ends at 1.
qreal springProgress(qreal p)
{
    // critical(9.2334) falls just short of 1, so dividing makes the curve reach exactly 1 at p =
    // 1.
    return critical(settled * p) / critical(settled);
}

} // namespace

Spring::Spring(double response, double value, QObject* parent)
    : QObject(parent), response_(response), value_(value), target_(value),
      animation_(new QVariantAnimation(this))
{
    animation_->setEasingCurve(easing());
    animation_->setDuration(duration(response));
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { show(v.toDouble()); });
}

QEasingCurve Spring::easing()
{
    QEasingCurve curve;
    curve.setCustomType(springProgress);
    return curve;
}

int Spring::duration(double response)
{
    // Since settled is ω·t, the time is settled · response / 2π seconds; a response of 0.5 gives
    // about 0.735 s, 735 ms.
    return int(std::lround(response * settled / (2 * std::numbers::pi) * 1000));
}

bool Spring::moving() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

void Spring::moveTo(double target)
{
    // A stopped run that ended short of the same target is started again.
    if (target == target_ && (moving() || value_ == target))
        return;
    target_ = target;
    animation_->stop();
    if (value_ == target)
        return;
    // Each run starts the curve afresh, at zero slope, from the present value, so a change of
    // target mid-run does not keep the old speed.
    animation_->setStartValue(value_);
    animation_->setEndValue(target);
    animation_->start();
}

void Spring::jumpTo(double value)
{
    animation_->stop();
    target_ = value;
    show(value);
}

void Spring::show(double value)
{
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged(value);
}
