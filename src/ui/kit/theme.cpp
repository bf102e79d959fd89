#include "ui/kit/theme.h"

#include "text/system-font.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QResource>
#include <QScreen>

namespace {

// Where the face of a PostScript name is found once its file is registered.
struct Face
{
    QString family;
    QFont::Weight weight;
    bool italic;
};

const QHash<QString, Face>& faces()
{
    static const QHash<QString, Face> table{
        {"Spectral-Regular", {"Spectral", QFont::Normal, false}},
        {"Spectral-Italic", {"Spectral", QFont::Normal, true}},
        {"Spectral-LightItalic", {"Spectral", QFont::Light, true}},
        {"Spectral-Light", {"Spectral", QFont::Light, false}},
        {"Spectral-SemiBold", {"Spectral", QFont::DemiBold, false}},
        {"SpectralSC-Regular", {"Spectral SC", QFont::Normal, false}},
        {"SpectralSC-Medium", {"Spectral SC", QFont::Medium, false}},
        {"SpectralSC-SemiBold", {"Spectral SC", QFont::DemiBold, false}},
    };
    return table;
}

// Qt sizes fonts in typographic points of the screen's logical resolution; our points are
// device-independent pixels, so a size is converted once here. The faces are drawn unhinted,
// at their designed shapes and advances, as the design was drawn: hinted, FreeType loads and
// hints every glyph of every size just to learn its advance, the dearest part of a first frame.
void setFixedSize(QFont& font, qreal size)
{
    qreal dpi = 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchY();
    font.setPointSizeF(size * 72.0 / dpi);
    font.setHintingPreference(QFont::PreferNoHinting);
}

} // namespace

#define THEME_COLOR(name, value) \
    const QColor& Theme::name() \
    { \
        static const QColor color = value; \
        return color; \
    }

THEME_COLOR(well, QColor(19, 20, 23))
THEME_COLOR(side, QColor(20, 21, 24))
THEME_COLOR(editor, QColor(25, 26, 30))
THEME_COLOR(paper, QColor(30, 31, 36))
THEME_COLOR(card, QColor(36, 37, 43))
THEME_COLOR(raise, QColor(42, 43, 50))
THEME_COLOR(ink, QColor(235, 232, 225))
THEME_COLOR(ink2, QColor(170, 167, 159))
THEME_COLOR(ink3, QColor(134, 132, 124))
THEME_COLOR(ink4, QColor(95, 94, 88))
THEME_COLOR(onAccent, QColor(26, 27, 31))
THEME_COLOR(accent, QColor(61, 139, 255))
THEME_COLOR(accentHi, QColor(91, 157, 255))
THEME_COLOR(key, QColor(227, 179, 65))
THEME_COLOR(keyDim, Theme::withOpacity(key(), 0.42))
THEME_COLOR(rowOn, QColor(35, 36, 43))
THEME_COLOR(rowHover, QColor(27, 28, 32))
THEME_COLOR(rule, Theme::withOpacity(ink(), 0.14))
THEME_COLOR(ruleSoft, Theme::withOpacity(ink(), 0.07))
THEME_COLOR(ruleStrong, Theme::withOpacity(ink(), 0.26))
THEME_COLOR(AppKit::editor, QColor(25, 26, 30))
THEME_COLOR(AppKit::ink4, QColor(95, 94, 88))
THEME_COLOR(AppKit::accent, QColor(61, 139, 255))
THEME_COLOR(AppKit::selection, Theme::withOpacity(QColor(61, 139, 255), 0.32))

#undef THEME_COLOR

QString Theme::face(Caps weight)
{
    switch (weight) {
    case Caps::regular: return "SpectralSC-Regular";
    case Caps::medium: return "SpectralSC-Medium";
    case Caps::semibold: return "SpectralSC-SemiBold";
    }
    Q_UNREACHABLE();
}

// Each face is taken where it lies in the program's resources rather than from a copy of its
// file; the font database keeps the bytes for as long as the face is registered, and
// resources stay for the whole process.
void Theme::registerFonts()
{
    const QDir folder(":/Fonts");
    for (const QString& name : folder.entryList({"*.ttf"}, QDir::Files, QDir::Name)) {
        const QResource face(folder.filePath(name));
        const bool inPlace = face.compressionAlgorithm() == QResource::NoCompression;
        QFontDatabase::addApplicationFontFromData(
            inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size())
                    : face.uncompressedData());
    }
}

void Theme::loadFaces(const std::function<bool()>& wanted)
{
    QList<QFont> used{mono(13), system(13)};
    for (auto it = faces().cbegin(); it != faces().cend(); ++it)
        used.append(font(it.key(), 13));
    for (const QFont& each : std::as_const(used)) {
        if (!wanted())
            return;
        QFontMetricsF(each).horizontalAdvance(QStringLiteral("Ag0"));
    }
}

QFont Theme::font(const QString& face, qreal size)
{
    QFont font;
    const auto found = faces().constFind(face);
    if (found != faces().cend()) {
        font.setFamilies({found->family});
        font.setWeight(found->weight);
        font.setItalic(found->italic);
    }
    setFixedSize(font, size);
    return font;
}

QFont Theme::font(Caps weight, qreal size)
{
    return font(face(weight), size);
}

QFont Theme::mono(qreal size, QFont::Weight weight)
{
    QFont font = SystemFont::of(QFontDatabase::FixedFont, weight);
    setFixedSize(font, size);
    return font;
}

QFont Theme::system(qreal size, QFont::Weight weight)
{
    QFont font = SystemFont::of(QFontDatabase::GeneralFont, weight);
    setFixedSize(font, size);
    return font;
}

QFont Theme::platformFont()
{
    QFont font = SystemFont::of(QFontDatabase::GeneralFont, QFontDatabase::systemFont(QFontDatabase::GeneralFont).weight());
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Theme::noteFont()
{
    return font(QStringLiteral("Spectral-LightItalic"), 13.5);
}

QFont Theme::detailFont()
{
    return font(QStringLiteral("Spectral-Regular"), 14.5);
}

QFont Theme::tracked(QFont font, qreal points)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, points);
    return font;
}

QColor Theme::withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}
