#include "ui/work/paragraph.h"

#include "ui/kit/wrapped-label.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

Paragraph::Paragraph(const QString& html, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setText(html);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int Paragraph::heightForWidth(int width) const
{
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend())
        return *kept;
    const int height = measure(width);
    heights_.insert(width, height);
    return height;
}

// QLabel measures a width by laying its document out there and then back at the width it had,
// and after every resize sets its whole text up again when it next paints, three layouts more.
// Measured here, the document stays at the width asked for, which is the width the label is
// about to get and paint at.
int Paragraph::measure(int width) const
{
    if (!document_) {
        // The label's own measure sets its text up in its document first.
        const int height = QLabel::heightForWidth(width);
        // Only a plain label's document is laid out at its contents' width alone.
        if (margin() != 0 || indent() > 0 || frameWidth() != 0 || minimumWidth() != 0)
            return height;
        document_ = findChild<QTextDocument*>();
        if (!document_)
            return height;
        // Each block keeps its shaped text: a new width only breaks its lines again, and the
        // paint draws them without shaping the text once more.
        for (QTextBlock block = document_->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }
    const QMargins margins = contentsMargins();
    document_->setTextWidth(qMax(width - margins.left() - margins.right(), 0));
    const int text = int(std::ceil(document_->size().height()));
    return qMax(text + margins.top() + margins.bottom(), minimumHeight());
}

bool Paragraph::event(QEvent* event)
{
    if (!document_)
        return QLabel::event(event);
    // Past QLabel, whose only business with a resize is to set its text up again at the next
    // paint. The document takes its width before anything reads its lines: the paint, a click,
    // a hovered link. Most often it is laid out there already, measured for the size just given.
    if (event->type() == QEvent::Resize)
        return QFrame::event(event);
    const int width = contentsRect().width();
    if (document_->textWidth() != width)
        document_->setTextWidth(width);
    return QLabel::event(event);
}

// A hint only: the layouts it sits in give it its column's width and take its height from
// heightForWidth, so no layout is spent here on a width it may never have.
QSize Paragraph::sizeHint() const
{
    return QSize(width(), heights_.value(width(), fontMetrics().lineSpacing()));
}

// Any width: a word wider than the column runs past its edge rather than widening every other
// paragraph with it.
QSize Paragraph::minimumSizeHint() const
{
    return QSize(0, fontMetrics().lineSpacing());
}

void Paragraph::changeEvent(QEvent* event)
{
    // The label sets its text up again after these, in a document it may make anew.
    if (changesTextHeights(*event)) {
        heights_.clear();
        document_.clear();
    }
    QLabel::changeEvent(event);
}
