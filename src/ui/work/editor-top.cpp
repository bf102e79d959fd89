/*
 * Shows a 52-pixel bar over the editor. While the sidebar is closed, it holds the sidebar button,
 * the mini score and a rule. It also shows the question's file name, a copy button and Start over.
 * redraw reads sidebarOpen_ and the followed round. Clicks on the sidebar button or the mini score
 * ask for the sidebar toggle, and Start over asks to start over. A press on empty ground moves the
 * window.
 */
#include "ui/work/editor-top.h"

#include "engine/round.h"
#include "text/export.h"
#include "ui/follow-round.h"
#include "ui/kit/copy-button.h"
#include "ui/kit/rule.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/mini-score.h"
#include "ui/sidebar/sidebar-button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

EditorTop::EditorTop(QWidget* parent)
    : QWidget(parent), sidebarButton_(new SidebarButton(QStringLiteral("Show the sections"))), miniScore_(new MiniScore), rule_(new Rule(Theme::rule(), 1, 16)),
      file_(textLabel({}, Theme::mono(12.5), Theme::ink2())),
      copy_(new CopyButton(QStringLiteral("Copy for Xcode"),
                           QStringLiteral("Copy the description, your code and a few tests as one file, to paste over "
                                          "main.swift in a new macOS Command Line Tool project and run with ⌘R"),
                           [this] { return round_ ? xcodeFile(round_->question(), round_->code()) : QString(); })),
      startOver_(new QuietButtonStyle(QStringLiteral("Start over"), QuietButtonStyle::usualSize))
{
    setFixedHeight(52);
    // Its items stand from the leading edge: a new width only shows or hides ground at the
    // trailing edge, so a wider bar paints the strip it gained and a narrower one nothing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    // The casts give the braced list a single element type.
    for (QWidget* item : {static_cast<QWidget*>(sidebarButton_), static_cast<QWidget*>(miniScore_), rule_,
                          static_cast<QWidget*>(file_), static_cast<QWidget*>(copy_), static_cast<QWidget*>(startOver_)})
        layout->addWidget(item, 0, Qt::AlignVCenter);
    layout->addStretch();

    connect(sidebarButton_, &QAbstractButton::clicked, this, &EditorTop::sidebarToggleRequested);
    // The mini score toggles the sidebar as the sidebar button does.
    connect(miniScore_, &QAbstractButton::clicked, this, &EditorTop::sidebarToggleRequested);
    connect(startOver_, &QAbstractButton::clicked, this, &EditorTop::startOverRequested);
    redraw();
}

void EditorTop::setRound(const Round* round)
{
    if (followRound(this, round_, round, &EditorTop::redraw, &Round::codeChanged, &Round::questionChanged))
        redraw();
}

void EditorTop::setSidebarOpen(bool open)
{
    sidebarOpen_ = open;
    // This redraws even when the value is unchanged.
    redraw();
}

void EditorTop::setOverall(const Share& overall)
{
    // The overall share reaches only the mini score; nothing else needs a redraw.
    miniScore_->setShare(overall);
}

void EditorTop::redraw()
{
    const bool closed = !sidebarOpen_;
    // The leading margin is 92 while the sidebar is closed and 48 while it is open.
    layout()->setContentsMargins(closed ? 92 : 48, 0, 14, 0);
    sidebarButton_->setVisible(closed);
    miniScore_->setVisible(closed);
    rule_->setVisible(closed);
    file_->setText(round_ ? round_->question().file : QString());
    // Start over appears only when the code differs from the question's starter code.
    startOver_->setVisible(round_ && round_->code() != round_->question().starter);
}

void EditorTop::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::editor());
}

void EditorTop::mousePressEvent(QMouseEvent* event)
{
    // The empty ground moves the window, as a title bar would.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}
