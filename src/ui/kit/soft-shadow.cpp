#include "ui/kit/soft-shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A rectangle's shadow is the product of two one-dimensional ones: the blurred edge of its width
// times that of its height. Each is a run of `length` full values with `margin` empty ones on
// either side, blurred by three passes of a box of `reach` values on each side.
std::vector<int> profile(int length, int margin, int reach)
{
    std::vector<int> values(length + 2 * margin, 0);
    std::fill(values.begin() + margin, values.begin() + margin + length, 255);
    std::vector<int> blurred(values.size());
    const int size = int(values.size());
    const int window = 2 * reach + 1;
    for (int pass = 0; pass < 3; ++pass) {
        int sum = 0;
        for (int i = 0; i <= reach && i < size; ++i)
            sum += values[i];
        for (int i = 0; i < size; ++i) {
            blurred[i] = sum / window;
            const int in = i + reach + 1, out = i - reach;
            sum += (in < size ? values[in] : 0) - (out >= 0 ? values[out] : 0);
        }
        values.swap(blurred);
    }
    return values;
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
    const int reach = qMax(1, int(std::round(radius_ / 2)));
    const std::vector<int> across = profile(size.width(), m, reach);
    const std::vector<int> down = profile(size.height(), m, reach);

    image_ = QImage(int(across.size()), int(down.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            line[x] = qRgba(0, 0, 0, across[x] * down[y] / 255); // black, premultiplied
    }
    return image_;
}
