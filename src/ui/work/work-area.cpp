#include "ui/work/work-area.h"

#include "engine/practice.h"
#include "engine/round.h"
#include "ui/follow-kept.h"
#include "ui/follow-round.h"
#include "ui/work/answer-card.h"
#include "ui/work/code-editor.h"
#include "ui/work/editor-bar.h"
#include "ui/work/editor-column.h"
#include "ui/work/editor-top.h"
#include "ui/work/grip.h"
#include "ui/work/nothing-checked.h"
#include "ui/work/score-line.h"
#include "ui/work/views-column.h"

#include <QResizeEvent>
#include <cmath>

WorkArea::WorkArea(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), editor_(new EditorColumn(this)), views_(new ViewsColumn(this)),
      bar_(new EditorBar(this)), scoreLine_(new ScoreLine(this)), grip_(new Grip(this, this))
{
    connectRequests();
    connect(&practice_, &Practice::roundChanged, this, &WorkArea::showRound);
    connect(&practice_, &Practice::bankChanged, this, &WorkArea::showBank);
    connect(&practice_, &Practice::trailChanged, this, &WorkArea::redrawState);
    connect(&practice_, &Practice::atChanged, this, &WorkArea::redrawState);
    // Each part redraws only when the fields of the kept state it shows change: a drag of the
    // grip, which changes the views' width alone, lays the parts out and does nothing else.
    followKept(this, practice_, &WorkArea::place, &Kept::paneWidth);
    followKept(this, practice_, &WorkArea::redrawSidebar, &Kept::sidebarOpen);
    followKept(this, practice_, &WorkArea::redrawOverall, &Kept::right);
    followKept(this, practice_, &WorkArea::redrawChoosing, &Kept::choosing);
    // The state also reads whether there is an asked question to go back to.
    followKept(this, practice_, &WorkArea::redrawState, &Kept::right, &Kept::track, &Kept::checked, &Kept::choosing,
               &Kept::offLessons, &Kept::byLeetCode);
    followKept(this, practice_, &WorkArea::redrawTrackLine, &Kept::track, &Kept::right);
    redrawSidebar();
    redrawOverall();
    showRound();
}

bool WorkArea::dragging() const
{
    return grip_->dragging();
}

// Each request of a part goes to the one operation that does it.
void WorkArea::connectRequests()
{
    EditorTop* top = editor_->top();
    connect(top, &EditorTop::sidebarToggleRequested, this, &WorkArea::toggleSidebar);
    connect(top, &EditorTop::startOverRequested, &practice_, &Practice::startOver);
    connect(editor_->card(), &AnswerCard::hideRequested, this, [this] { practice_.look(false); });
    connect(editor_->editor(), &CodeEditor::edited, &practice_, &Practice::edit);
    editor_->editor()->onEscape = [this] { practice_.escape(); };
    connect(bar_, &EditorBar::lookRequested, this, [this] { practice_.look(); });
    connect(bar_, &EditorBar::backRequested, &practice_, &Practice::back);
    connect(bar_, &EditorBar::submitRequested, &practice_, &Practice::submit);
    connect(bar_, &EditorBar::nextRequested, &practice_, &Practice::next);
    connect(grip_, &Grip::widthRequested, &practice_, &Practice::setPaneWidth);
    connect(grip_, &Grip::dragEnded, &practice_, &Practice::dragEnded);
    connect(views_, &ViewsColumn::trackRequested, &practice_, &Practice::goOnTrack);
    connect(views_, &ViewsColumn::stepRequested, &practice_, &Practice::showStep);
}

void WorkArea::toggleSidebar()
{
    practice_.setSidebarOpen(!practice_.kept().sidebarOpen);
}

void WorkArea::showRound()
{
    const Round* round = practice_.round();
    // The views show the round first: a run that ended is drawn before anything scrolls to it.
    views_->setRound(round, practice_.bank());
    if (followRound(this, round_, round, &WorkArea::place, &Round::wideChanged) && round) {
        for (auto changed : {&Round::phaseChanged, &Round::showsAnswerChanged, &Round::questionChanged})
            connect(round, changed, this, &WorkArea::redrawState);
    }
    redrawTrackLine();
    editor_->setRound(round);
    bar_->setRound(round);
    scoreLine_->setRound(round);
    redrawState();

    const bool present = round != nullptr;
    // Made the first time it is needed: most start-ups open a question and never show it.
    if (!present && !nothing_)
        showNothingChecked();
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

void WorkArea::showBank()
{
    views_->setRound(practice_.round(), practice_.bank());
    redrawTrackLine();
    if (nothing_)
        nothing_->setBankEmpty(practice_.bank().questions.isEmpty());
    redrawOverall();
    redrawState();
}

void WorkArea::showNothingChecked()
{
    nothing_ = new NothingChecked(this);
    connect(nothing_, &NothingChecked::checkAllRequested, &practice_, &Practice::checkAll);
    connect(nothing_, &NothingChecked::sidebarToggleRequested, this, &WorkArea::toggleSidebar);
    nothing_->setBankEmpty(practice_.bank().questions.isEmpty());
    redrawChoosing();
    redrawSidebar();
    redrawOverall();
}

void WorkArea::redrawSidebar()
{
    const bool open = practice_.kept().sidebarOpen;
    editor_->top()->setSidebarOpen(open);
    if (nothing_)
        nothing_->setSidebarOpen(open);
}

void WorkArea::redrawOverall()
{
    const Share overall = practice_.overall();
    editor_->top()->setOverall(overall);
    if (nothing_)
        nothing_->setOverall(overall);
}

void WorkArea::redrawChoosing()
{
    if (nothing_)
        nothing_->setByLessons(practice_.kept().choosing == Choosing::lessons);
}

void WorkArea::redrawState()
{
    const bool inScore = round_ && practice_.isRight(round_->question().id);
    scoreLine_->setHas(inScore);
    bar_->setState({inScore, practice_.canGoBack(), practice_.canSubmit(), practice_.track() != nullptr});
}

void WorkArea::redrawTrackLine()
{
    if (!round_) {
        views_->setTrackLine(std::nullopt);
        return;
    }
    const Bank::Track* on = practice_.track();
    views_->setTrackLine(TrackLine::says(practice_.bank(), round_->question().id, on,
                                         on ? practice_.nextUp(*on) : std::nullopt, practice_.kept().right));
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
