/*
 * Shows a share as a percentage label beside a short bar, inside a bare button that paints a
 * rounded ground under the pointer. The constructor builds the row once and ends with setShare on
 * an empty share, so the label and bar are filled in from the start. Each later setShare rewrites
 * the text, the bar's fraction and the tooltip together.
 */
#include "ui/sidebar/mini-score.h"

#include "engine/scoring.h"
#include "ui/kit/bar.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

MiniScore::MiniScore(QWidget* parent)
    : BareButtonStyle(new QWidget, parent),
      percent_(textLabel({}, Theme::detailFont(), Theme::ink())),
      bar_(new Bar(0, 3, false, false))
{
    bar_->setObjectName(QStringLiteral("bar"));
    bar_->setFixedSize(56, 3);
    // As wide as the percentage and the bar: a wider button would pull the two apart.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The percentage and the bar are laid into the widget that label() answers, not onto the
    // button itself.
    auto* content = new QHBoxLayout(label());
    content->setContentsMargins(6, 3, 6, 3);
    content->setSpacing(10);
    content->addWidget(percent_);
    auto* lowered = new QVBoxLayout;
    // The bar gets a column of its own with 2 points above it, which lowers it against the
    // percentage's text.
    lowered->setContentsMargins(0, 2, 0, 0);
    lowered->addWidget(bar_);
    content->addLayout(lowered);
    setShare({});
}

QString MiniScore::percentText() const
{
    return percent_->text();
}

void MiniScore::setShare(const Share& share)
{
    percent_->setText(QString::number(share.percent()) + QStringLiteral("%"));
    // An empty share (count 0) gives an empty bar instead of dividing by zero. For example, 3
    // right of 4 gives 0.75.
    bar_->setFraction(share.count == 0 ? 0 : double(share.right) / share.count);
    setToolTip(QStringLiteral("Overall: %1 of %2 right. Show the sections.").arg(share.right).arg(share.count));
}

void MiniScore::paintEvent(QPaintEvent* event)
{
    // The ground is painted before the base paint so that the content lies on top of it.
    if (hovering()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::ruleSoft());
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    BareButtonStyle::paintEvent(event);
}
