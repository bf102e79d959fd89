#include "ui/work/example-code.h"

#include "text/description.h"
#include "ui/kit/code-block.h"

#include <QResizeEvent>

ExampleCode::ExampleCode(const QString& code, QWidget* parent)
    : QWidget(parent), code_(code), below_(commentsBelow(code)), asIsWidth_(CodeBlock(code, codeSize, true).sizeHint().width()),
      belowWidth_(CodeBlock(below_, codeSize, true).sizeHint().width())
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    choose(Form::asIs);
}

ExampleCode::Form ExampleCode::formFor(int width) const
{
    if (asIsWidth_ <= width)
        return Form::asIs;
    if (belowWidth_ <= width)
        return Form::commentsBelow;
    return Form::scrolling;
}

int ExampleCode::heightForWidth(int width) const
{
    const Form form = formFor(width);
    std::optional<int>& height = heights_[std::size_t(form)];
    if (!height) {
        const QString code = form == Form::asIs ? code_ : below_;
        height = CodeBlock(code, codeSize, form == Form::scrolling).heightForWidth(width);
    }
    return *height;
}

QSize ExampleCode::sizeHint() const
{
    return QSize(asIsWidth_, heightForWidth(asIsWidth_));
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
