/*
 * Places its two captions by hand rather than through a layout. The size hints, heightForWidth and
 * resizeEvent all rest on stacks, which compares the captions' widths plus a 14-pixel gap with the
 * width given.
 */
#include "ui/work/brief-header.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"

BriefHeader::BriefHeader(QWidget* parent)
    : QWidget(parent), group_(new SmallCaps("", 11, Theme::Caps::medium, 0.2, Theme::ink3(), this)),
      lesson_(new SmallCaps("", 11, Theme::Caps::medium, 0.2, Theme::ink3(), this))
{
    group_->setObjectName(QStringLiteral("group"));
    lesson_->setObjectName(QStringLiteral("lesson"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void BriefHeader::setTexts(const QString& group, const QString& lesson)
{
    group_->setText(group);
    lesson_->setText(lesson);
    updateGeometry();
    // Called directly so the captions are placed again at the current width, since new texts
    // change their sizes even when the header itself is not resized.
    resizeEvent(nullptr);
}

bool BriefHeader::stacks(int width) const
{
    return group_->sizeHint().width() + 14 + lesson_->sizeHint().width() > width;
}

int BriefHeader::heightForWidth(int width) const
{
    const int line = group_->sizeHint().height();
    // Stacked, the lines are 2 pixels apart: a 14-pixel line gives 30.
    return stacks(width) ? 2 * line + 2 : line;
}

QSize BriefHeader::sizeHint() const
{
    const int width = group_->sizeHint().width() + 14 + lesson_->sizeHint().width();
    return QSize(width, heightForWidth(width));
}

QSize BriefHeader::minimumSizeHint() const
{
    const int width = qMax(group_->sizeHint().width(), lesson_->sizeHint().width());
    // Narrower than both captions plus the gap, so the minimum is always the stacked form.
    return QSize(width, heightForWidth(width));
}

void BriefHeader::resizeEvent(QResizeEvent*)
{
    const QSize group = group_->sizeHint(), lesson = lesson_->sizeHint();
    group_->setGeometry(QRect(QPoint(0, 0), group));
    // Too narrow: the lesson goes under the group; otherwise it sits flush with the right edge.
    if (stacks(width()))
        lesson_->setGeometry(QRect(QPoint(0, group.height() + 2), lesson));
    else
        lesson_->setGeometry(QRect(QPoint(width() - lesson.width(), 0), lesson));
}
