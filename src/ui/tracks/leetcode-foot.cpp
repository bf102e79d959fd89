/*
 * Builds the sidebar foot as a vertical stack: a wrapped note label over the filter field. The
 * label's text comes from counts the caller passes in. Each show method replaces the whole text,
 * so text() returns whatever the last call set.
 */
#include "ui/tracks/leetcode-foot.h"

#include "ui/kit/filter-field.h"
#include "ui/kit/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Margins around the stack, in pixels: leading is the left side and trailing the right.
constexpr int leading = 22;
constexpr int trailing = 20;
constexpr int top = 6;
constexpr int bottom = 14;
// A floor on the label's height, so a one-line message still keeps 40 pixels above the field.
constexpr int textHeight = 40; // at least

} // namespace

LeetCodeFoot::LeetCodeFoot(QWidget* parent) : QWidget(parent), text_(new QLabel(this)), field_(new FilterField(this))
{
    setObjectName(QStringLiteral("leetCodeFoot"));
    text_->setObjectName(QStringLiteral("count"));
    text_->setFont(Theme::noteFont());
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_->setMinimumHeight(textHeight);
    // Only the window-text colour changes; the rest of the label's palette is kept as inherited.
    QPalette ink = text_->palette();
    ink.setColor(QPalette::WindowText, Theme::ink3());
    text_->setPalette(ink);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(leading, top, trailing, bottom);
    // With no spacing, the label's own height and the margins are the only room between text and
    // field.
    stack->setSpacing(0);
    stack->addWidget(text_);
    stack->addWidget(field_);
}

void LeetCodeFoot::showMatching(qsizetype matching, qsizetype all)
{
    text_->setText(QString::number(matching) + QStringLiteral(" of the ") + QString::number(all)
                   + QStringLiteral(" match the filter."));
}

void LeetCodeFoot::showTracks(qsizetype tracks, qsizetype mediums)
{
    text_->setText(QStringLiteral("The Track button of a Medium puts you on the track to that Medium. ")
                   + QString::number(tracks) + QStringLiteral(" of the ") + QString::number(mediums)
                   + QStringLiteral(" Mediums have a track so far."));
}

QString LeetCodeFoot::text() const
{
    return text_->text();
}
