#include "ui/work/views-column.h"

#include "engine/round.h"
#include "ui/follow-round.h"
#include "ui/kit/column.h"
#include "ui/kit/paint.h"
#include "ui/kit/scroll-bar.h"
#include "ui/kit/spring.h"
#include "ui/kit/theme.h"
#include "ui/work/brief.h"
#include "ui/work/description.h"
#include "ui/work/output.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ViewsColumn::ViewsColumn(QWidget* parent)
    : QWidget(parent), scroller_(new QScrollArea(this)), brief_(new Brief),
      trackLine_(new TrackLine),
      output_(new Output), scroll_(new Spring(0.4, 0, this))
{
    // Its ground covers it: what lies below is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    brief_->setTrackLine(trackLine_);
    connect(trackLine_, &TrackLine::trackRequested, this, &ViewsColumn::trackRequested);
    connect(trackLine_, &TrackLine::stepRequested, this, &ViewsColumn::stepRequested);

    auto* content = new Column;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(30, 16, 30, 28);
    column->setSpacing(26);
    column->addWidget(brief_);
    column->addWidget(output_);
    column->addStretch();

    // The column's scroll bar stays where it is while the divider moves: it is copied, not drawn.
    scroller_->setVerticalScrollBar(new ScrollBar(Qt::Vertical));
    scroller_->setWidget(content);
    scroller_->setWidgetResizable(true);
    scroller_->setFrameStyle(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0); // the rule down the leading edge stays in sight
    layout->addWidget(scroller_);

    connect(scroll_, &Spring::valueChanged, this, [this](double y) { scroller_->verticalScrollBar()->setValue(qRound(y)); });
}

bool ViewsColumn::scrolling() const
{
    return scroll_->moving();
}

void ViewsColumn::setRound(const Round* round, const Bank& bank)
{
    // The output follows the round first: when a run ends it redraws before this column
    // scrolls to it.
    output_->setRound(round);
    const bool another = followRound(this, round_, round, &ViewsColumn::phaseChanged, &Round::phaseChanged);
    if (round) {
        brief_->setQuestion(bank, round->question());
        auto* description = new Description(round->question().prompt, 17, std::nullopt);
        connect(description, &Description::trackRequested, this, [this](qint64 number) { emit trackRequested(number, true); });
        brief_->setDescription(description);
    }
    if (!another)
        return;
    // Another round opens at its top, at once.
    scroll_->jumpTo(0);
    scroller_->verticalScrollBar()->setValue(0);
}

void ViewsColumn::setTrackLine(const std::optional<TrackLine::Says>& says)
{
    trackLine_->setSays(says);
}

void ViewsColumn::phaseChanged()
{
    if (!round_ || !ended(round_->phase()))
        return;
    // Bring the output's foot to the bottom of the visible part. The new lines are laid out
    // first, so that the foot is where it will be drawn.
    QWidget* content = scroller_->widget();
    const int width = scroller_->viewport()->width();
    content->layout()->invalidate();
    const int needed = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    content->resize(width, qMax(needed, scroller_->viewport()->height()));
    content->layout()->activate();
    QScrollBar* bar = scroller_->verticalScrollBar();
    bar->setRange(0, content->height() - scroller_->viewport()->height());
    const int foot = output_->geometry().bottom() + 1;
    const int target = qBound(0, foot - scroller_->viewport()->height(), bar->maximum());
    scroll_->jumpTo(bar->value());
    scroll_->moveTo(target);
}

void ViewsColumn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::paper());
    fillInBands(painter, QRect(0, 0, 1, height()), Theme::rule());
}
