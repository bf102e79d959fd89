// tavolin-icon: draws the application's icon, a Spectral "T" standing like a small table on
// the app's dark paper with an accent rule beneath, as SVG and as a 256-pixel PNG. Both come
// from the same shapes, so they cannot drift apart.
//   tavolin-icon OUT_DIR   writes OUT_DIR/tavolin.svg and OUT_DIR/tavolin.png

#include "ui/kit/theme.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr int pixels = 256;
constexpr qreal side = pixels;

struct Icon {
    QPainterPath ground; // the rounded square
    QPainterPath letter; // the "T"
    QRectF rule;         // the accent bar under it
};

Icon draw()
{
    Icon icon;
    icon.ground.addRoundedRect(QRectF(8, 8, side - 16, side - 16), 52, 52);

    QFont face = Theme::font(Theme::face(Theme::Caps::semibold), 200);
    QPainterPath letter;
    letter.addText(0, 0, face, QStringLiteral("T"));
    const QRectF box = letter.boundingRect();
    // Centred, a little high, so the letter and its rule sit as one mark in the square.
    icon.letter = letter.translated(side / 2 - box.center().x(), side / 2 - 14 - box.center().y());
    const QRectF placed = icon.letter.boundingRect();
    icon.rule = QRectF(placed.left() + 6, placed.bottom() + 18, placed.width() - 12, 12);
    return icon;
}

QString svgPath(const QPainterPath& path)
{
    QString data;
    QTextStream out(&data);
    out.setRealNumberPrecision(2);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: out << 'M' << e.x << ' ' << e.y; break;
        case QPainterPath::LineToElement: out << 'L' << e.x << ' ' << e.y; break;
        case QPainterPath::CurveToElement: out << 'C' << e.x << ' ' << e.y; break;
        case QPainterPath::CurveToDataElement: out << ' ' << e.x << ' ' << e.y; break;
        }
    }
    out << 'Z';
    return data;
}

bool writeSvg(const Icon& icon, const QString& path)
{
    const QRectF g = icon.ground.boundingRect();
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"52\" fill=\"%5\"/>\n"
        "  <path fill=\"%6\" fill-rule=\"nonzero\" d=\"%7\"/>\n"
        "  <rect x=\"%8\" y=\"%9\" width=\"%10\" height=\"%11\" rx=\"6\" fill=\"%12\"/>\n"
        "</svg>\n")
        .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(Theme::paper().name(), Theme::ink().name(),
             svgPath(icon.letter))
        .arg(icon.rule.x(), 0, 'f', 2).arg(icon.rule.y(), 0, 'f', 2).arg(icon.rule.width(), 0, 'f', 2)
        .arg(icon.rule.height(), 0, 'f', 2).arg(Theme::accent().name());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(svg.toUtf8()) > 0;
}

bool writePng(const Icon& icon, const QString& path)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(icon.ground, Theme::paper());
    painter.fillPath(icon.letter, Theme::ink());
    QPainterPath rule;
    rule.addRoundedRect(icon.rule, 6, 6);
    painter.fillPath(rule, Theme::accent());
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: tavolin-icon OUT_DIR\n";
        return 2;
    }
    Theme::registerFonts();
    const Icon icon = draw();
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path()) || !writeSvg(icon, out.filePath("tavolin.svg")) || !writePng(icon, out.filePath("tavolin.png"))) {
        QTextStream(stderr) << "tavolin-icon: cannot write into " << out.path() << "\n";
        return 1;
    }
    return 0;
}
