#include "ui/work/work-area.h"

#include "engine/practice.h"
#include "engine/round.h"
#include "ui/follow-round.h"
#include "ui/work/editor-bar.h"
#include "ui/work/editor-column.h"
#include "ui/work/grip.h"
#include "ui/work/nothing-checked.h"
#include "ui/work/score-line.h"
#include "ui/work/views-column.h"

#include <QResizeEvent>
#include <cmath>

WorkArea::WorkArea(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), editor_(new EditorColumn(practice, this)), views_(new ViewsColumn(practice, this)),
      bar_(new EditorBar(practice, this)), scoreLine_(new ScoreLine(this)), grip_(new Grip(practice, this, this))
{
    connect(&practice_, &Practice::roundChanged, this, &WorkArea::showRound);
    // The views' width is asked of the engine on every layout; these change it.
    connect(&practice_, &Practice::keptChanged, this, &WorkArea::redrawScore);
    connect(&practice_, &Practice::keptChanged, this, &WorkArea::place);
    showRound();
}

bool WorkArea::dragging() const
{
    return grip_->dragging();
}

void WorkArea::showRound()
{
    Round* round = practice_.round();
    followRound(this, round_, round, &WorkArea::place, &Round::wideChanged);
    editor_->setRound(round);
    bar_->setRound(round);
    scoreLine_->setRound(round);
    redrawScore();

    const bool present = round != nullptr;
    // Made the first time it is needed: most start-ups open a question and never show it.
    if (!present && !nothing_)
        nothing_ = new NothingChecked(practice_, this);
    if (nothing_)
        nothing_->setVisible(!present);
    // The parts show along with the work area until hidden once. Showing one that is not
    // hidden would lay it out at once, at a size it is about to lose.
    if (present != partsShown_) {
        partsShown_ = present;
        for (QWidget* part : {static_cast<QWidget*>(editor_), static_cast<QWidget*>(views_), static_cast<QWidget*>(bar_),
                              static_cast<QWidget*>(scoreLine_), static_cast<QWidget*>(grip_)})
            part->setVisible(present);
    }
    place();
}

void WorkArea::redrawScore()
{
    scoreLine_->setHas(round_ && practice_.isRight(round_->question().id));
}

bool WorkArea::event(QEvent* event)
{
    // A part asks for another size (the editor bar wrapping, a longer score line): lay out again.
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

void WorkArea::resizeEvent(QResizeEvent*)
{
    place();
}

void WorkArea::place()
{
    if (nothing_)
        nothing_->setGeometry(rect());
    if (!round_)
        return;
    const int total = width();
    const int views = int(std::round(practice_.paneWidth(total)));
    const int editorWidth = qMax(0, total - views);
    const int barHeight = qMax(bar_->heightForWidth(editorWidth),
                               scoreLine_->hasHeightForWidth() ? scoreLine_->heightForWidth(views)
                                                               : scoreLine_->sizeHint().height());
    const int top = qMax(0, height() - barHeight);
    editor_->setGeometry(0, 0, editorWidth, top);
    views_->setGeometry(editorWidth, 0, views, top);
    bar_->setGeometry(0, top, editorWidth, barHeight);
    scoreLine_->setGeometry(editorWidth, top, views, barHeight);
    grip_->setGeometry(editorWidth - 6, 0, Grip::thickness, height());
    grip_->raise();
}
