/*
 * Lays out the sheet's top as a column: the small-caps line with Done at its end, the wrapping
 * title, and the share line. setContents fills all three. The share line is rich text so that the
 * percentage can be styled apart from its tail, which is HTML-escaped for that reason; shareText
 * gives the same words as plain text. Done's click, or Escape through its shortcut, is passed on
 * as the done signal.
 */
#include "ui/sheet/sheet-head.h"

#include "ui/kit/quiet-button-style.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Only a count of exactly one takes the singular.
QString questions(int count)
{
    return count == 1 ? QStringLiteral("question") : QStringLiteral("questions");
}

// With 2 right of 3 this gives " · 2 of 3 questions right"; it begins with its own separator so
// that it can follow the percentage directly.
QString tail(const Share& share)
{
    return QStringLiteral(" · %1 of %2 %3 right").arg(share.right).arg(share.count).arg(questions(share.count));
}

} // namespace

SheetHead::SheetHead(QWidget* parent)
    : QWidget(parent), over_(SmallCaps::caption({}, Theme::ink3())),
      done_(new QuietButtonStyle(QStringLiteral("Done"), QuietButtonStyle::usualSize)),
      title_(textLabel({}, Theme::tracked(Theme::font(Theme::Caps::medium, 27), 0.945), Theme::ink())),
      share_(textLabel({}, Theme::detailFont(), Theme::ink2()))
{
    over_->setObjectName(QStringLiteral("over"));
    done_->setObjectName(QStringLiteral("done"));
    done_->setShortcut(QKeySequence(Qt::Key_Escape));
    title_->setObjectName(QStringLiteral("title"));
    title_->setWordWrap(true);
    share_->setObjectName(QStringLiteral("share"));
    share_->setTextFormat(Qt::RichText);

    // "Done" keeps its own space around its words; the row gives it back at the trailing edge.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, -6, 0);
    top->addWidget(over_, 0, Qt::AlignVCenter);
    top->addStretch();
    top->addWidget(done_, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addSpacing(2);
    column->addWidget(title_);
    column->addSpacing(4);
    column->addWidget(share_);

    connect(done_, &QAbstractButton::clicked, this, &SheetHead::done);
}

void SheetHead::setContents(const QString& over, const QString& title, const Share& share)
{
    over_->setText(over);
    title_->setText(title);
    // An empty title hides its label, so that the column keeps no room for a blank line.
    title_->setVisible(!title.isEmpty());
    // With no questions there is no percentage to set apart, so the plain "No questions yet" is
    // used.
    if (share.count < 1) {
        share_->setText(shareText(share));
        return;
    }
    // The percentage stands out: medium weight, in ink.
    share_->setText(QStringLiteral("<span style=\"color:%1; font-weight:500\">%2%</span>%3")
                        .arg(Theme::ink().name())
                        .arg(share.percent())
                        .arg(tail(share).toHtmlEscaped()));
}

QString SheetHead::shareText(const Share& share)
{
    // These are the same words that setContents shows, without the styling.
    if (share.count < 1)
        return QStringLiteral("No questions yet");
    return QString::number(share.percent()) + QStringLiteral("%") + tail(share);
}
