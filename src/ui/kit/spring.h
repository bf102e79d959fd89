#pragma once

#include <QEasingCurve>
#include <QObject>

class QVariantAnimation;

// A critically damped spring (no bounce) carrying one number to its target. `response` is the
// period of the undamped spring in seconds; the motion is x(t) = 1 − (1 + ωt)·e^(−ωt) with
// ω = 2π / response, run until it is within a thousandth of the target.
class Spring : public QObject
{
    Q_OBJECT
public:
    explicit Spring(double response, double value = 0, QObject* parent = nullptr);

    // The spring's curve over normalised time, and how long it takes to settle.
    static QEasingCurve easing();
    static int duration(double response);

    double value() const { return value_; }
    double target() const { return target_; }
    bool moving() const;

    // Moves towards `target` from where the value is now.
    void moveTo(double target);
    // Sets the value at once, stopping any motion.
    void jumpTo(double value);

signals:
    void valueChanged(double value);

private:
    void show(double value);

    double response_;
    double value_;
    double target_;
    QVariantAnimation* animation_;
};
