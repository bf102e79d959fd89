#include "ui/sidebar/sidebar-slot.h"

#include "ui/kit/theme.h"
#include "ui/sidebar/sidebar-top.h"

#include <QPainter>

SidebarSlot::SidebarSlot(Practice& practice, QWidget* parent)
    : QWidget(parent), top_(new SidebarTop(practice, this))
{
    top_->setGeometry(0, 0, width, SidebarTop::height);
}

void SidebarSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::side());
    painter.fillRect(QRect(width - 1, 0, 1, height()), Theme::rule());
}
