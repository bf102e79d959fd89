/*
 * Builds the page shown when no question is on screen. A title, a hint wrapped at a fixed width
 * and a check-all button are centred, and the sidebar button and mini score sit in the top-left
 * corner. Clicks are passed on as this widget's signals: the sidebar button and the mini score
 * both ask for the sidebar toggle. setByLessons chooses between lesson and level wording.
 * setBankEmpty hides the centred part, and setSidebarOpen shows the corner controls only while the
 * sidebar is closed.
 */
#include "ui/work/nothing-checked.h"

#include "ui/kit/main-button-style.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/mini-score.h"
#include "ui/sidebar/sidebar-button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

NothingChecked::NothingChecked(QWidget* parent)
    : QWidget(parent), middle_(new QWidget), title_(new QLabel(QStringLiteral("Nothing is checked"))),
      hint_(new QLabel), checkAll_(new MainButtonStyle(QString())), corner_(new QWidget),
      sidebarButton_(new SidebarButton(QStringLiteral("Show the sections"))), miniScore_(new MiniScore)
{
    title_->setFont(Theme::font(QStringLiteral("SpectralSC-Medium"), 26));
    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setFont(Theme::font(QStringLiteral("Spectral-LightItalic"), 16));
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setFixedWidth(260); // wraps at 260 points, each line centred
    // The colours go through each label's palette: the title in ink, the hint in the lighter ink2.
    for (auto [label, colour] : {std::pair{title_, Theme::ink()}, std::pair{hint_, Theme::ink2()}}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colour);
        label->setPalette(colours);
    }

    auto* items = new QVBoxLayout(middle_);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(8);
    items->addWidget(title_, 0, Qt::AlignHCenter);
    items->addWidget(hint_, 0, Qt::AlignHCenter);
    items->addSpacing(13);
    items->addWidget(checkAll_, 0, Qt::AlignHCenter);

    auto* cornerRow = new QHBoxLayout(corner_);
    cornerRow->setContentsMargins(92, 12, 0, 0);
    cornerRow->setSpacing(10);
    cornerRow->addWidget(sidebarButton_);
    cornerRow->addWidget(miniScore_);
    cornerRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(corner_);
    // The stretch above and the one below share the free space evenly, so the middle block is
    // centred between the corner and the spacing added after it.
    column->addStretch();
    column->addWidget(middle_, 0, Qt::AlignHCenter);
    column->addStretch();
    // The corner's height is read once, here, and the spacing does not follow later changes to the
    // corner.
    column->addSpacing(corner_->sizeHint().height()); // keeps the middle in the middle

    connect(checkAll_, &QAbstractButton::clicked, this, &NothingChecked::checkAllRequested);
    connect(sidebarButton_, &QAbstractButton::clicked, this, &NothingChecked::sidebarToggleRequested);
    connect(miniScore_, &QAbstractButton::clicked, this, &NothingChecked::sidebarToggleRequested);
    // Gives the hint and the button their first words, the level wording. The button is built with
    // an empty text, and the hint starts with none.
    setByLessons(false);
}

void NothingChecked::setByLessons(bool lessons)
{
    hint_->setText(lessons ? QStringLiteral("Check a lesson, and a question from it appears here.")
                           : QStringLiteral("Check a level, and a question from it appears here."));
    // A wrapped label's own size hint guesses at its width; this one knows it.
    hint_->setFixedHeight(hint_->heightForWidth(hint_->width()));
    checkAll_->setText(lessons ? QStringLiteral("Check every lesson") : QStringLiteral("Check every level"));
    // The button's text, and with it its width, has just changed, so the layout is told to measure
    // it again.
    checkAll_->updateGeometry();
}

void NothingChecked::setBankEmpty(bool empty)
{
    // Only the centred part is hidden; the corner and its controls stay.
    middle_->setVisible(!empty);
}

void NothingChecked::setSidebarOpen(bool open)
{
    sidebarButton_->setVisible(!open);
    miniScore_->setVisible(!open);
}

void NothingChecked::setOverall(const Share& overall)
{
    miniScore_->setShare(overall);
}

void NothingChecked::paintEvent(QPaintEvent*)
{
    // Fills the whole widget with paper, behind the centred part and the corner.
    QPainter(this).fillRect(rect(), Theme::paper());
}
