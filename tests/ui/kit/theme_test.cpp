/*
 * Pins down the theme's palette and fonts. Each palette accessor must give the listed channels and
 * opacity and return the same object on every call. Named faces must resolve to the shipped files
 * at the exact family, weight, style and pixel size. Digits must be of equal width and every font
 * unhinted. System fonts must name the installed family and draw as the platform font at the
 * weight asked. Tests that look faces up call paint::registerFontsOnce first, so the shipped files
 * are in the font database before any lookup.
 */
#include "ui/kit/theme.h"
#include "ui/paint.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// One palette entry: its accessor, its expected channels from 0 to 255 and its opacity from 0 to
// 1.
struct Swatch
{
    const char* name;
    // The accessor returns a reference, so the test can compare the addresses returned by two
    // calls.
    const QColor& (*color)();
    int red, green, blue;
    double opacity;
};

TEST(Theme, PaletteHoldsTheNamedColours)
{
    const Swatch swatches[] = {
        {"well", Theme::well, 19, 20, 23, 1},          {"side", Theme::side, 20, 21, 24, 1},
        {"editor", Theme::editor, 25, 26, 30, 1},      {"paper", Theme::paper, 30, 31, 36, 1},
        {"card", Theme::card, 36, 37, 43, 1},          {"raise", Theme::raise, 42, 43, 50, 1},
        {"ink", Theme::ink, 235, 232, 225, 1},         {"ink2", Theme::ink2, 170, 167, 159, 1},
        {"ink3", Theme::ink3, 134, 132, 124, 1},       {"ink4", Theme::ink4, 95, 94, 88, 1},
        {"onAccent", Theme::onAccent, 26, 27, 31, 1},  {"accent", Theme::accent, 61, 139, 255, 1},
        {"accentHi", Theme::accentHi, 91, 157, 255, 1}, {"key", Theme::key, 227, 179, 65, 1},
        {"keyDim", Theme::keyDim, 227, 179, 65, 0.42}, {"rowOn", Theme::rowOn, 35, 36, 43, 1},
        {"rowHover", Theme::rowHover, 27, 28, 32, 1},  {"rule", Theme::rule, 235, 232, 225, 0.14},
        {"ruleSoft", Theme::ruleSoft, 235, 232, 225, 0.07},
        {"ruleStrong", Theme::ruleStrong, 235, 232, 225, 0.26},
        {"AppKit.editor", Theme::AppKit::editor, 25, 26, 30, 1},
        {"AppKit.ink4", Theme::AppKit::ink4, 95, 94, 88, 1},
        {"AppKit.accent", Theme::AppKit::accent, 61, 139, 255, 1},
        {"AppKit.selection", Theme::AppKit::selection, 61, 139, 255, 0.32},
    };
    for (const Swatch& s : swatches) {
        SCOPED_TRACE(s.name);
        const QColor& c = s.color();
        EXPECT_EQ(c.red(), s.red);
        EXPECT_EQ(c.green(), s.green);
        EXPECT_EQ(c.blue(), s.blue);
        // The tolerance is half of one 8-bit alpha step. For keyDim, 0.42 × 255 = 107.1 is stored
        // as 107, and 107/255 ≈ 0.4196 is about 0.0004 away, under 0.00196.
        EXPECT_NEAR(c.alphaF(), s.opacity, 0.5 / 255);
        // Calling the accessor again must return the very same object, not an equal copy.
        EXPECT_EQ(&c, &s.color()) << "each colour is made once and shared";
    }
}

TEST(Theme, FacesResolveToTheShippedFilesAtTheirSize)
{
    // Without the shipped faces registered, the lookups below would resolve to a fallback family
    // and fail.
    paint::registerFontsOnce();
    struct Case
    {
        QString face;
        QString family;
        int weight;
        bool italic;
    };
    const Case cases[] = {
        {"Spectral-Regular", "Spectral", QFont::Normal, false},
        {"Spectral-Italic", "Spectral", QFont::Normal, true},
        {"Spectral-LightItalic", "Spectral", QFont::Light, true},
        {"Spectral-Light", "Spectral", QFont::Light, false},
        {"Spectral-SemiBold", "Spectral", QFont::DemiBold, false},
        {"SpectralSC-Regular", "Spectral SC", QFont::Normal, false},
        {"SpectralSC-Medium", "Spectral SC", QFont::Medium, false},
        {"SpectralSC-SemiBold", "Spectral SC", QFont::DemiBold, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face.toStdString());
        // QFontInfo reports the face actually matched, which may differ from the one requested.
        const QFontInfo info(Theme::font(c.face, 15));
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.weight(), c.weight);
        EXPECT_EQ(info.italic(), c.italic);
        // exactMatch fails when the database had to substitute another face for the one requested.
        EXPECT_TRUE(info.exactMatch());
        EXPECT_EQ(info.pixelSize(), 15) << "a size in points is a size in device pixels";
    }
}

// The score, the refresh window's byte counter and the like ask for digits of equal width.
// The shipped faces draw their figures that way by default, so plain text gives it.
TEST(Theme, DigitsOfTheTextFacesAreOfEqualWidth)
{
    paint::registerFontsOnce();
    for (const char* face : {"Spectral-Regular", "Spectral-Light", "Spectral-LightItalic"}) {
        SCOPED_TRACE(face);
        // The fractional size 14.5 makes the advances fractional too, and EXPECT_DOUBLE_EQ allows
        // only a few ulps. So "8080" must measure exactly four times "0".
        const QFontMetricsF metrics(Theme::font(QString::fromLatin1(face), 14.5));
        const qreal zero = metrics.horizontalAdvance(QStringLiteral("0"));
        for (const QString& digits : {QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("1111"), QStringLiteral("8080")})
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(digits), zero * digits.size()) << digits.toStdString();
    }
}

// Every font the theme gives is drawn unhinted, at the shapes and advances its face was drawn with.
TEST(Theme, FontsAreDrawnUnhinted)
{
    // Covers each way the theme hands out a font: by face name, by Caps constant, mono, system and
    // detailFont.
    for (const QFont& font : {Theme::font("Spectral-Regular", 17), Theme::font(Theme::Caps::medium, 11),
                              Theme::mono(13, QFont::Medium), Theme::system(12), Theme::detailFont()})
        EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting) << font.toString().toStdString();
}

// Renders a fixed sample of letters, digits and punctuation in white on black, so two fonts that
// draw alike give pixel-equal images.
QImage written(const QFont& font)
{
    QImage image(160, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(QPointF(2, 18), QStringLiteral("Submit {} -> 0Ag"));
    return image;
}

// The platform names its system fonts by aliases ("Sans Serif", "Monospace"). The theme names the
// family installed for each, and a weight that family lacks by the weight it is drawn with, so
// that one face serves every weight drawn alike; what is drawn stays as asked.
TEST(Theme, SystemFontsNameTheirInstalledFamilyAtAWeightItHas)
{
    paint::registerFontsOnce();
    struct Kind
    {
        const char* name;
        QFontDatabase::SystemFont kind;
        QFont (*font)(qreal, QFont::Weight);
    };
    for (const Kind& k : {Kind{"general", QFontDatabase::GeneralFont, Theme::system},
                          Kind{"fixed", QFontDatabase::FixedFont, Theme::mono}}) {
        SCOPED_TRACE(k.name);
        // The family the platform's general or fixed font actually resolves to, rather than its
        // alias.
        const QString family = QFontInfo(QFontDatabase::systemFont(k.kind)).family();
        // The style lookups below mean nothing for a family the database lacks, so this kind stops
        // here.
        ASSERT_TRUE(QFontDatabase::families().contains(family));
        // Collects the weights of the family's upright styles only, since every font asked for
        // here is upright.
        QList<int> has;
        for (const QString& style : QFontDatabase::styles(family))
            if (!QFontDatabase::italic(family, style))
                has.append(QFontDatabase::weight(family, style));
        for (QFont::Weight asked : {QFont::Light, QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::Black}) {
            SCOPED_TRACE(int(asked));
            const QFont font = k.font(13, asked);
            // The theme must name the installed family itself, not the platform alias.
            EXPECT_EQ(font.families(), QStringList{family});
            QFont plain = font;
            // This reference keeps the platform's own family name and the weight asked, so equal
            // images show that the theme's choice of family and weight draws the same.
            plain.setFamilies(QStringList{QFontDatabase::systemFont(k.kind).family()});
            plain.setWeight(asked);
            EXPECT_EQ(written(font), written(plain)) << "drawn as the platform's font at the weight asked";
            // Checked only for weights below Bold that the family lacks, and only when the family
            // lists any weights. The theme must then pick a weight the family has, or keep the one
            // asked.
            if (asked < QFont::Bold && !has.contains(asked) && !has.isEmpty())
                EXPECT_TRUE(has.contains(font.weight()) || font.weight() == asked);
        }
        // With Normal present but neither Medium nor DemiBold, Medium must give a font equal in
        // every property to Normal's.
        if (!has.contains(QFont::Medium) && has.contains(QFont::Normal) && !has.contains(QFont::DemiBold))
            EXPECT_EQ(k.font(12, QFont::Medium), k.font(12, QFont::Normal)) << "one face for both";
    }
    const QFont platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // platformFont takes its family from the theme's system font and its size from the platform's
    // general font.
    EXPECT_EQ(Theme::platformFont().families(), Theme::system(12).families());
    EXPECT_EQ(Theme::platformFont().pointSizeF(), platform.pointSizeF()) << "the application's font at its own size";
    EXPECT_EQ(Theme::platformFont().hintingPreference(), QFont::PreferNoHinting);
}

TEST(Theme, CapsNameTheirFaces)
{
    EXPECT_EQ(Theme::face(Theme::Caps::regular), "SpectralSC-Regular");
    EXPECT_EQ(Theme::face(Theme::Caps::medium), "SpectralSC-Medium");
    EXPECT_EQ(Theme::face(Theme::Caps::semibold), "SpectralSC-SemiBold");
}

TEST(Theme, UnknownFaceFallsBackToADefaultFaceAtTheSize)
{
    // A face name that matches no shipped file still yields some installed family at pixel size
    // 13.
    const QFont font = Theme::font("NoSuchFace-Bold", 13);
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    EXPECT_EQ(QFontInfo(font).pixelSize(), 13);
}

} // namespace
