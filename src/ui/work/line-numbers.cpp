#include "ui/work/line-numbers.h"

#include "ui/kit/code-lines.h"
#include "ui/kit/theme.h"
#include "ui/work/code-editor.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

LineNumbers::LineNumbers(CodeEditor* textView) : QWidget(textView), textView_(textView)
{
    // Its ground covers it, and its numbers stay where they are when the editor is resized.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

QFont LineNumbers::numberFont()
{
    return Theme::mono(11.5, QFont::Normal);
}

QList<LineNumbers::Label> LineNumbers::labels() const
{
    QList<Label> shown;
    const QTextDocument* storage = textView_->document();
    const QAbstractTextDocumentLayout* layout = storage->documentLayout();
    // Document coordinates of the gutter's top edge.
    const qreal offset = textView_->verticalScrollBar()->value() + (y() - textView_->viewport()->y());
    const qreal from = offset - reach, to = offset + height() + reach;

    QTextBlock block = textView_->cursorForPosition(QPoint(0, 0)).block();
    if (!block.isValid())
        block = storage->begin();
    // Step back to the first line that might still reach into the margin above.
    while (block.previous().isValid() && layout->blockBoundingRect(block).top() > from)
        block = block.previous();
    for (; block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() > to)
            break;
        if (box.bottom() < from)
            continue;
        // A line's 21-point row starts at its block's top; the glyphs sit at the row's foot.
        shown.append({block.blockNumber() + 1, box.top() - offset});
    }
    return shown;
}

void LineNumbers::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::AppKit::editor());
    painter.setFont(numberFont());
    painter.setPen(Theme::AppKit::ink4());
    const qreal right = CodeEditor::gutterWidth - inset;
    for (const Label& label : labels()) {
        const QRectF line(0, label.top, right, CodeLines::height);
        if (line.bottom() < event->rect().top() - reach || line.top() > event->rect().bottom() + reach)
            continue;
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::number(label.number));
    }
}
