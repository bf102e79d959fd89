/*
 * Builds four menus on the window's menu bar and keeps their titles and enabled states in step
 * with the engine. Each build step creates its actions and stores the ones that update() must
 * change; the constructor then names them and subscribes to every engine signal and kept field
 * that update() reads, and to the open round's own signals through follow(). update() recomputes
 * every state from scratch, so it does not matter which change called it. The Edit commands never
 * touch the engine: they are forwarded to whichever widget has the focus.
 */
#include "ui/shell/menus.h"

#include "engine/practice.h"
#include "ui/follow-kept.h"
#include "ui/follow-round.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Passes an edit command to the widget with the keyboard focus, when it has that slot
// (line edits and both text edits share the names).
void sendToFocus(const char* slot)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // indexOfMethod needs the full signature, such as "copy()"; checking first means that a
    // focused widget without the slot is skipped quietly rather than sent a call that cannot land.
    const QByteArray signature = QByteArray(slot) + "()";
    if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

} // namespace

Menus::Menus(Practice& practice, QMainWindow& window) : QObject(&window), practice_(practice)
{
    // The build steps must run before the naming loop and update(), both of which use the action
    // pointers these steps set.
    buildFile(window);
    buildEdit(window);
    buildPractice(window);
    buildView(window);
    // Named, so that the commands can be found from outside the menus.
    practiceMenu_->setObjectName(QStringLiteral("practice"));
    for (auto [action, name] : {std::pair{refresh_, "refresh"}, {submit_, "submit"}, {answer_, "answer"}, {back_, "back"},
                                {next_, "next"}, {leave_, "leave"}, {startOver_, "startOver"}, {checkAll_, "checkAll"},
                                {sections_, "sections"}, {filter_, "filter"}})
        action->setObjectName(QString::fromLatin1(name));

    // Any of these signals can change a title or an enabled state, so each one triggers a full
    // update.
    for (auto changed : {&Practice::trailChanged, &Practice::atChanged, &Practice::refreshingChanged,
                         &Practice::sheetChanged, &Practice::bankChanged})
        connect(&practice_, changed, this, &Menus::update);
    // Back reads which questions are asked; the rest, the way of choosing and the sidebar.
    followKept(this, practice_, &Menus::update, &Kept::sidebarOpen, &Kept::track, &Kept::checked, &Kept::choosing,
               &Kept::offLessons, &Kept::byLeetCode);
    // A new round has its own phase and answer signals, so follow() is handed the new round before
    // update() reads it.
    connect(&practice_, &Practice::roundChanged, this, [this] {
        follow(practice_.round());
        update();
    });
    // Called once directly, because no change signal fires for the round and the states present at
    // construction.
    follow(practice_.round());
    update();
}

void Menus::buildFile(QMainWindow& window)
{
    QMenu* file = window.menuBar()->addMenu("File");
    refresh_ = file->addAction("Refresh Questions", &practice_, &Practice::refreshNow);
    refresh_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
}

void Menus::buildEdit(QMainWindow& window)
{
    QMenu* edit = window.menuBar()->addMenu("Edit");
    const struct
    {
        const char* title;
        QKeySequence::StandardKey key;
        const char* slot;
        bool dividerAfter;
    } commands[] = {
        {"Undo", QKeySequence::Undo, "undo", false},
        {"Redo", QKeySequence::Redo, "redo", true},
        {"Cut", QKeySequence::Cut, "cut", false},
        {"Copy", QKeySequence::Copy, "copy", false},
        {"Paste", QKeySequence::Paste, "paste", false},
        {"Select All", QKeySequence::SelectAll, "selectAll", false},
    };
    for (const auto& command : commands) {
        // Each action captures its own slot name; the action's context is this object, so the
        // lambda lives as long as the menus.
        QAction* action = edit->addAction(command.title, this, [slot = command.slot] { sendToFocus(slot); });
        action->setShortcut(command.key);
        // Only Redo has a divider after it, which sets undo and redo apart from the clipboard
        // commands.
        if (command.dividerAfter)
            edit->addSeparator();
    }
}

void Menus::buildPractice(QMainWindow& window)
{
    practiceMenu_ = window.menuBar()->addMenu("Practice");
    submit_ = practiceMenu_->addAction("Submit", &practice_, &Practice::submit);
    submit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    answer_ = practiceMenu_->addAction("Show Answer", &practice_, [this] { practice_.look(); });
    answer_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Apostrophe));
    practiceMenu_->addSeparator();
    back_ = practiceMenu_->addAction("Back", &practice_, &Practice::back);
    back_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    next_ = practiceMenu_->addAction("Next Question", &practice_, &Practice::next);
    next_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    leave_ = practiceMenu_->addAction("Leave the Track", &practice_, &Practice::leaveTrack);
    practiceMenu_->addSeparator();
    startOver_ = practiceMenu_->addAction("Start Over", &practice_, &Practice::startOver);
    checkAll_ = practiceMenu_->addAction("Check Every Level", &practice_, &Practice::checkAll);
}

void Menus::buildView(QMainWindow& window)
{
    QMenu* view = window.menuBar()->addMenu("View");
    // The action flips the kept flag, so one shortcut both opens and closes the sidebar; update()
    // then swaps the title between Hide and Show.
    sections_ = view->addAction("Hide Sections", &practice_,
                                 [this] { practice_.setSidebarOpen(!practice_.kept().sidebarOpen); });
    sections_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    filter_ = view->addAction("Filter Problems", &practice_, &Practice::focusFilter);
    filter_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));
}

// The open round's phase and answer flag change the first two titles.
void Menus::follow(const Round* round)
{
    followRound(this, followed_, round, &Menus::update, &Round::phaseChanged, &Round::showsAnswerChanged);
}

void Menus::update()
{
    // A running refresh switches off the Practice menu as a whole and every command in it, File's
    // refresh and both View commands, while the Edit commands are left alone; File's refresh also
    // stays off while a sheet is up.
    const bool refreshing = practice_.refreshing().has_value();
    const Round* round = practice_.round();
    const bool onTrack = practice_.track() != nullptr;

    refresh_->setEnabled(!refreshing && !practice_.sheet());

    practiceMenu_->menuAction()->setEnabled(!refreshing);
    // A passed round reads "Submit Again" and a round whose answer is shown reads "Hide Answer";
    // with no round open, the plain titles are used.
    submit_->setText(round && round->phase() == Phase::passed ? "Submit Again" : "Submit");
    submit_->setEnabled(!refreshing && practice_.canSubmit());
    answer_->setText(round && round->showsAnswer() ? "Hide Answer" : "Show Answer");
    // round is a pointer, so these conditions read as "a round is open".
    answer_->setEnabled(!refreshing && round);
    back_->setEnabled(!refreshing && practice_.canGoBack());
    // Next stays enabled whether or not a track is followed; only its title changes.
    next_->setText(onTrack ? "Next Step" : "Next Question");
    next_->setEnabled(!refreshing);
    leave_->setEnabled(!refreshing && onTrack);
    startOver_->setEnabled(!refreshing && round);
    checkAll_->setText(practice_.kept().choosing == Choosing::lessons ? "Check Every Lesson" : "Check Every Level");
    checkAll_->setEnabled(!refreshing);

    sections_->setText(practice_.kept().sidebarOpen ? "Hide Sections" : "Show Sections");
    sections_->setEnabled(!refreshing);
    filter_->setEnabled(!refreshing && !onTrack);
}
