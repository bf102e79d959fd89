// Says whether a PNG holds a real picture: the expected size at least, and more than a
// handful of colours (a blank or failed grab is one flat colour).
#include <QImage>
#include <QSet>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE MIN_WIDTH MIN_HEIGHT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "PNG");
    if (image.isNull()) {
        std::printf("not a PNG: %s\n", argv[1]);
        return 1;
    }
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    std::printf("%d x %d, %lld colours\n", image.width(), image.height(), qlonglong(colours.size()));
    if (image.width() < std::atoi(argv[2]) || image.height() < std::atoi(argv[3]))
        return 1;
    return colours.size() >= 8 ? 0 : 1;
}
