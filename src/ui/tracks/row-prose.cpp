#include "ui/tracks/row-prose.h"

#include "text/description.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RowProse::RowProse(const QString& text, const Look& look)
    : text_(text), color_(look.color), document_(std::make_shared<QTextDocument>())
{
    document_->setDocumentMargin(0);
    // Links differ from the words around them by their underline alone.
    document_->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(look.color.name()));
    document_->setHtml(prose(text, look.size, look.weight, look.italic));
    QTextBlockFormat spaced;
    spaced.setLineHeight(look.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    QTextCursor all(document_.get());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spaced);
}

QTextDocument& RowProse::laidOut(qreal width) const
{
    if (document_->textWidth() != width)
        document_->setTextWidth(width);
    return *document_;
}

qreal RowProse::height(qreal width) const
{
    return laidOut(width).size().height();
}

void RowProse::paint(QPainter& painter, QPointF topLeft, qreal width) const
{
    QTextDocument& document = laidOut(width);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color_);
    painter.save();
    painter.translate(topLeft);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
