#pragma once

#include <QWidget>

class QPainter;
class Spring;

// Paints a score bar in `rect`, whose height is the bar's thickness: a 1-point rule across the
// top and over it a fill of `fraction` of the width (none below 0), ink4 when `dim`, else accent.
void paintBar(QPainter& painter, const QRectF& rect, double fraction, bool dim);

// A score bar: a thin rule across the width and a fill of `fraction` of it, `thick` high.
class Bar : public QWidget
{
    Q_OBJECT
public:
    Bar(double fraction, qreal thick, bool dim, bool eased, QWidget* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    void setDim(bool dim);
    bool dim() const { return dim_; }
    // The width of the fill as drawn now (mid-way through an eased change, the shown value).
    qreal fillWidth() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_;
    qreal thick_;
    bool dim_;
    Spring* shown_ = nullptr;
};
