#pragma once

#include <QFont>
#include <QTextBlockFormat>

class QTextDocument;

// How code is set wherever it reads as in the editor: the editor's font on fixed 21-point lines,
// the glyphs raised to the middle of each line, coloured by the highlighter.
class CodeLines
{
public:
    CodeLines() = delete;

    static constexpr qreal height = 21;

    static QFont font();
    // The format of a paragraph of fixed-height lines.
    static QTextBlockFormat fixed();
    // How far the glyphs are raised so that they sit in the middle of a line.
    static qreal baseline();
    // Colours a document of code as the editor does: its font, its fixed lines, its baseline.
    static void paint(QTextDocument* document);
};
