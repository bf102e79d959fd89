/*
 * Tests of the work area: the editor column, its top row, answer card and bottom bar, the views
 * column and the grip between them, each checked against a real engine started on the bank
 * fixture. A test first calls open, which builds the grading, starts the engine and shows a fresh
 * area. The accessors then reach single parts of that area, such as the column, bar, editor and
 * card. The test drives the practice or clicks and types into those parts, then checks what is on
 * screen. The springs, the grade arriving and the copy timer all take time, so those checks poll
 * with qWaitFor instead of reading the state at once.
 */
#include "engine/engine_support.h"
#include "engine/round.h"
#include "text/compare.h"
#include "text/export.h"
#include "ui/find.h"
#include "ui/kit/bar.h"
#include "ui/kit/copy-button.h"
#include "ui/kit/main-button-style.h"
#include "ui/kit/mark-swatch.h"
#include "ui/kit/quiet-button-style.h"
#include "ui/kit/selectable-code.h"
#include "ui/kit/spring.h"
#include "ui/paint.h"
#include "ui/sidebar/mini-score.h"
#include "ui/sidebar/sidebar-button.h"
#include "ui/work/answer-card.h"
#include "ui/work/answer-lines.h"
#include "ui/work/code-editor.h"
#include "ui/work/description.h"
#include "ui/work/editor-bar.h"
#include "ui/work/editor-column.h"
#include "ui/work/editor-top.h"
#include "ui/work/grip.h"
#include "ui/work/nothing-checked.h"
#include "ui/work/score-line.h"
#include "ui/work/veil.h"
#include "ui/work/views-column.h"
#include "ui/work/work-area.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace {

// A work area over a real engine started on the test bank, grading with scripted grades.
class WorkAreaTest : public EngineTest
{
protected:
    // Fonts are registered once for the whole suite, before any test lays out or paints text.
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // Makes a ScriptedGrading from the given grades (none by default) and starts the engine on the
    // bank fixture with it. It then builds a 1200×800 area over the practice and shows it. Every
    // accessor dereferences area and practice, so a test calls this first. A second call replaces
    // both the area and the grading, which the drag test relies on once per case.
    WorkArea& open(QList<Grade> grades = {})
    {
        grading = std::make_shared<ScriptedGrading>(grades);
        start(fixtureBytes(QStringLiteral("bank.json")), grading);
        area = std::make_unique<WorkArea>(*practice);
        area->resize(1200, 800);
        area->show();
        // Lets the first show and layout run before the caller looks at sizes or visibility.
        QCoreApplication::processEvents();
        return *area;
    }

    // Waits until no spring in the area moves, then lets what they last showed be painted.
    bool springsAtRest() const
    {
        // Polls for up to 3000 ms and gives false on a timeout. The closing processEvents runs
        // either way, so the last frame a spring asked for gets painted before any grab.
        const bool rested = QTest::qWaitFor(
            [this] {
                const QList<Spring*> springs = area->findChildren<Spring*>();
                return std::none_of(springs.begin(), springs.end(), [](const Spring* s) { return s->moving(); });
            },
            3000);
        QCoreApplication::processEvents();
        return rested;
    }

    // Dereferences the practice's round, which is null once nothing is checked, so tests avoid
    // this after checkNone.
    Round& round() const { return *practice->round(); }
    EditorColumn& column() const { return *only<EditorColumn>(*area); }
    EditorBar& bar() const { return *only<EditorBar>(*area); }
    EditorTop& top() const { return *column().top(); }
    AnswerCard& card() const { return *column().card(); }
    CodeEditor& editor() const { return *column().editor(); }
    // Buttons of the editor bar are found by object name, so these names must match the ones the
    // bar gives its buttons.
    QuietButtonStyle* quiet(const char* name) const { return named<QuietButtonStyle>(bar(), name); }
    MainButtonStyle* mainButton(const char* name) const { return named<MainButtonStyle>(bar(), name); }

    // Submits and waits until the grade is in.
    void submitAndWait()
    {
        // An ASSERT failure here returns only from this helper. A caller that goes on after it
        // simply sees a round still running.
        practice->submit();
        ASSERT_TRUE(QTest::qWaitFor([this] { return round().phase() != Phase::running; }, 5000));
    }

    // Uses isHidden, the widget's own hidden flag, so the answer does not depend on whether a
    // parent is visible.
    static bool shown(QWidget* widget) { return !widget->isHidden(); }

    // The engine holds the grading too; the fixture keeps it only to hand it over in open.
    std::shared_ptr<ScriptedGrading> grading;
    std::unique_ptr<WorkArea> area;
};

TEST_F(WorkAreaTest, StartOverShowsOnlyWhileTheCodeDiffersFromTheStarter)
{
    open();
    EXPECT_EQ(round().code(), round().question().starter);
    EXPECT_FALSE(shown(top().startOver()));

    // One typed character is enough to make the code differ from the starter.
    QTest::keyClicks(&editor(), "x");
    EXPECT_NE(round().code(), round().question().starter);
    EXPECT_TRUE(shown(top().startOver()));

    QTest::mouseClick(top().startOver(), Qt::LeftButton);
    EXPECT_EQ(round().code(), round().question().starter);
    EXPECT_EQ(editor().toPlainText(), round().question().starter); // the outside change reached the editor
    EXPECT_FALSE(shown(top().startOver()));
}

TEST_F(WorkAreaTest, TopBarShowsTheFileAndTheSidebarControlsOnlyWhileTheSidebarIsClosed)
{
    open();
    EXPECT_EQ(top().fileName()->text(), round().question().file);
    const struct
    {
        bool open;
        int inset;
    } cases[] = {{true, 48}, {false, 92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        practice->setSidebarOpen(c.open);
        EXPECT_EQ(shown(top().sidebarButton()), !c.open);
        EXPECT_EQ(shown(top().miniScore()), !c.open);
        EXPECT_EQ(top().layout()->contentsMargins().left(), c.inset);
    }
    // The small score: the overall share, and a click opens the sidebar again.
    const Share overall = practice->overall();
    // The percent text is the overall share's percent with "%" after it, and the tooltip gives the
    // right and total counts.
    EXPECT_EQ(top().miniScore()->percentText(), QString::number(overall.percent()) + "%");
    EXPECT_EQ(top().miniScore()->toolTip(),
              QString("Overall: %1 of %2 right. Show the sections.").arg(overall.right).arg(overall.count));
    // The bar fills right/count. For example, 3 right of 4 gives 0.75.
    EXPECT_EQ(named<Bar>(*top().miniScore(), "bar")->fraction(), double(overall.right) / overall.count);
    QTest::mouseClick(top().miniScore(), Qt::LeftButton);
    EXPECT_TRUE(practice->kept().sidebarOpen);
}

TEST_F(WorkAreaTest, AnswerCardCastsItsShadowOnTheVeil)
{
    open();
    // Showing the answer brings the card in on a spring.
    practice->look(true);
    // Settled: the spring has brought the card fully in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card().geometry().top() == editor().geometry().top() + 2; }, 3000));
    QTest::qWait(400);
    const QImage shot = column().grab().toImage();
    const QRect cardAt = card().geometry();
    const int x = cardAt.center().x();
    const QColor veiled = shot.pixelColor(x, cardAt.bottom() + 140); // beyond the shadow's reach
    const QColor shaded = shot.pixelColor(x, cardAt.bottom() + 10);
    // The far sample is plain veil and must be within 2 of the editor colour. The near sample, 10
    // px under the card, is in the shadow and must be at least 6 away from the veil and darker.
    EXPECT_LE(paint::distance(veiled, Theme::editor()), 2) << "the veil is the editor's own colour";
    EXPECT_GE(paint::distance(shaded, veiled), 6) << "darker just under the card";
    EXPECT_LT(shaded.lightness(), veiled.lightness());
}

TEST_F(WorkAreaTest, AnswerCardMarksLinesAndGivesTheVerdict)
{
    open();
    const QString answer = round().question().answer;
    const struct
    {
        const char* name;
        QString code;
        bool marked;
        QString verdict;
    } cases[] = {
        {"the answer itself", answer, false, "Yours is the answer, line for line."},
        {"the answer and more", answer + "let spare = 1\n", false, "Every line of it is in yours. Yours has more."},
        {"the starter", round().question().starter, true, "The marked lines are not in yours."},
    };
    // Each case hides the answer, sets the code, then shows it again, so the card is built anew
    // for that code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        practice->look(false);
        round().setCode(c.code);
        practice->look(true);
        EXPECT_TRUE(shown(&card()));
        // The expected marks come from answerLines(code, answer), one per compared line.
        const Comparison compared = answerLines(c.code, answer);
        QList<bool> marks;
        for (const ComparedLine& line : compared.lines)
            marks.append(line.marked);
        // A marked line is drawn with the bar at its leading edge.
        const QImage lines = named<AnswerLines>(card(), "lines")->grab().toImage();
        QList<bool> drawn;
        for (qsizetype i = 0; i < marks.size(); ++i) {
            // Samples the leading column at the middle of row i. For example, row 2 is sampled at
            // y = 2·rowHeight + rowHeight/2. A pixel within 2 of ink2 counts as a drawn mark.
            const QColor edge = lines.pixelColor(0, int(i) * AnswerCard::rowHeight + AnswerCard::rowHeight / 2);
            drawn.append(paint::distance(edge, Theme::ink2()) <= 2);
        }
        EXPECT_EQ(drawn, marks);
        EXPECT_EQ(marks.contains(true), c.marked);
        EXPECT_EQ(shown(named<CopyButton>(card(), "copyChange")), c.marked);
        EXPECT_EQ(shown(named<MarkSwatch>(card(), "swatch")), c.marked);
        EXPECT_EQ(named<QLabel>(card(), "verdict")->text(), c.verdict);
        QStringList texts;
        for (const ComparedLine& line : compared.lines)
            texts.append(line.text);
        const auto* code = named<SelectableCode>(card(), "code");
        EXPECT_EQ(code->text(), texts.join(u'\n'));
        // Each compared line takes 21 px of height.
        EXPECT_EQ(code->sizeHint().height(), 21 * int(compared.lines.size()));
    }
    // "Copy the change" copies the marked stretch of the answer.
    QTest::mouseClick(named<CopyButton>(card(), "copyChange"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), *changedSection(answerLines(round().code(), answer).lines));
    // "Hide esc" hides it, and so does Escape in the editor.
    QTest::mouseClick(named<QuietButtonStyle>(card(), "hide"), Qt::LeftButton);
    EXPECT_FALSE(round().showsAnswer());
    // Hiding animates, so the test waits up to 2000 ms for both the card and the veil to go.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !shown(&card()) && !shown(only<Veil>(column())); }, 2000));
    practice->look(true);
    // Escape typed into the editor hides the answer too.
    QTest::keyClick(&editor(), Qt::Key_Escape);
    EXPECT_FALSE(round().showsAnswer());
}

TEST_F(WorkAreaTest, AnswerScrollerKeepsWithinItsRoom)
{
    const struct
    {
        int room;
        int needed;
        int height;
    } cases[] = {{400, 100, 100}, {400, 900, 310}, {400, 20, 60}, {100, 300, 60}};
    // Needed height that fits is kept: room 400, needed 100 gives 100. Needed height that is too
    // tall is capped: 400 and 900 give 310. Small heights are raised to 60: 400 and 20 give 60,
    // and so do 100 and 300.
    for (const auto& c : cases)
        EXPECT_EQ(AnswerCard::scrollerHeight(c.room, c.needed), c.height) << c.room << " " << c.needed;
}

TEST_F(WorkAreaTest, ThePriceOfShowingTheAnswer)
{
    // A bare question with only an id is enough for EditorBar::price, which runs without the
    // engine here.
    Question question;
    question.id = "q";
    const struct
    {
        const char* name;
        std::optional<Spoil> spoiled;
        bool clean;
        bool shows;
        bool inScore;
        std::optional<QString> price;
    } cases[] = {
        {"fresh, not in the score", {}, false, false, false, "and this round will not count"},
        {"fresh, in the score", {}, false, false, true, "takes it out of your score"},
        {"after a miss", Spoil::miss, false, false, false, {}},
        {"after a look", Spoil::look, false, false, true, {}},
        {"after a first-try pass", {}, true, false, true, {}},
        {"while the answer shows", {}, false, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Round round(question);
        round.setSpoiled(c.spoiled);
        round.setClean(c.clean);
        round.setShowsAnswer(c.shows);
        EXPECT_EQ(EditorBar::price(round, c.inScore), c.price);
    }

    // On screen: the price goes as soon as the round has a miss.
    open({miss()});
    EXPECT_EQ(named<QLabel>(bar(), "price")->text(), "and this round will not count");
    EXPECT_TRUE(shown(named<QLabel>(bar(), "price")));
    submitAndWait();
    EXPECT_FALSE(shown(named<QLabel>(bar(), "price")));
}

TEST_F(WorkAreaTest, WayOnControlsFollowTheRound)
{
    // Two scripted grades: the first submit below fails and the later one passes.
    open({miss(), pass()});
    const QString chord = EditorBar::submitChord();
    // The chord is Ctrl+Return in the platform's native text, and it appears on both Submit and
    // Submit again.
    EXPECT_EQ(chord, QKeySequence("Ctrl+Return").toString(QKeySequence::NativeText));

    // A fresh round, first on the trail.
    EXPECT_FALSE(quiet("back")->isEnabled());
    EXPECT_TRUE(shown(quiet("nextOrSkip")));
    EXPECT_EQ(quiet("nextOrSkip")->text(), "Skip");
    EXPECT_EQ(quiet("nextOrSkip")->trail()->text, "→");
    EXPECT_EQ(quiet("back")->lead()->text, "←");
    EXPECT_EQ(mainButton("submit")->text(), "Submit");
    EXPECT_EQ(mainButton("submit")->trail()->text, chord);
    EXPECT_EQ(mainButton("submit")->trail()->opacity, 0.6);
    EXPECT_TRUE(mainButton("submit")->isEnabled());
    EXPECT_EQ(mainButton("submit")->toolTip(), "Submit (" + chord + ")");
    EXPECT_FALSE(shown(quiet("submitAgain")));
    EXPECT_FALSE(shown(mainButton("nextMain")));

    // While the answer shows, Submit waits for it to be hidden.
    practice->look(true);
    EXPECT_FALSE(mainButton("submit")->isEnabled());
    EXPECT_EQ(mainButton("submit")->toolTip(), "Hide the answer to submit");
    EXPECT_EQ(quiet("answer")->text(), "Hide answer");
    QTest::mouseClick(quiet("answer"), Qt::LeftButton);
    EXPECT_EQ(quiet("answer")->text(), "Show answer");

    // Running, before the grade is back on the main thread.
    practice->submit();
    EXPECT_EQ(mainButton("submit")->text(), "Running…");
    EXPECT_FALSE(mainButton("submit")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return round().phase() == Phase::failed; }, 5000));
    EXPECT_EQ(quiet("nextOrSkip")->text(), "Next");
    EXPECT_EQ(mainButton("submit")->text(), "Submit");

    // Next goes on; the second round can go back.
    QTest::mouseClick(quiet("nextOrSkip"), Qt::LeftButton);
    // After Next the second round has an earlier question to go back to.
    EXPECT_TRUE(quiet("back")->isEnabled());
    // With nothing checked there is no asked question to go back to.
    practice->checkNone();
    EXPECT_FALSE(quiet("back")->isEnabled());
    practice->checkAll();
    EXPECT_TRUE(quiet("back")->isEnabled());
    // Only the start of the text is checked, since it may carry more after "Skip".
    EXPECT_TRUE(quiet("nextOrSkip")->text().startsWith("Skip"));

    // A first-try pass offers Submit again and the main Next.
    submitAndWait();
    ASSERT_EQ(round().phase(), Phase::passed);
    EXPECT_TRUE(shown(quiet("submitAgain")));
    EXPECT_EQ(quiet("submitAgain")->text(), "Submit again");
    EXPECT_EQ(quiet("submitAgain")->trail()->text, chord);
    EXPECT_TRUE(quiet("submitAgain")->isEnabled());
    EXPECT_EQ(quiet("submitAgain")->toolTip(),
              "Try another answer (" + chord + "). It is practice: the score stays as it is.");
    EXPECT_TRUE(shown(mainButton("nextMain")));
    EXPECT_EQ(mainButton("nextMain")->text(), "Next question");
    EXPECT_EQ(mainButton("nextMain")->trail()->text, "→");
    EXPECT_FALSE(shown(mainButton("submit")));
    EXPECT_FALSE(shown(quiet("nextOrSkip")));
    // Showing the answer during a pass disables Submit again, with the same tooltip as Submit.
    practice->look(true);
    EXPECT_FALSE(quiet("submitAgain")->isEnabled());
    EXPECT_EQ(quiet("submitAgain")->toolTip(), "Hide the answer to submit");
    practice->look(false);

    // On a track the main button reads "Next step".
    practice->goOnTrack(198, true);
    submitAndWait();
    ASSERT_EQ(round().phase(), Phase::passed);
    EXPECT_EQ(mainButton("nextMain")->text(), "Next step");

    // Back goes back.
    const int at = practice->at();
    QTest::mouseClick(quiet("back"), Qt::LeftButton);
    EXPECT_LT(practice->at(), at);
}

TEST_F(WorkAreaTest, WayOnControlsTakeASecondLineWhenNarrow)
{
    open();
    // The size hint is the narrowest one-line width: 9 px less makes the bar wrap.
    const int wide = bar().sizeHint().width();
    EXPECT_FALSE(bar().wraps(wide));
    EXPECT_TRUE(bar().wraps(wide - 9));
    bar().resize(wide - 9, bar().heightForWidth(wide - 9));
    QWidget* answerGroup = quiet("answer")->parentWidget();
    QWidget* wayOn = mainButton("submit")->parentWidget();
    // Wrapped, the way-on group sits 4 px below the answer group, and its right edge is 18 px
    // inside the bar's right edge.
    EXPECT_EQ(wayOn->y(), answerGroup->geometry().bottom() + 1 + 4);
    EXPECT_EQ(wayOn->geometry().right() + 1, bar().width() - 18);
    EXPECT_GE(bar().heightForWidth(wide), 76);

    // In the work area the bottom row follows the bar: two lines while the price shows, one
    // once a look takes the price away.
    practice->setPaneWidth(400, 2000);
    // Sizes the area so that, with the pane width set above, the bar wraps; the assert below
    // checks that it does.
    area->resize(400 + wide - 9, 800);
    QCoreApplication::processEvents();
    ASSERT_TRUE(bar().wraps(bar().width()));
    EXPECT_EQ(bar().height(), bar().heightForWidth(bar().width()));
    practice->look(true);
    QCoreApplication::processEvents();
    ASSERT_FALSE(bar().wraps(bar().width()));
    // A look removes the price, so the bar fits on one line at 76 px and the column takes the rest
    // of the height.
    EXPECT_EQ(bar().height(), 76);
    EXPECT_EQ(column().height(), area->height() - 76);
}

TEST_F(WorkAreaTest, ViewsColumnTakesThePaneWidthOnEveryLayout)
{
    open();
    for (int total : {1200, 900, 700}) {
        SCOPED_TRACE(total);
        area->resize(total, 800);
        QCoreApplication::processEvents();
        // The views column and the score line take the rounded pane width, and the editor column
        // the rest. The 13 px grip starts 6 px left of the divider: with a total of 1200 and w 400
        // it sits at 794.
        const int w = qRound(practice->paneWidth(total));
        EXPECT_EQ(area->viewsColumn()->width(), w);
        EXPECT_EQ(only<ScoreLine>(*area)->width(), w);
        EXPECT_EQ(column().width(), total - w);
        EXPECT_EQ(only<Grip>(*area)->x(), total - w - 6);
        EXPECT_EQ(only<Grip>(*area)->width(), 13);
    }
}

TEST_F(WorkAreaTest, GripDragSetsTheWidthAndDoubleClickPutsTheDefaultBack)
{
    open();
    Grip* grip = only<Grip>(*area);
    const int total = area->width();
    const int defaultWidth = qRound(practice->paneWidth(total));

    // x 6 is the middle column of the 13 px grip.
    const QPoint middle(6, 400);
    QTest::mousePress(grip, Qt::LeftButton, {}, middle);
    QMouseEvent move(QEvent::MouseMove, QPointF(middle - QPoint(100, 0)), grip->mapToGlobal(QPointF(middle - QPoint(100, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The kept width is measured from the pointer's x in the area. Moving 100 px left from the
    // divider makes the pane 100 px wider, to total − x.
    const int x = grip->mapTo(area.get(), middle - QPoint(100, 0)).x();
    QCoreApplication::sendEvent(grip, &move);
    EXPECT_TRUE(area->dragging());
    EXPECT_EQ(practice->kept().paneWidth, std::optional<double>(total - x));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, middle - QPoint(100, 0));
    EXPECT_FALSE(area->dragging());
    EXPECT_EQ(area->viewsColumn()->width(), total - x);

    // A double-click clears the kept width, so the pane goes back to the default for this total.
    QTest::mouseDClick(only<Grip>(*area), Qt::LeftButton, {}, middle);
    EXPECT_EQ(practice->kept().paneWidth, std::nullopt);
    EXPECT_EQ(area->viewsColumn()->width(), defaultWidth);
}

// Parts that keep what they showed, or are moved by copying it, leave on screen after a drag
// what painting the whole area afresh draws: nothing stale at either edge of the divider.
TEST_F(WorkAreaTest, ADragLeavesOnScreenWhatAFreshPaintDraws)
{
    struct Case
    {
        const char* name;
        bool answer;
        bool longLine; // a line of code reaching under the grip
    };
    for (const Case& c : {Case{"plain", false, false}, Case{"answer shown", true, false}, Case{"long line", false, true}}) {
        SCOPED_TRACE(c.name);
        open();
        if (c.longLine)
            practice->edit(round().code() + "\nlet far = \"" + QString(400, u'x') + "\"\n");
        if (c.answer)
            practice->look(true);
        // Shown, and every spring at rest: nothing moves on its own between the two pictures.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
        ASSERT_TRUE(springsAtRest());
        editor().clearFocus(); // no caret blinking between the two pictures
        Grip* grip = only<Grip>(*area);
        QPoint at = grip->mapTo(area.get(), QPoint(6, 400));
        // Maps the area point at into grip and global coordinates, sends the event straight to the
        // grip, then processes events so each step paints before the next.
        auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(grip->mapFrom(area.get(), at)), QPointF(area->mapToGlobal(at)), button,
                              buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(grip, &event);
            QCoreApplication::processEvents();
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        // Six steps left, ten right, two left: a net +2 px that crosses the start point in both
        // directions.
        for (const int step : {-1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1}) {
            at.rx() += step;
            send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(springsAtRest());
        // The grabbed screen and a fresh render are both turned into RGB32 before the compare, so
        // only the pixels are compared and not the image formats.
        const QImage screen = area->screen()->grabWindow(area->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), fresh.size());
        EXPECT_TRUE(screen == fresh);
    }
}

TEST_F(WorkAreaTest, CopiedShowsUntilTheFirstClickTimerEnds)
{
    open();
    CopyButton* copy = only<CopyButton>(top());
    EXPECT_EQ(copy->text(), "Copy for Xcode");
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(copy->text(), "Copied");
    // The second click comes about 1000 ms after the first, with other code on the clipboard.
    QTest::qWait(1000);
    round().setCode("let second = 2\n");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), xcodeFile(round().question(), "let second = 2\n"));
    // At 1300 ms after the first click, "Copied" still shows.
    QTest::qWait(int(1300 - clock.elapsed()));
    EXPECT_TRUE(copy->copied());
    // It must clear within a further 1500 ms.
    EXPECT_TRUE(QTest::qWaitFor([copy] { return !copy->copied(); }, 1500));
    // Cleared by the first click's timer, well before the second's would end.
    EXPECT_LT(clock.elapsed(), 2400);
    EXPECT_EQ(copy->text(), "Copy for Xcode");
}

TEST_F(WorkAreaTest, CopyForXcodeNamesXcodesOwnKeyToRun)
{
    open();
    // Xcode's key, not this app's Ctrl+R, which refreshes the questions.
    EXPECT_EQ(only<CopyButton>(top())->toolTip(), "Copy the description, your code and a few tests as one file, to paste "
                                             "over main.swift in a new macOS Command Line Tool project and run with ⌘R");
}

TEST_F(WorkAreaTest, EditorIsBoundToTheRoundOnScreen)
{
    open();
    QTest::keyClicks(&editor(), "let a");
    EXPECT_EQ(round().code(), editor().toPlainText());
    // Typing builds undo history on the editor's document.
    EXPECT_TRUE(editor().document()->isUndoAvailable());

    // While the answer shows the editor is read-only, yet selectable.
    practice->look(true);
    EXPECT_TRUE(editor().isReadOnly());
    EXPECT_TRUE(editor().textInteractionFlags() & Qt::TextSelectableByMouse);
    const QString before = round().code();
    // Keys typed while the editor is read-only leave the round's code as it was.
    QTest::keyClicks(&editor(), "zz");
    EXPECT_EQ(round().code(), before);
    practice->look(false);
    EXPECT_FALSE(editor().isReadOnly());

    // Another round brings its own code and no undo history.
    practice->next();
    EXPECT_EQ(editor().toPlainText(), round().code());
    EXPECT_FALSE(editor().document()->isUndoAvailable());
    EXPECT_EQ(editor().textCursor().position(), 0);
}

TEST_F(WorkAreaTest, ATrackLinkInTheDescriptionPutsTheLearnerOnTheTrack)
{
    open();
    auto* description = area->viewsColumn()->findChild<Description*>();
    ASSERT_TRUE(description);
    auto* paragraph = description->findChild<QLabel*>();
    ASSERT_TRUE(paragraph);
    // Emits the link signal directly, as a click on the link would; the number in the link becomes
    // the kept track.
    emit paragraph->linkActivated("tavolin-track://198");
    EXPECT_EQ(practice->kept().track, std::optional<qint64>(198));
}

TEST_F(WorkAreaTest, NothingCheckedStandsInForAMissingRound)
{
    open();
    const NothingChecked* unseen = area->findChild<NothingChecked*>();
    // Before anything is unchecked the panel may not exist yet, or it exists hidden; both pass.
    EXPECT_TRUE(!unseen || unseen->isHidden());
    practice->checkNone();
    ASSERT_EQ(practice->round(), nullptr);
    NothingChecked* nothing = area->findChild<NothingChecked*>();
    EXPECT_FALSE(nothing->isHidden());
    EXPECT_TRUE(column().isHidden());
    EXPECT_EQ(nothing->title()->text(), "Nothing is checked");
    EXPECT_EQ(named<QLabel>(*nothing, "hint")->text(), "Check a level, and a question from it appears here.");
    QApplication::processEvents();
    // The hint's height must be at least its heightForWidth(260), so neither of its lines is cut.
    EXPECT_GE(named<QLabel>(*nothing, "hint")->height(), named<QLabel>(*nothing, "hint")->heightForWidth(260)) << "both lines of the hint show";
    EXPECT_EQ(nothing->checkAll()->text(), "Check every level");
    // Choosing lessons changes the hint and the button from levels to lessons.
    practice->choose(Choosing::lessons);
    practice->checkNone();
    EXPECT_EQ(named<QLabel>(*nothing, "hint")->text(), "Check a lesson, and a question from it appears here.");
    EXPECT_EQ(nothing->checkAll()->text(), "Check every lesson");

    QTest::mouseClick(nothing->checkAll(), Qt::LeftButton);
    ASSERT_NE(practice->round(), nullptr);
    EXPECT_TRUE(nothing->isHidden());
    EXPECT_FALSE(column().isHidden());
}

} // namespace

