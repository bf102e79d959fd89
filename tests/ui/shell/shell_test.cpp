/*
 * Drives the real MainWindow over a Practice engine built from a fixture bank with scripted
 * grading. It checks that menus, shortcuts, the question and refresh sheets, Escape, plain-text
 * display of outside text, the load-error panel and the sliding sidebar all follow the engine.
 * open() clears the learner's support directory, starts the engine and shows the window, and the
 * helpers find widgets by object name or by type. Table-driven tests call open() and TearDown()
 * for each case so every case starts fresh. TearDown waits for any running grade before dropping
 * the window.
 */
#include "engine/engine_support.h"
#include "ui/find.h"
#include "ui/kit/framed-button-style.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"
#include "ui/paint.h"
#include "ui/shell/main-window.h"
#include "ui/shell/menus.h"
#include "ui/sheet/question-details.h"
#include "ui/sheet/question-list.h"
#include "ui/sheet/question-sheet.h"
#include "ui/shell/refresh-window.h"
#include "ui/shell/root-view.h"
#include "ui/shell/window-steps.h"
#include "ui/sidebar/sidebar-button.h"
#include "ui/sidebar/sidebar.h"
#include "ui/sidebar/sidebar-top.h"
#include "ui/work/answer-card.h"
#include "ui/work/brief.h"
#include "ui/work/code-editor.h"
#include "ui/work/editor-column.h"
#include "ui/work/work-area.h"

#include <QAction>
#include <QDir>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>

namespace {

// The real window on an engine started from the test bank, shown offscreen.
class Shell : public EngineTest
{
protected:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // Every call starts from a new learner.
    MainWindow& open(const QByteArray& bank = fixtureBytes("bank.json"))
    {
        // Removing the support directory drops whatever the last learner kept, such as the sidebar
        // flag, so each open() starts from defaults.
        QDir(path("support")).removeRecursively();
        start(bank, grading);
        window = std::make_unique<MainWindow>(*practice);
        window->show();
        // The window is made active so key events sent to it reach its shortcuts.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    void TearDown() override
    {
        // A grade still on its way back is let in before the engine goes.
        if (practice && practice->round()) {
            // A round still in the running phase is given up to five seconds to leave it before
            // the window is destroyed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return practice->round()->phase() != Phase::running; }, 5000));
        }
        // Only the window is dropped here; calling this twice, once by a case and once by the test
        // framework, is harmless because the window pointer is then already null.
        window.reset();
    }

    QAction* action(const char* name) const { return named<QAction>(*window, name); }
    RootView& root() const { return *only<RootView>(*window); }
    WorkArea& workArea() const { return *only<WorkArea>(root()); }
    Sidebar& sidebar() const { return *only<Sidebar>(root()); }
    QLabel& loadErrorText() const { return *named<QLabel>(root(), "loadErrorText"); }
    // The sheet of that name while it is shown; null otherwise.
    QDialog* shownSheet(const char* name) const
    {
        // Hidden dialogs with the name are skipped, so a sheet that was dismissed but not yet
        // deleted counts as gone.
        for (QDialog* dialog : window->findChildren<QDialog*>(name))
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // The same scripted grading object is handed to the engine on every open().
    std::shared_ptr<ScriptedGrading> grading = std::make_shared<ScriptedGrading>();
    std::unique_ptr<MainWindow> window;
};

// The title and enabled state one action is expected to show.
struct Shown
{
    QString title;
    bool enabled;
};

TEST_F(Shell, MenusFollowTheEngine)
{
    // What each case leaves different from a fresh start on the first question.
    using Expect = std::map<QString, Shown>;
    // Each case runs `act` on a freshly opened window and then checks only the actions it lists. A
    // refresh under way disables everything, including the Practice menu itself. An open question
    // sheet disables only Refresh. On a track, Next becomes Next Step and Filter is disabled.
    const struct
    {
        const char* name;
        std::function<void(Practice&)> act;
        Expect expect;
    } cases[] = {
        {"fresh start", [](Practice&) {},
         {{"refresh", {"Refresh Questions", true}}, {"submit", {"Submit", true}}, {"answer", {"Show Answer", true}},
          {"back", {"Back", false}}, {"next", {"Next Question", true}}, {"leave", {"Leave the Track", false}},
          {"startOver", {"Start Over", true}}, {"checkAll", {"Check Every Level", true}},
          {"sections", {"Hide Sections", true}}, {"filter", {"Filter Problems", true}}, {"menu", {"Practice", true}}}},
        {"refresh under way", [](Practice& p) { p.refreshNow(); },
         {{"refresh", {"Refresh Questions", false}}, {"submit", {"Submit", false}}, {"answer", {"Show Answer", false}},
          {"back", {"Back", false}}, {"next", {"Next Question", false}}, {"leave", {"Leave the Track", false}},
          {"startOver", {"Start Over", false}}, {"checkAll", {"Check Every Level", false}},
          {"sections", {"Hide Sections", false}}, {"filter", {"Filter Problems", false}}, {"menu", {"Practice", false}}}},
        {"question sheet open", [](Practice& p) { p.setSheet(SheetSubject{SheetSubject::Kind::topic, "x", {}}); },
         {{"refresh", {"Refresh Questions", false}}, {"submit", {"Submit", true}}, {"next", {"Next Question", true}},
          {"menu", {"Practice", true}}}},
        {"round running", [](Practice& p) { p.submit(); }, {{"submit", {"Submit", false}}, {"answer", {"Show Answer", true}}}},
        {"answer shown", [](Practice& p) { p.look(true); }, {{"submit", {"Submit", false}}, {"answer", {"Hide Answer", true}}}},
        {"passed",
         [](Practice& p) {
             p.submit();
             // Submit is followed by a wait for the scripted grade to pass, so the title is read
             // after the round has finished.
             EXPECT_TRUE(QTest::qWaitFor([&] { return p.round()->phase() == Phase::passed; }, 5000));
         },
         {{"submit", {"Submit Again", true}}}},
        {"second question", [](Practice& p) { p.next(); }, {{"back", {"Back", true}}, {"next", {"Next Question", true}}}},
        {"on a track", [](Practice& p) { p.goOnTrack(198, false); },
         {{"next", {"Next Step", true}}, {"leave", {"Leave the Track", true}}, {"filter", {"Filter Problems", false}}}},
        {"by lessons", [](Practice& p) { p.choose(Choosing::lessons); }, {{"checkAll", {"Check Every Lesson", true}}}},
        {"by levels", [](Practice& p) { p.choose(Choosing::topics); }, {{"checkAll", {"Check Every Level", true}}}},
        {"sidebar closed", [](Practice& p) { p.setSidebarOpen(false); }, {{"sections", {"Show Sections", true}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Every case relies on a round being present on the first question before `act` runs.
        ASSERT_TRUE(practice->round());
        c.act(*practice);
        // The map is built after `act`, and the Practice menu is checked through its own menu
        // action, so disabling the whole menu is seen too.
        const std::map<QString, QAction*> actions{
            {"refresh", action("refresh")}, {"submit", action("submit")}, {"answer", action("answer")},
            {"back", action("back")}, {"next", action("next")}, {"leave", action("leave")},
            {"startOver", action("startOver")}, {"checkAll", action("checkAll")}, {"sections", action("sections")},
            {"filter", action("filter")}, {"menu", named<QMenu>(*window, "practice")->menuAction()}};
        for (const auto& [key, shown] : c.expect) {
            SCOPED_TRACE(key.toStdString());
            EXPECT_EQ(actions.at(key)->text(), shown.title);
            EXPECT_EQ(actions.at(key)->isEnabled(), shown.enabled);
        }
        // Tearing down inside the loop releases this case's window before the next open() builds
        // another.
        TearDown();
    }
}

TEST_F(Shell, EachCommandCallsItsOperation)
{
    open();
    // The question on screen is captured so Next and Back can be compared against it.
    const QString first = onScreen();
    action("next")->trigger();
    EXPECT_NE(onScreen(), first);
    action("back")->trigger();
    EXPECT_EQ(onScreen(), first);
    action("answer")->trigger();
    EXPECT_TRUE(practice->round()->showsAnswer());
    action("answer")->trigger();
    EXPECT_FALSE(practice->round()->showsAnswer());
    action("sections")->trigger();
    EXPECT_FALSE(practice->kept().sidebarOpen);
    // The sidebar flag is checked both in memory and in the file the engine reads back, so the
    // change must already be written.
    EXPECT_FALSE(Kept::read(practice->file())->sidebarOpen) << "the flipped flag is saved";
    action("submit")->trigger();
    // Submit moves the round to running at once; the scripted grade then brings it to passed.
    EXPECT_EQ(practice->round()->phase(), Phase::running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return practice->round()->phase() == Phase::passed; }, 5000));
    EXPECT_EQ(action("submit")->text(), "Submit Again");
}

TEST_F(Shell, ShortcutsAreTheControlChords)
{
    open();
    const struct
    {
        QAction* action;
        QKeySequence keys;
    } cases[] = {
        {action("refresh"), QKeySequence("Ctrl+R")},         {action("submit"), QKeySequence("Ctrl+Return")},
        {action("answer"), QKeySequence("Ctrl+'")},          {action("back"), QKeySequence("Ctrl+[")},
        {action("next"), QKeySequence("Ctrl+]")},            {action("sections"), QKeySequence("Ctrl+Shift+S")},
        {action("filter"), QKeySequence("Ctrl+Alt+J")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action->text().toStdString());
        EXPECT_EQ(c.action->shortcut(), c.keys);
    }
    // Leave and Start Over carry no shortcut at all.
    EXPECT_TRUE(action("leave")->shortcut().isEmpty());
    EXPECT_TRUE(action("startOver")->shortcut().isEmpty());

    // The chord is sent to the window, not to the action, so the test goes through Qt's shortcut
    // dispatch.
    QTest::keyClick(window.get(), Qt::Key_Apostrophe, Qt::ControlModifier);
    EXPECT_TRUE(practice->round()->showsAnswer()) << "the chord reaches the engine";
}

// The cases fit the window height less 90, held between 420 and 760: 800 gives 710, while 400 and
// 510 both give 420, and 850 and 1000 both give 760.
TEST(ShellSheet, HeightFollowsTheWindowWithinItsBounds)
{
    const struct
    {
        double window;
        int sheet;
    } cases[] = {{800, 710}, {400, 420}, {1000, 760}, {510, 420}, {850, 760}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(RootView::sheetHeight(c.window), c.sheet);
    }
}

TEST_F(Shell, QuestionSheetIsShownWhileItsSubjectIsSet)
{
    open();
    // An 800-high content area makes the sheet 710 high by sheetHeight; its width is expected to
    // be 780.
    window->setContentSize({1200, 800});
    QTest::qWait(20);
    EXPECT_EQ(root().height(), 800);
    practice->setSheet(SheetSubject{SheetSubject::Kind::lesson, "one", {}});
    QDialog* sheet = shownSheet("questionSheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->size(), QSize(780, 710));
    auto* content = sheet->findChild<QuestionSheet*>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->subject(), (SheetSubject{SheetSubject::Kind::lesson, "one", {}}));

    // Rejecting the sheet clears the engine's subject synchronously; the zero wait then lets the
    // hidden dialog go before it is looked up again.
    sheet->reject();
    EXPECT_FALSE(practice->sheet()) << "dismissing the sheet clears its subject";
    QTest::qWait(0);
    EXPECT_FALSE(shownSheet("questionSheet"));

    practice->setSheet(SheetSubject{SheetSubject::Kind::topic, "t", {}});
    ASSERT_TRUE(shownSheet("questionSheet"));
    shownSheet("questionSheet")->findChild<QAbstractButton*>("done")->click();
    EXPECT_FALSE(practice->sheet()) << "Done dismisses the sheet";
    QTest::qWait(0);
    EXPECT_FALSE(shownSheet("questionSheet"));

    practice->setSheet(SheetSubject{SheetSubject::Kind::topic, "t", {}});
    ASSERT_TRUE(shownSheet("questionSheet"));
    // Clearing the subject from the engine hides the sheet with no event-loop turn needed.
    practice->setSheet(std::nullopt);
    EXPECT_FALSE(shownSheet("questionSheet")) << "clearing the subject takes the sheet away";
}

// The sheet's open rows and shown answers last as long as the sheet: shown again, it starts
// with only the subject's question open and nothing shown.
TEST_F(Shell, AQuestionSheetShownAgainStartsAfresh)
{
    open();
    practice->setSheet(SheetSubject{SheetSubject::Kind::topic, "arrays-easy", {}});
    QDialog* sheet = shownSheet("questionSheet");
    ASSERT_TRUE(sheet);
    auto* content = sheet->findChild<QuestionSheet*>();
    ASSERT_TRUE(content);
    // The list's order gives the question ids; the first is opened and its answer shown, so there
    // is state to lose.
    const QStringList order = content->list()->order();
    ASSERT_FALSE(order.isEmpty());
    content->list()->activate(order.first());
    ASSERT_TRUE(content->list()->details(order.first()));
    content->list()->details(order.first())->findChild<QAbstractButton*>("answerButton")->click();
    ASSERT_FALSE(content->shown().isEmpty());
    sheet->reject();
    QTest::qWait(0);

    // The subject's third field names the question to open, so the sheet shown again must have
    // only the last question open and no answers shown.
    practice->setSheet(SheetSubject{SheetSubject::Kind::topic, "arrays-easy", order.last()});
    sheet = shownSheet("questionSheet");
    ASSERT_TRUE(sheet);
    content = sheet->findChild<QuestionSheet*>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->open(), QSet<QString>{order.last()});
    EXPECT_TRUE(content->shown().isEmpty());
}

TEST_F(Shell, RefreshWindowIsShownWhileARefreshIsOn)
{
    open();
    EXPECT_FALSE(shownSheet("refreshSheet"));
    practice->refreshNow();
    ASSERT_TRUE(practice->refreshing());
    QDialog* sheet = shownSheet("refreshSheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    auto* refresh = sheet->findChild<RefreshWindow*>();
    ASSERT_TRUE(refresh);
    // The engine here reads the fixture file instead of the network, so the refresh has already
    // finished and the button reads OK.
    EXPECT_EQ(refresh->button()->text(), "OK") << "a file named by the environment is read at once";

    // Closing the refresh from the engine hides the sheet synchronously.
    practice->closeRefresh();
    EXPECT_FALSE(shownSheet("refreshSheet")) << "the sheet goes with the refresh";

    practice->refreshNow();
    ASSERT_TRUE(shownSheet("refreshSheet"));
    shownSheet("refreshSheet")->reject();
    EXPECT_FALSE(practice->refreshing()) << "dismissing the sheet closes the refresh";
}

TEST_F(Shell, EscapeHidesAShownAnswerAndNothingElse)
{
    const struct
    {
        const char* name;
        bool shown;
    } cases[] = {{"answer shown", true}, {"answer hidden", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Each case sets the answer's visibility first, then records the question and the kept
        // state so Escape's effects can be compared.
        practice->look(c.shown);
        const QString question = onScreen();
        const Kept kept = practice->kept();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(practice->round()->showsAnswer());
        EXPECT_EQ(onScreen(), question);
        // Only the hidden case requires the kept state to be unchanged; the shown case checks just
        // that the answer is hidden and the question unchanged.
        if (!c.shown) {
            EXPECT_EQ(practice->kept(), kept) << "with the answer hidden nothing changes";
        }
        TearDown();
    }
}

TEST_F(Shell, EscapeClosesTheEditorsFindBarAndDoesNothingElse)
{
    const struct
    {
        const char* name;
        bool inText; // the focus back in the code rather than in the bar's field
    } cases[] = {{"focus in the bar", false}, {"focus in the code", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        practice->look(true);
        // Showing the answer first lets the test tell whether an Escape reached the window instead
        // of the find bar.
        CodeEditor* editor = window->findChild<CodeEditor*>();
        ASSERT_TRUE(editor);
        editor->setFocus();
        // Keys go in through the window, as the platform's do, so the window's shortcuts see them.
        QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        // The find bar is the editor's only line edit, so its visibility stands for the bar's.
        ASSERT_TRUE(only<QLineEdit>(*editor)->isVisible());
        if (c.inText)
            editor->setFocus();

        // The first Escape must close the bar, leave the answer shown and put the focus back in
        // the editor, whichever of the two held it.
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(only<QLineEdit>(*editor)->isVisible());
        EXPECT_TRUE(practice->round()->showsAnswer()) << "the Escape was the bar's alone";
        EXPECT_EQ(QApplication::focusWidget(), editor);

        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(practice->round()->showsAnswer()) << "with the bar gone, Escape is the window's again";
        TearDown();
    }
}

TEST_F(Shell, TextFromOutsideIsShownAsPlainText)
{
    // A title from the site's file that looks like markup.
    QJsonObject site = QJsonDocument::fromJson(fixtureBytes("bank.json")).object();
    // The first question's info title is replaced with text containing tags and an ampersand, and
    // the edited bank is given to open().
    QJsonArray questions = site.value("questions").toArray();
    QJsonObject first = questions[0].toObject();
    QJsonObject info = first.value("info").toObject();
    const QString title = "<b>Bold</b> & <i>slanted</i>";
    info.insert("title", title);
    first.insert("info", info);
    questions[0] = first;
    site.insert("questions", questions);
    open(QJsonDocument(site).toJson());
    // Beginning on that question puts its title in the Brief's title label.
    practice->begin(first.value("id").toString(), false);
    QLabel* shown = named<QLabel>(*window->findChild<Brief*>(), "title");
    EXPECT_EQ(shown->text(), title);
    // Plain-text format makes the label show the tags literally instead of rendering them.
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    TearDown();

    // A broken file whose reason quotes a key of it.
    open(R"({"groups": [], "questions": [], "leetcodeOf": {"<h1>big</h1>": 1}})");
    ASSERT_TRUE(practice->loadError());
    EXPECT_TRUE(loadErrorText().text().contains("<h1>big</h1>")) << loadErrorText().text().toStdString();
    EXPECT_EQ(loadErrorText().textFormat(), Qt::PlainText);
}

TEST_F(Shell, UnreadableQuestionsShowTheReasonOverTheCentre)
{
    // The bytes are not valid JSON, so the engine reports a load error instead of questions.
    open("{ not a questions file");
    ASSERT_TRUE(practice->loadError());
    QWidget* panel = named<QWidget>(root(), "loadError");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(loadErrorText().text(), "The questions could not be read: " + *practice->loadError());
    EXPECT_EQ(loadErrorText().font().family(), Theme::font("Spectral-Regular", 15).family());
    // The panel sits centred on the root view, with its text inset 24 pixels from its top-left
    // corner.
    EXPECT_EQ(panel->geometry().center(), root().rect().center());
    EXPECT_EQ(loadErrorText().geometry().topLeft(), QPoint(24, 24));

    const QImage shot = root().grab().toImage();
    // A pixel just inside the panel's corner must be the card colour, so the panel is painted
    // opaque over the work area.
    EXPECT_EQ(shot.pixelColor(panel->geometry().topLeft() + QPoint(4, 4)), Theme::card());
    EXPECT_TRUE(workArea().isVisible()) << "the work area stays beneath";
    // The work area keeps its place right of the 400-wide sidebar, under the panel.
    EXPECT_EQ(workArea().geometry(), QRect(400, 0, root().width() - 400, root().height()));
    EXPECT_TRUE(action("next")->isEnabled()) << "the window stays usable";
}

TEST_F(Shell, SidebarSlidesOutAndInWithTheKeptFlag)
{
    open();
    EXPECT_EQ(sidebar().geometry(), QRect(0, 0, 400, root().height()));
    EXPECT_EQ(workArea().x(), 400);
    const QImage shot = root().grab().toImage();
    EXPECT_EQ(shot.pixelColor(200, 300), Theme::side());
    // The sidebar's last column, x 399, shows the rule blended over the side colour, allowed a
    // distance of one for rounding.
    EXPECT_LE(paint::distance(shot.pixelColor(399, 300), paint::over(Theme::rule(), Theme::side())), 1)
        << "the rule at its trailing edge";

    practice->setSidebarOpen(false);
    // After 60 ms the slide is expected to be mid-way, with the sidebar's right edge touching the
    // work area's left.
    QTest::qWait(60);
    EXPECT_GT(workArea().x(), 0) << "it slides, it does not jump";
    EXPECT_LT(workArea().x(), 400);
    EXPECT_EQ(sidebar().geometry().right() + 1, workArea().x()) << "the work area takes the width it leaves";
    ASSERT_TRUE(QTest::qWaitFor([&] { return workArea().x() == 0; }, 3000));
    // At the end of the slide the sidebar is hidden, not just moved out of view, and the work area
    // fills the root.
    EXPECT_FALSE(sidebar().isVisible());
    EXPECT_EQ(workArea().geometry(), root().rect());

    practice->setSidebarOpen(true);
    // Opening it again slides back to the same 400-wide geometry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return workArea().x() == 400; }, 3000));
    EXPECT_EQ(sidebar().geometry(), QRect(0, 0, 400, root().height()));
}

TEST_F(Shell, SidebarTopCarriesTheWordmarkAndTheButtonThatHidesIt)
{
    open();
    SidebarTop& top = *only<SidebarTop>(sidebar());
    // The top strip spans the sidebar's 400 width and is 52 high; the wordmark's tracking is 0.2
    // of 12.5.
    EXPECT_EQ(top.geometry(), QRect(0, 0, 400, 52));
    const auto* wordmark = named<SmallCaps>(top, "wordmark");
    EXPECT_EQ(wordmark->text(), "Tavolin");
    EXPECT_EQ(wordmark->tracking(), 12.5 * 0.2);
    EXPECT_EQ(wordmark->x(), 92);
    auto* button = only<SidebarButton>(top);
    EXPECT_EQ(button->toolTip(), "Hide the sections");
    EXPECT_EQ(button->accessibleName(), "Hide the sections");
    // QRect::right() is x + width − 1, so the expected value puts the button's edge 11 pixels
    // inside the sidebar's right side.
    EXPECT_EQ(button->geometry().right(), 400 - 11 - 1);

    // Clicking the button hides the sidebar through the engine, and the flag is written to the
    // kept file as well.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(practice->kept().sidebarOpen);
    EXPECT_FALSE(Kept::read(practice->file())->sidebarOpen) << "the flipped flag is saved";
}

} // namespace
