#pragma once

#include <QImage>
#include <QSize>

// The soft shadow of a rectangle of `size`: black, blurred by `radius` points (a Gaussian of
// half that spread, as three box blurs). The image is larger than the rectangle by margin()
// on every side; drawn with its top-left at the rectangle's minus that margin, the shadow
// stands exactly under it.
class SoftShadow
{
public:
    explicit SoftShadow(qreal radius) : radius_(radius) {}

    int margin() const;
    // Made again only when the size changes.
    const QImage& of(QSize size);

private:
    qreal radius_;
    QSize size_;
    QImage image_;
};
