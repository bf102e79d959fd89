#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

// The application's whole look: one dark palette, the Spectral faces at fixed sizes, and the
// small-capitals text. Sizes are in points; one point is one device-independent pixel.
class Theme
{
public:
    Theme() = delete;

    static const QColor& well();
    static const QColor& side();
    static const QColor& editor();
    static const QColor& paper();
    static const QColor& card();
    static const QColor& raise();
    static const QColor& ink();
    static const QColor& ink2();
    static const QColor& ink3();
    static const QColor& ink4();
    static const QColor& onAccent();
    static const QColor& accent();
    static const QColor& accentHi();
    static const QColor& key();
    static const QColor& keyDim();
    static const QColor& rowOn();
    static const QColor& rowHover();
    static const QColor& rule();
    static const QColor& ruleSoft();
    static const QColor& ruleStrong();

    // The colours the platform's own widgets draw with (window background, the code editor).
    struct AppKit
    {
        static const QColor& editor();
        static const QColor& ink4();
        static const QColor& accent();
        static const QColor& selection();
    };

    // The weight of small capitals; each case names its face.
    enum class Caps { regular, medium, semibold };
    static QString face(Caps weight);

    // Registers every font file shipped in the ":/Fonts" resource folder for this process.
    // Files that are missing or unreadable are skipped without a word.
    static void registerFonts();
    // Loads the faces the views use, and the faces the platform would fill missing letters
    // from, one at a time for as long as wanted answers true, so that the first window finds
    // them ready. Start-up calls it only while the questions file is still being read elsewhere.
    static void loadFaces(const std::function<bool()>& wanted);

    // The face named by its PostScript name ("Spectral-Italic", "SpectralSC-Medium", ...) at a
    // fixed size. An unknown name gives the platform's default family at that size.
    static QFont font(const QString& face, qreal size);
    static QFont font(Caps weight, qreal size);
    // The face of notes beside and under the views' captions.
    static QFont noteFont();
    // The face of short prose in the views: a detail, a share, the track line.
    static QFont detailFont();
    // The platform's monospaced and proportional system fonts at a fixed size and weight, by
    // their installed families once SystemFont is settled.
    static QFont mono(qreal size, QFont::Weight weight = QFont::Normal);
    static QFont system(qreal size, QFont::Weight weight = QFont::Normal);
    // The application's font: the platform's default at its own size, drawn unhinted like every
    // font here.
    static QFont platformFont();

    // Sets a tracking of `points` between letters.
    static QFont tracked(QFont font, qreal points);

    // The colour at an opacity from 0 to 1.
    static QColor withOpacity(QColor color, qreal opacity);
};
