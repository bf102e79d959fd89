/*
 * Wraps a shared QTextDocument for prose drawn inside list rows. The constructor turns the text
 * into HTML with prose(), gives links the text's colour and sets one line spacing on every block.
 * laidOut() reflows only when the width changes, and height(), links() and paint() all go through
 * it, so repeated calls at one width cost a single layout. Copies share the document, so a width
 * set through one copy holds for all of them.
 */
#include "ui/tracks/row-prose.h"

#include "text/description.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

RowProse::RowProse(const QString& text, const Look& look)
    : text_(text), color_(look.color), document_(std::make_shared<QTextDocument>())
{
    // A zero margin makes the text start exactly at topLeft and makes height() measure the text
    // alone.
    document_->setDocumentMargin(0);
    // Links differ from the words around them by their underline alone.
    document_->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(look.color.name()));
    document_->setHtml(prose(text, look.size, look.weight, look.italic));
    QTextBlockFormat spaced;
    // LineDistanceHeight adds lineSpacing between lines instead of scaling the line height.
    spaced.setLineHeight(look.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    QTextCursor all(document_.get());
    all.select(QTextCursor::Document);
    // Merging keeps each block's other formats and only adds the spacing.
    all.mergeBlockFormat(spaced);
}

QTextDocument& RowProse::laidOut(qreal width) const
{
    // setTextWidth() reflows the whole document, so it is skipped when the width is unchanged.
    if (document_->textWidth() != width)
        document_->setTextWidth(width);
    return *document_;
}

qreal RowProse::height(qreal width) const
{
    return laidOut(width).size().height();
}

QList<RowProse::Link> RowProse::links(qreal width) const
{
    QTextDocument& document = laidOut(width);
    QList<Link> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            // Line positions count from the block's start, so the fragment's position in the
            // document is made relative to the block.
            const int from = fragment.position() - block.position();
            const int to = from + fragment.length();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int start = qMax(from, line.textStart());
                const int end = qMin(to, line.textStart() + line.textLength());
                if (start >= end)
                    continue;
                const qreal left = line.cursorToX(start), right = line.cursorToX(end);
                // line.y() is measured within the block, so adding the block's top-left moves the
                // rectangle into document coordinates.
                found.append({QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height()),
                              fragment.charFormat().anchorHref(), fragment.text()});
            }
        }
    }
    return found;
}

QList<Zone> RowProse::linkZones(QPointF topLeft, qreal width) const
{
    QList<Zone> zones;
    for (const Link& link : links(width))
        zones.append({link.rect.translated(topLeft), RowPress{RowPress::Control::openLink, link.address}, {}, link.address,
                      link.words});
    return zones;
}

void RowProse::paint(QPainter& painter, QPointF topLeft, qreal width) const
{
    QTextDocument& document = laidOut(width);
    QAbstractTextDocumentLayout::PaintContext context;
    // The palette's Text colour is the ink for words that carry no colour of their own.
    context.palette.setColor(QPalette::Text, color_);
    painter.save();
    painter.translate(topLeft);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
