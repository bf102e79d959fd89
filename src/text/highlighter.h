#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSet>
#include <QStringView>
#include <QTextBlockFormat>
#include <QTextLayout>
#include <optional>

class QTextDocument;

// Colours Swift source. One scanner finds the coloured stretches of a text; `attributed` styles
// read-only code and `paint` restyles an editor's document in place. The scanner never fails
// and needs no complete program: it runs on every keystroke over half-typed code.
class Highlighter
{
public:
    Highlighter() = delete;

    enum class Kind { keyword, type, string, number, comment, attribute, macro };

    // A coloured stretch, in UTF-16 units of the scanned text (QString's own units).
    struct Span
    {
        qsizetype location = 0;
        qsizetype length = 0;
        Kind kind = Kind::keyword;

        friend bool operator==(const Span&, const Span&) = default;
    };

    static QColor color(Kind kind);
    static QColor plain(); // everything outside a stretch

    static const QSet<QStringView>& keywords();

    // The stretches of `code`, in the order found: by location, never overlapping.
    static QList<Span> scan(QStringView code);

    // The system monospaced font at `size` points (device-independent pixels), drawn unhinted as
    // the views' faces are, so that the editor and the views' code share its faces.
    static QFont codeFont(qreal size, QFont::Weight weight = QFont::Medium);

    // Styled read-only code: the first range covers the whole text with the plain colour and
    // the monospaced font at `size`, then one range per stretch (keywords also bold). Ready for
    // QTextLayout::setFormats over `code`.
    static QList<QTextLayout::FormatRange> attributed(const QString& code, qreal size);
    // The same styling written into `document`, whose text becomes `code`.
    static void attributed(QTextDocument* document, const QString& code, qreal size);

    // Restyles an editor's document in place: every block gets the base look (`font`, the plain
    // colour, and with `paragraph` that paragraph and a baseline raised by `baseline` points)
    // under the stretches of a fresh scan. The styling lives in the blocks' layouts, so it
    // neither edits the text nor touches the undo history, and only blocks whose styling
    // changed are laid out again.
    static void paint(QTextDocument* storage, const QFont& font,
                      const std::optional<QTextBlockFormat>& paragraph = std::nullopt,
                      qreal baseline = 0);
};
