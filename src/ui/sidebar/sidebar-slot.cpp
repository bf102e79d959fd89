/*
 * Paints the sidebar's place on the side colour with a one-pixel rule down its trailing column,
 * and hosts the top strip, whose toggle flips the kept sidebarOpen flag through Practice.
 */
#include "ui/sidebar/sidebar-slot.h"

#include "engine/practice.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/sidebar-top.h"

#include <QPainter>

SidebarSlot::SidebarSlot(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), top_(new SidebarTop(this))
{
    top_->setGeometry(0, 0, width, SidebarTop::height);
    connect(top_, &SidebarTop::sidebarToggleRequested, &practice_, [this] { practice_.setSidebarOpen(!practice_.kept().sidebarOpen); });
}

void SidebarSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::side());
    painter.fillRect(QRect(width - 1, 0, 1, height()), Theme::rule());
}
