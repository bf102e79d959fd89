/*
 * Shows code as a read-only, selectable text edit without frame, scroll bars, wrapping or
 * background, sized to its text. showText sets the document, colours it through CodeLines, clears
 * undo and asks for a new layout; sizeHint takes CodeLines::height per line and the widest line
 * plus the inset on both sides.
 */
#include "ui/kit/selectable-code.h"

#include "ui/kit/code-lines.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <cmath>

SelectableCode::SelectableCode(const QString& text, qreal inset, QWidget* parent)
    : QTextEdit(parent), inset_(inset)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    document()->setDocumentMargin(0);
    // The viewport margin is the inset rounded up, 2.5 gives 3, while sizeHint adds the unrounded
    // 2 × inset.
    const int side = int(std::ceil(inset));
    setViewportMargins(side, 0, side, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    showText(text);
}

void SelectableCode::setText(const QString& text)
{
    if (text != text_) // read-only, so the document always holds text_
        showText(text);
}

void SelectableCode::showText(const QString& text)
{
    text_ = text;
    setPlainText(text);
    CodeLines::paint(document());
    document()->clearUndoRedoStacks();
    updateGeometry();
}

QSize SelectableCode::sizeHint() const
{
    // Lines are newlines plus one, so a trailing newline adds an empty line: "a\nb\n" gives 3.
    const int lines = qMax(1, int(text_.count(u'\n')) + 1);
    // Monospaced, so the longest line in characters is the widest.
    const QFontMetricsF metrics(CodeLines::font());
    qreal used = 0;
    for (const QString& line : text_.split(u'\n'))
        used = qMax(used, metrics.horizontalAdvance(line));
    const int width = int(std::ceil(used + 2 * inset_));
    return QSize(width, int(CodeLines::height) * lines);
}
