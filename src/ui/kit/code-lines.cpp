#include "ui/kit/code-lines.h"

#include "text/highlighter.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <cmath>

QFont CodeLines::font()
{
    return Theme::mono(13, QFont::Medium);
}

QTextBlockFormat CodeLines::fixed()
{
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(height, QTextBlockFormat::FixedHeight);
    return paragraph;
}

qreal CodeLines::baseline()
{
    // A fixed-height line keeps its glyphs at the bottom; raise them by half the room left over.
    const QFontMetricsF metrics(font());
    return std::round((height - metrics.ascent() - metrics.descent()) * 0.5);
}

void CodeLines::paint(QTextDocument* document)
{
    Highlighter::paint(document, font(), fixed(), baseline());
}
