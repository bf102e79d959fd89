/*
 * Lays out the sidebar's foot. The top row holds a word-wrapped count in ink3 with the All and
 * None buttons, and is held at least 40 points tall. The filter field sits beneath it. showInPlay
 * and showMatching rewrite the same label and show or hide the buttons, so whichever ran last
 * decides how the row looks. The buttons' clicks are passed on unchanged as allClicked and
 * noneClicked.
 */
#include "ui/sidebar/sidebar-foot.h"

#include "ui/kit/quiet-button-style.h"
#include "ui/kit/filter-field.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int leading = 22;
constexpr int trailing = 20;
constexpr int top = 6;
constexpr int bottom = 14;
constexpr int rowHeight = 40;  // at least
constexpr int spacing = 14;
constexpr int buttonReach = 6; // the last button's own space reaches past the foot's inset

} // namespace

SidebarFoot::SidebarFoot(QWidget* parent)
    : QWidget(parent), text_(new QLabel(this)), all_(new QuietButtonStyle(QStringLiteral("All"), 11, this)),
      none_(new QuietButtonStyle(QStringLiteral("None"), 11, this)), field_(new FilterField(this))
{
    setObjectName(QStringLiteral("foot"));
    text_->setObjectName(QStringLiteral("inPlay"));
    all_->setObjectName(QStringLiteral("all"));
    none_->setObjectName(QStringLiteral("none"));
    text_->setFont(Theme::noteFont());
    text_->setWordWrap(true);
    QPalette ink = text_->palette();
    ink.setColor(QPalette::WindowText, Theme::ink3());
    text_->setPalette(ink);

    auto* stack = new QVBoxLayout(this);
    // The right margin is reduced by buttonReach, so the None button's own padding ends at the
    // trailing inset: 20 − 6 leaves 14.
    stack->setContentsMargins(leading, top, trailing - buttonReach, bottom);
    stack->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    // A stretch of 1 gives the label all the spare width, which pushes the buttons to the right
    // and lets the text wrap.
    row->addWidget(text_, 1);
    row->addWidget(all_);
    row->addWidget(none_);
    auto* room = new QWidget(this); // holds the row at its least height
    // The row lives in its own widget so that a minimum height can hold it at 40 points even when
    // the text is a single short line.
    room->setMinimumHeight(rowHeight);
    room->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(room);
    auto* fieldRow = new QHBoxLayout;
    // This adds buttonReach back, so the field's right edge lines up with the trailing inset of 20
    // rather than 14.
    fieldRow->setContentsMargins(0, 0, buttonReach, 0);
    fieldRow->addWidget(field_);
    stack->addLayout(fieldRow);

    connect(all_, &QAbstractButton::clicked, this, &SidebarFoot::allClicked);
    connect(none_, &QAbstractButton::clicked, this, &SidebarFoot::noneClicked);
}

void SidebarFoot::showInPlay(qsizetype pool, qsizetype bank)
{
    // Equal counts read as "All N"; any difference reads as "pool of bank".
    if (pool == bank)
        text_->setText(QStringLiteral("All ") + QString::number(pool) + QStringLiteral(" questions in play"));
    else
        text_->setText(QString::number(pool) + QStringLiteral(" of ") + QString::number(bank)
                       + QStringLiteral(" questions in play"));
    all_->show();
    none_->show();
}

void SidebarFoot::showMatching(qsizetype matching, qsizetype bank)
{
    text_->setText(QString::number(matching) + QStringLiteral(" of the ") + QString::number(bank)
                   + QStringLiteral(" problems match the filter."));
    all_->hide();
    none_->hide();
}

QString SidebarFoot::text() const
{
    return text_->text();
}
