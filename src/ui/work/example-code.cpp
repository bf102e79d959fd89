#include "ui/work/example-code.h"

#include "text/description.h"
#include "ui/kit/code-block.h"

#include <QResizeEvent>

ExampleCode::ExampleCode(const QString& code, QWidget* parent)
    : QWidget(parent), code_(code), below_(commentsBelow(code)), asIsSize_(CodeBlock::natural(code_, codeSize)),
      belowSize_(below_ == code_ ? asIsSize_ : CodeBlock::natural(below_, codeSize))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    choose(Form::asIs);
}

ExampleCode::Form ExampleCode::formFor(int width) const
{
    if (asIsSize_.width() <= width)
        return Form::asIs;
    if (belowSize_.width() <= width)
        return Form::commentsBelow;
    return Form::scrolling;
}

// A form is chosen only where its lines fit without wrapping, so each form's height is its
// code's own; the scrolling one adds its scroller.
int ExampleCode::heightForWidth(int width) const
{
    switch (formFor(width)) {
    case Form::asIs: return asIsSize_.height();
    case Form::commentsBelow: return belowSize_.height();
    case Form::scrolling: return belowSize_.height() + CodeBlock::scrollerHeight();
    }
    Q_UNREACHABLE();
}

QSize ExampleCode::sizeHint() const
{
    return asIsSize_;
}

QSize ExampleCode::minimumSizeHint() const
{
    return QSize(60, heightForWidth(60));
}

void ExampleCode::resizeEvent(QResizeEvent* event)
{
    choose(formFor(event->size().width()));
    block_->setGeometry(rect());
}

void ExampleCode::choose(Form form)
{
    if (block_ && form == form_)
        return;
    delete block_;
    form_ = form;
    const QString code = form == Form::asIs ? code_ : below_;
    // Shown unchanged, the code never scrolls; it fits the width or another form is chosen.
    block_ = new CodeBlock(code, codeSize, form == Form::scrolling, this);
    block_->setGeometry(rect());
    block_->setVisible(true);
    updateGeometry();
}
