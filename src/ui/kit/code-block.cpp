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

namespace {

constexpr int frame = 1;        // the soft frame's width, on every side
constexpr qreal lineGap = 0.5; // between lines, of the code's size

// The code coloured at `size`, with the inset around it and the space between its lines.
void fill(QTextDocument* document, const QString& code, qreal size)
{
    Highlighter::attributed(document, CodeBlock::trimmed(code), size);
    document->setDocumentMargin(0);
    // The inset lives inside the document, so it scrolls sideways with the code.
    QTextFrameFormat inset = document->rootFrame()->frameFormat();
    inset.setTopMargin(12);
    inset.setBottomMargin(12);
    inset.setLeftMargin(14);
    inset.setRightMargin(14);
    document->rootFrame()->setFrameFormat(inset);
    QTextBlockFormat spacing;
    spacing.setLineHeight(size * lineGap, QTextBlockFormat::LineDistanceHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
    document->clearUndoRedoStacks();
}

// A document's size when none of its lines wraps (it is laid out again for that).
QSizeF unwrapped(QTextDocument& document)
{
    document.setTextWidth(-1);
    return QSizeF(document.idealWidth(), document.size().height());
}

// The frame around a document of that size.
QSize framed(QSizeF document)
{
    return QSize(qCeil(document.width()), qCeil(document.height())) + QSize(2 * frame, 2 * frame);
}

} // namespace

CodeBlock::CodeBlock(const QString& code, qreal size, bool scrolls, QWidget* parent)
    : QWidget(parent), scrolls_(scrolls), spacing_(size * lineGap), text_(new QTextEdit(this))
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

    fill(text_->document(), code, size);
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

QSize CodeBlock::natural(const QString& code, qreal size)
{
    QTextDocument document;
    fill(&document, code, size);
    return framed(unwrapped(document));
}

int CodeBlock::scrollerHeight()
{
    // The style is set before any view is made, and stays.
    static const int height = QScrollBar(Qt::Horizontal).sizeHint().height();
    return height;
}

// Laying out code is dear and layouts ask the same few widths many times over: a scrolling
// block's lines never wrap, so its size is measured once; a wrapping one keeps each width's.
int CodeBlock::heightForWidth(int width) const
{
    const QSizeF natural = unwrappedSize();
    const int room = width - 2 * frame;
    const int height = framed(natural).height();
    if (scrolls_)
        return height + (natural.width() > room ? text_->horizontalScrollBar()->sizeHint().height() : 0);
    if (natural.width() <= room)
        return height;
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend())
        return *kept;
    std::unique_ptr<QTextDocument> probe(text_->document()->clone());
    probe->setTextWidth(qMax(1, room));
    const int wrapped = qCeil(probe->size().height()) + 2 * frame;
    heights_.insert(width, wrapped);
    return wrapped;
}

QSize CodeBlock::sizeHint() const
{
    const int width = framed(unwrappedSize()).width();
    return QSize(width, heightForWidth(width));
}

// Measured on a copy, once, so that asking does not disturb the shown layout.
QSizeF CodeBlock::unwrappedSize() const
{
    if (!natural_) {
        std::unique_ptr<QTextDocument> probe(text_->document()->clone());
        natural_ = unwrapped(*probe);
    }
    return *natural_;
}

void CodeBlock::resizeEvent(QResizeEvent*)
{
    text_->setGeometry(rect().adjusted(frame, frame, -frame, -frame));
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
