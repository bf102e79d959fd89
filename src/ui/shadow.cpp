#include "ui/shadow.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace {

// One pass of a box blur of `reach` pixels on each side, along rows or along columns, over the
// alpha channel (the only one a black shadow has).
void boxBlur(QImage& image, int reach, bool alongRows)
{
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    const int window = 2 * reach + 1;
    std::vector<int> line(length);
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> uchar& {
            return alongRows ? image.scanLine(l)[i] : image.scanLine(i)[l];
        };
        for (int i = 0; i < length; ++i)
            line[i] = at(i);
        int sum = 0;
        for (int i = -reach; i <= reach; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = uchar(sum / window);
            const int out = i - reach, in = i + reach + 1;
            sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
        }
    }
}

} // namespace

int SoftShadow::margin() const
{
    return int(std::ceil(radius_ * 1.5)); // three boxes of half the radius reach this far
}

const QImage& SoftShadow::of(QSize size)
{
    if (size == size_ && !image_.isNull())
        return image_;
    size_ = size;
    const int m = margin();
    QImage alpha(size + QSize(2 * m, 2 * m), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.fillRect(QRect(QPoint(m, m), size), Qt::black);
    }
    const int reach = qMax(1, int(std::round(radius_ / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, reach, true);
        boxBlur(alpha, reach, false);
    }
    image_ = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image_;
}
