#include "ui/kit/code-block.h"

#include "text/highlighter.h"
#include "ui/kit/paint.h"
#include "ui/kit/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <memory>

CodeBlock::CodeBlock(const QString& code, qreal size, bool scrolls, QWidget* parent)
    : QWidget(parent), scrolls_(scrolls), spacing_(size * 0.5), text_(new QTextEdit(this))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFrameStyle(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(scrolls ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    text_->viewport()->setAutoFillBackground(false);
    text_->setAutoFillBackground(false);
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Highlight, Theme::AppKit::selection());
    colours.setBrush(QPalette::HighlightedText, Qt::NoBrush);
    text_->setPalette(colours);

    QTextDocument* document = text_->document();
    Highlighter::attributed(document, trimmed(code), size);
    document->setDocumentMargin(0);
    // The inset lives inside the document, so it scrolls sideways with the code.
    QTextFrameFormat inset = document->rootFrame()->frameFormat();
    inset.setTopMargin(12);
    inset.setBottomMargin(12);
    inset.setLeftMargin(14);
    inset.setRightMargin(14);
    document->rootFrame()->setFrameFormat(inset);
    QTextBlockFormat spacing;
    spacing.setLineHeight(spacing_, QTextBlockFormat::LineDistanceHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
    document->clearUndoRedoStacks();
    connect(text_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

QString CodeBlock::trimmed(const QString& code)
{
    qsizetype from = 0, to = code.size();
    const auto lineBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    while (from < to && lineBreak(code[from]))
        ++from;
    while (to > from && lineBreak(code[to - 1]))
        --to;
    return code.sliced(from, to - from);
}

QString CodeBlock::code() const
{
    return text_->toPlainText();
}

void CodeBlock::setMarks(const QList<bool>& marks)
{
    if (marks_ == marks)
        return;
    marks_ = marks;
    update();
}

int CodeBlock::heightForWidth(int width) const
{
    // Measure on a copy so that asking does not disturb the shown layout.
    std::unique_ptr<QTextDocument> probe(text_->document()->clone());
    probe->setTextWidth(scrolls_ ? -1 : qMax(1, width - 2));
    int height = qCeil(probe->size().height()) + 2;
    if (scrolls_ && probe->idealWidth() > width - 2)
        height += text_->horizontalScrollBar()->sizeHint().height();
    return height;
}

QSize CodeBlock::sizeHint() const
{
    const int width = qCeil(text_->document()->idealWidth()) + 2;
    return QSize(width, heightForWidth(width));
}

void CodeBlock::resizeEvent(QResizeEvent*)
{
    text_->setGeometry(rect().adjusted(1, 1, -1, -1)); // inside the frame
}

void CodeBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::well());
    // A line's block ends in the spacing below it; its mark is centred on the line instead.
    const QAbstractTextDocumentLayout* layout = text_->document()->documentLayout();
    QTextBlock block = text_->document()->begin();
    for (qsizetype i = 0; i < marks_.size() && block.isValid(); ++i, block = block.next()) {
        if (!marks_.at(i))
            continue;
        const QRectF line = layout->blockBoundingRect(block);
        paintLineMark(painter, QRectF(1, text_->y() + line.top() - spacing_ / 2, width() - 2, line.height()));
    }
    frameInside(painter, *this, QPen(Theme::ruleSoft(), 1));
}
