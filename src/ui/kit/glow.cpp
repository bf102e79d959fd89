/*
 * Runs a glow as a timer followed by an animation: start shows the colour at strength 1 and starts
 * the single-shot wait, whose timeout starts the fade from 1 to 0. Every animated value passes
 * through show, which emits changed only when the strength differs. Painters call over to lay the
 * glow on their own colour.
 */
#include "ui/kit/glow.h"

#include <QEasingCurve>
#include <QPointF>
#include <QTimer>
#include <QVariantAnimation>

namespace {

// The platform's ease-out: a cubic Bézier from (0, 0) through (0, 0) and (0.58, 1) to (1, 1).
QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    const auto along = [t](float a, float b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(along(from.redF(), to.redF()), along(from.greenF(), to.greenF()),
                            along(from.blueF(), to.blueF()), along(from.alphaF(), to.alphaF()));
}

} // namespace

Glow::Glow(QObject* parent) : QObject(parent), wait_(new QTimer(this)), fading_(new QVariantAnimation(this))
{
    wait_->setSingleShot(true);
    wait_->setInterval(pause);
    fading_->setDuration(fade);
    fading_->setStartValue(1.0);
    fading_->setEndValue(0.0);
    fading_->setEasingCurve(easeOut());
    connect(wait_, &QTimer::timeout, fading_, [this] { fading_->start(); });
    connect(fading_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { show(v.toDouble()); });
}

void Glow::start(const QColor& color)
{
    // Stops a fade already running, so none of its later values land on the new glow.
    fading_->stop();
    color_ = color;
    strength_ = -1; // so that show() always reports the new colour
    show(1);
    wait_->start();
}

QColor Glow::over(const QColor& base) const
{
    // Each channel, alpha too, moves linearly toward the glow: at strength 0.25 a base red of 0
    // under a glow red of 1 gives 0.25.
    return strength_ <= 0 ? base : mix(base, color_, strength_);
}

void Glow::show(double strength)
{
    if (strength == strength_)
        return;
    strength_ = strength;
    emit changed();
}
