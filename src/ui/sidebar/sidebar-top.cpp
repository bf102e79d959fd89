/*
 * Builds the sidebar's top strip as a fixed-height row: the wordmark on the leading side, the hide
 * button pushed to the trailing side by a stretch, and the button's click forwarded as
 * sidebarToggleRequested. A left press on the strip outside the button hands the window move to
 * the window system.
 */
#include "ui/sidebar/sidebar-top.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/sidebar-button.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QWindow>

SidebarTop::SidebarTop(QWidget* parent)
    : QWidget(parent), wordmark_(new SmallCaps(QStringLiteral("Tavolin"), 12.5, Theme::Caps::medium, 0.2, Theme::ink())),
      sidebarButton_(new SidebarButton(QStringLiteral("Hide the sections")))
{
    wordmark_->setObjectName(QStringLiteral("wordmark"));
    setFixedHeight(height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(92, 0, 11, 0);
    row->setSpacing(9);
    row->addWidget(wordmark_, 0, Qt::AlignVCenter);
    row->addStretch();
    row->addWidget(sidebarButton_, 0, Qt::AlignVCenter);
    connect(sidebarButton_, &QAbstractButton::clicked, this, &SidebarTop::sidebarToggleRequested);
}

void SidebarTop::mousePressEvent(QMouseEvent* event)
{
    // windowHandle is null until the window has a native handle, so a press before then does
    // nothing.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}
