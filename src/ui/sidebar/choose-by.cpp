/*
 * Builds a row of three ChooseTab buttons in the order of Way and forwards each tab's click as
 * clicked(way); setChosen marks exactly one tab chosen. tab() indexes tabs_ by the enum's integer
 * value, so tabs_ must stay in the order leetCode, level, lesson. A 1-point rule is painted under
 * the tabs with the layout's own side insets.
 */
#include "ui/sidebar/choose-by.h"

#include "ui/kit/theme.h"
#include "ui/sidebar/choose-tab.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int leading = 22;
constexpr int trailing = 20;
constexpr int bottom = 6;
constexpr int spacing = 22;

} // namespace

ChooseBy::ChooseBy(QWidget* parent)
    : QWidget(parent),
      tabs_{new ChooseTab(QStringLiteral("LeetCode 75"),
                          QStringLiteral("The LeetCode 75 by section, each Medium with a track to it"), this),
            new ChooseTab(QStringLiteral("By level"),
                          QStringLiteral("Choose the questions by level: each section's Easy and Medium"), this),
            new ChooseTab(QStringLiteral("By lesson"), QStringLiteral("Choose the questions by the course's lessons"),
                          this)}
{
    setObjectName(QStringLiteral("chooseBy"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(leading, 0, trailing, bottom);
    row->setSpacing(spacing);
    const Way ways[] = {Way::leetCode, Way::level, Way::lesson};
    for (Way way : ways) {
        ChooseTab* each = tab(way);
        // Aligned to the bottom, so the tabs' bars line up even when a chosen tab's heavier title
        // changes its size.
        row->addWidget(each, 0, Qt::AlignBottom);
        // way is captured by value, so each tab reports its own way.
        connect(each, &QAbstractButton::clicked, this, [this, way] { emit clicked(way); });
    }
    row->addStretch();
    tabs_[0]->setObjectName(QStringLiteral("leetCode"));
    tabs_[1]->setObjectName(QStringLiteral("byLevel"));
    tabs_[2]->setObjectName(QStringLiteral("byLesson"));
}

ChooseTab* ChooseBy::tab(Way way) const
{
    return tabs_[int(way)];
}

void ChooseBy::setChosen(Way way)
{
    // Only the tab whose index equals the way's value is chosen; every other tab is unchosen.
    for (int i = 0; i < 3; ++i)
        tabs_[i]->setChosen(i == int(way));
}

void ChooseBy::paintEvent(QPaintEvent*)
{
    // The rule fills the bottom pixel row between the same leading and trailing insets as the
    // layout's margins.
    QPainter(this).fillRect(QRectF(leading, height() - 1, width() - leading - trailing, 1), Theme::rule());
}
