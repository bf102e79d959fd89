#include "ui/work/paragraph.h"

#include "ui/kit/wrapped-label.h"

#include <QEvent>
#include <QTextDocument>
#include <QTextFrame>
#include <cmath>

Paragraph::Paragraph(const QString& html, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setText(html);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    shown_ = findChild<QTextDocument*>();
    holdLabelLayout();
}

Paragraph::~Paragraph() = default;

int Paragraph::heightForWidth(int width) const
{
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend())
        return *kept;
    const int height = measure(width);
    heights_.insert(width, height);
    return height;
}

// A document laid out at nothing but its contents' width is a plain label's: one with a margin,
// an indent, a frame or a minimum width is measured by the label itself.
bool Paragraph::plain() const
{
    return margin() == 0 && indent() <= 0 && frameWidth() == 0 && minimumWidth() == 0;
}

int Paragraph::measure(int width) const
{
    if (!plain())
        return QLabel::heightForWidth(width);
    if (!measured_) {
        // As the label sets up its own document: its font, its alignment and wrapping, no
        // margin around the text.
        measured_ = std::make_unique<QTextDocument>();
        measured_->setPageSize(QSizeF(0, 0)); // no layout until the width below
        measured_->setDefaultFont(font());
        measured_->setHtml(text());
        QTextOption option = measured_->defaultTextOption();
        option.setAlignment(alignment());
        option.setWrapMode(QTextOption::WordWrap);
        measured_->setDefaultTextOption(option);
        QTextFrameFormat frame = measured_->rootFrame()->frameFormat();
        frame.setMargin(0);
        measured_->rootFrame()->setFrameFormat(frame);
    }
    const QMargins margins = contentsMargins();
    measured_->setTextWidth(qMax(width - margins.left() - margins.right(), 0));
    const int text = int(std::ceil(measured_->size().height()));
    return qMax(text + margins.top() + margins.bottom(), minimumHeight());
}

// Takes the label's document off its page until the label sets it up again: every step of
// that set up would lay the whole text out, and only the last, at the label's width, counts.
void Paragraph::holdLabelLayout()
{
    if (shown_)
        shown_->setPageSize(QSizeF(0, 0));
}

bool Paragraph::event(QEvent* event)
{
    // Past QLabel, whose only business with a resize is to set its text up again at the next
    // paint. The document takes its new width before anything reads its lines: the paint, a
    // click, a hovered link. A document the label has not set up yet gets its width then.
    if (event->type() == QEvent::Resize)
        return QFrame::event(event);
    if (shown_ && !shown_->pageSize().isNull() && plain()) {
        const int width = contentsRect().width();
        if (shown_->textWidth() != width)
            shown_->setTextWidth(width);
    }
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
    // The label sets its text up again after these.
    if (changesTextHeights(*event)) {
        heights_.clear();
        measured_.reset();
        holdLabelLayout();
    }
    QLabel::changeEvent(event);
}
