/*
 * Exercises the question sheet over a real engine on the test bank. It covers the static contents
 * for each kind of subject and the words for shares, statuses and answer marks. It then covers the
 * built widget's blocks, rows, details, answer rules, keys, Tab order and accessibility. SheetTest
 * opens one sheet per test at QuestionSheet::width × 710, shows it and processes events so reads
 * see the laid-out widget. Helpers reach into the list by question id: rowRect for clicks,
 * details(id) for an open row's details, and findChild by object name for the controls inside
 * them. Practice state is changed with begin and settle before or after opening, and the rows are
 * expected to follow it.
 */
#include "engine/engine_support.h"
#include "engine/round.h"
#include "ui/kit/code-block.h"
#include "ui/kit/quiet-button-style.h"
#include "ui/kit/small-caps.h"
#include "ui/paint.h"
#include "ui/sheet/question-details.h"
#include "ui/sheet/question-list.h"
#include "ui/sheet/question-sheet.h"
#include "ui/sheet/sheet-head.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

using Kind = SheetSubject::Kind;
using Status = QuestionRow::Status;

// Keeps the topics' order, so comparisons check order as well as membership.
QStringList ids(const QList<Bank::Topic>& parts)
{
    QStringList out;
    for (const Bank::Topic& part : parts)
        out.append(part.id);
    return out;
}

QStringList names(const QList<Bank::Topic>& parts)
{
    QStringList out;
    for (const Bank::Topic& part : parts)
        out.append(part.name);
    return out;
}

// A sheet over a real engine on the test bank, shown at the size the window gives it.
class SheetTest : public EngineTest
{
protected:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    void SetUp() override
    {
        // The base setup runs first, then startFixture, which every test relies on before it uses
        // practice or opens a sheet.
        EngineTest::SetUp();
        startFixture();
    }

    QuestionSheet& open(const SheetSubject& subject)
    {
        // Assigning a new sheet destroys any sheet this test opened before.
        sheet = std::make_unique<QuestionSheet>(*practice, subject);
        sheet->resize(QuestionSheet::width, 710);
        sheet->show();
        // Lets show and layout run, so row rectangles and visibility read afterwards describe the
        // shown sheet.
        QCoreApplication::processEvents();
        return *sheet;
    }

    QuestionList& list() const { return *sheet->list(); }

    // Clicks the middle of a question's row, as the learner would.
    void clickRow(const QString& id)
    {
        const QRect row = list().rowRect(id);
        // An empty rectangle means no row carries this id. The ASSERT ends only this helper, not
        // the test.
        ASSERT_FALSE(row.isEmpty()) << id.toStdString();
        // Scrolls so the row's centre is in the viewport with a margin of the row's height, since
        // a click outside the viewport would miss it.
        sheet->scroller()->ensureVisible(row.center().x(), row.center().y(), 0, row.height());
        // The click goes to the list in its own coordinates, the same space rowRect uses.
        QTest::mouseClick(&list(), Qt::LeftButton, {}, row.center());
        QCoreApplication::processEvents();
    }

    template <typename T = QWidget>
    T* inDetails(const QString& id, const char* name) const
    {
        // details(id) is null for a closed row, so inDetails gives nullptr both for closed rows
        // and for missing children. The default QWidget type lets tests check for presence only.
        QuestionDetails* details = list().details(id);
        return details ? details->findChild<T*>(name) : nullptr;
    }

    void clickAnswer(const QString& id)
    {
        auto* button = inDetails<QuietButtonStyle>(id, "answerButton");
        ASSERT_TRUE(button);
        button->click();
        // Processes events after the click so any posted effects land before the test reads state.
        QCoreApplication::processEvents();
    }

    const QuestionRow* row(const QString& id) const
    {
        // Scans every block's rows in turn and returns the first with a matching question id, or
        // nullptr when none matches.
        for (const QuestionList::Block& block : list().blocks())
            for (const QuestionRow& row : block.rows)
                if (row.question.id == id)
                    return &row;
        return nullptr;
    }

    // Grades whichever round is current, which is the question last begun.
    void settle(const Grade& grade) { practice->settle(practice->round(), grade); }

    // Shows the sheet in a window of its own with the keyboard in it.
    void activate()
    {
        sheet->activateWindow();
        // The key tests need the keyboard in this window, so they stop here if it never becomes
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }

    // A key pressed where the keyboard is.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Keys go to whichever widget has focus at that moment, so a sequence of presses follows
        // focus as it moves.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, key, modifiers);
        QCoreApplication::processEvents();
    }

    // The open row whose details hold a widget; empty for none.
    QString rowHolding(const QWidget* widget) const
    {
        // Walks rows in list order, skipping rows without details, and returns the first whose
        // details contain the widget.
        for (const QString& id : list().order())
            if (QuestionDetails* details = list().details(id); details && details->isAncestorOf(widget))
                return id;
        return {};
    }

    std::unique_ptr<QuestionSheet> sheet;
};

TEST_F(SheetTest, ContentsFollowTheKindOfSubject)
{
    // Headed subjects are groups and sections, whether or not the bank has them. Topics and
    // lessons have no heads, and lose their over line as well when the bank lacks them.
    const struct
    {
        const char* name;
        SheetSubject subject;
        QStringList parts;
        QStringList partNames;
        QStringList waiting;
        Share share;
        QString title;
        QString over;
        bool heads;
    } cases[] = {
        {"a group: its topics, the empty one waiting", {Kind::group, "search", {}},
         {"search-easy", "search-medium", "search-later"}, {"Easy", "Medium", "Later"}, {"Later"}, {0, 7},
         "Searching", "Section", true},
        {"a topic alone, over it its group", {Kind::topic, "arrays-medium", {}}, {"arrays-medium"}, {"Medium"}, {},
         {0, 3}, "Medium", "Arrays and strings", false},
        {"a section: its live lessons by number and title", {Kind::section, "graphs", {}}, {"walks", "steps"},
         {"3.1  Walking trees and rooms", "3.2  Counting steps"}, {"3.3 Shortest paths"}, {0, 5}, "Graphs and steps", "Section", true},
        {"a lesson: one block, over it its number and section", {Kind::lesson, "sums", {}}, {"sums"}, {"Running sums"}, {},
         {0, 3}, "Running sums", "Lesson 1.1 · Basics", false},
        {"a lesson outside the course", {Kind::lesson, "puzzles", {}}, {"puzzles"}, {"Puzzles"}, {}, {0, 1},
         "Puzzles", "Lesson 4.1 · Other questions", false},
        {"a group the bank lacks", {Kind::group, "nowhere", {}}, {}, {}, {}, {0, 0}, "", "Section", true},
        {"a topic the bank lacks", {Kind::topic, "nowhere", {}}, {}, {}, {}, {0, 0}, "", "", false},
        {"a section the bank lacks", {Kind::section, "nowhere", {}}, {}, {}, {}, {0, 0}, "", "Section", true},
        {"a lesson the bank lacks", {Kind::lesson, "nowhere", {}}, {}, {}, {}, {0, 0}, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // contents is computed from practice and the subject alone, with no widget built.
        const QuestionSheet::Contents contents = QuestionSheet::contents(*practice, c.subject);
        EXPECT_EQ(ids(contents.parts), c.parts);
        EXPECT_EQ(names(contents.parts), c.partNames);
        EXPECT_EQ(contents.waiting, c.waiting);
        EXPECT_EQ(contents.share, c.share);
        EXPECT_EQ(contents.title, c.title);
        EXPECT_EQ(contents.over, c.over);
        EXPECT_EQ(contents.heads, c.heads);
    }
}

TEST_F(SheetTest, ContentsCountWhatIsRight)
{
    practice->begin("keys-rooms", false);
    settle(pass());
    // The group's count of 7 is its Easy topic's 3 plus its Medium topic's 4. The empty Later
    // topic adds nothing.
    EXPECT_EQ(QuestionSheet::contents(*practice, {Kind::group, "search", {}}).share, (Share{1, 7}));
    EXPECT_EQ(QuestionSheet::contents(*practice, {Kind::lesson, "walks", {}}).share, (Share{1, 3}));
}

// 1 of 3 shows 33% and 199 of 200 (99.5%) shows 99%, so the percentage is not rounded up. A count
// of 1 takes the singular "question", and a count of 0 gives its own line.
TEST(SheetWords, TheShareLineSaysHowMuchIsRight)
{
    const struct
    {
        Share share;
        QString line;
    } cases[] = {
        {{0, 0}, "No questions yet"},
        {{1, 1}, "100% · 1 of 1 question right"},
        {{0, 1}, "0% · 0 of 1 question right"},
        {{1, 3}, "33% · 1 of 3 questions right"},
        {{199, 200}, "99% · 199 of 200 questions right"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetHead::shareText(c.share), c.line) << c.share.right << " of " << c.share.count;
}

// onScreen wins over inScore, which wins over seen. notSeen comes only when all three are false.
TEST(SheetWords, TheStatusWordAsksInItsOrder)
{
    const struct
    {
        bool onScreen, inScore, seen;
        Status status;
        QString word;
    } cases[] = {
        {true, true, true, Status::onScreen, "on screen"},
        {true, false, false, Status::onScreen, "on screen"},
        {false, true, true, Status::inScore, "in your score"},
        {false, true, false, Status::inScore, "in your score"},
        {false, false, true, Status::notYet, "not yet"},
        {false, false, false, Status::notSeen, "not seen yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(QuestionRow::statusOf(c.onScreen, c.inScore, c.seen), c.status);
        EXPECT_EQ(QuestionRow::word(c.status), c.word);
    }
    // The lesson number is used as given, with or without a dot.
    EXPECT_EQ(QuestionRow::lessonLineOf("2.1", Level::easy), "Lesson 2.1 · Easy");
    EXPECT_EQ(QuestionRow::lessonLineOf("12", Level::medium), "Lesson 12 · Medium");
}

// One flag per answer line, true where that line differs from the starter. A final line break adds
// no line, so "let a = 1\n" gives a single flag.
TEST(SheetWords, TheAnswerMarksTheLinesThatDifferFromTheStarter)
{
    const struct
    {
        const char* name;
        QString starter, answer;
        QList<bool> marks;
    } cases[] = {
        {"one line changed", "func f() -> Int {\n    0\n}\n", "func f() -> Int {\n    1\n}\n", {false, true, false}},
        {"lines added", "func f() {\n}\n", "func f() {\n    a()\n    b()\n}\n", {false, true, true, false}},
        {"nothing changed", "let a = 1\n", "let a = 1\n", {false}},
        {"leading line breaks are not shown, nor marked", "x\n", "\n\nx\ny\n", {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A default question with only the starter and answer set is enough for changedLines.
        Question question;
        question.starter = c.starter;
        question.answer = c.answer;
        EXPECT_EQ(QuestionDetails::changedLines(question), c.marks);
    }
}

TEST_F(SheetTest, AGroupListsItsTopicsUnderHeadsAndNamesTheEmptyOneAtTheFoot)
{
    open({Kind::group, "search", {}});
    // Of the group's three topics, Later has no questions, so it gets no block and is named only
    // in the foot.
    ASSERT_EQ(list().blocks().size(), 2) << "the topic without questions draws no block";
    EXPECT_EQ(list().blocks().at(0).head, (SectionHead{"Easy", {0, 3}}));
    EXPECT_EQ(list().blocks().at(1).head, (SectionHead{"Medium", {0, 4}}));
    EXPECT_EQ(list().waiting().names, QStringList{"Later"});
    EXPECT_EQ(list().waiting().joined(), "Later");
    // The list's accessible description names the waiting topics too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list())->text(QAccessible::Description), "No questions yet: Later");
    EXPECT_EQ(sheet->findChild<SmallCaps*>("over")->text(), "Section");
    EXPECT_EQ(sheet->findChild<QLabel*>("title")->text(), "Searching");
    // The caption shows here because there is at least one block; compare the group without
    // questions below.
    EXPECT_TRUE(sheet->findChild<QLabel*>("caption")->isVisible());
}

TEST_F(SheetTest, ALessonHasNoHeadsAndItsOverLineNamesItsNumberAndSection)
{
    open({Kind::lesson, "halves", {}});
    ASSERT_EQ(list().blocks().size(), 1);
    // A lesson's single block has no head.
    EXPECT_FALSE(list().blocks().at(0).head);
    EXPECT_EQ(sheet->findChild<SmallCaps*>("over")->text(), "Lesson 2.1 · Searching");
    EXPECT_TRUE(list().waiting().names.isEmpty());
}

TEST_F(SheetTest, AGroupWithoutQuestionsShowsOnlyTheFoot)
{
    // A group whose every topic waits: no block, no caption, and the share line says so.
    const QByteArray bank = R"({"groups":[{"id":"g","name":"G","topics":[{"id":"a","name":"A"}]},
                                          {"id":"h","name":"Soon","topics":[{"id":"b","name":"B"},{"id":"c","name":"C"}]}],
                                "questions":[{"id":"q","info":{"lesson":1,"lessonTitle":"L","title":"Q","prompt":"P",
                                              "topic":"a"},"starter":"","answer":""}]})";
    // The engine is started on this inline bank, on top of the one SetUp started, and the sheet
    // below reads from it.
    start(bank);
    open({Kind::group, "h", {}});
    EXPECT_TRUE(list().blocks().isEmpty());
    // Waiting names are joined with " · " in the bank's order.
    EXPECT_EQ(list().waiting().joined(), "B · C");
    EXPECT_FALSE(sheet->findChild<QLabel*>("caption")->isVisible());
    EXPECT_EQ(sheet->findChild<QLabel*>("share")->text(), "No questions yet");
}

TEST_F(SheetTest, RowsShowTheLearnersStanding)
{
    practice->begin("first-bad", false);
    settle(pass()); // first-bad in the score
    practice->begin("koko", false);
    settle(miss()); // koko seen, not right
    practice->begin("keys-rooms", false); // on screen
    open({Kind::topic, "search-medium", {}});
    const struct
    {
        QString id;
        Status status;
        bool inScore;
        QString line;
    } cases[] = {
        {"first-bad", Status::inScore, true, "Lesson 2.2 · Medium"},
        {"koko", Status::notYet, false, "Lesson 2.2 · Medium"},
        {"keys-rooms", Status::onScreen, false, "Lesson 3.1 · Medium"},
        {"rotting-oranges", Status::notSeen, false, "Lesson 3.1 · Medium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const QuestionRow* shown = row(c.id);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->status, c.status);
        EXPECT_EQ(shown->inScore, c.inScore);
        EXPECT_EQ(shown->lessonLine, c.line);
    }

    // Beginning koko moves the on-screen status without reopening the sheet. keys-rooms was begun
    // but never settled, and it now counts as seen but not right.
    practice->begin("koko", false);
    EXPECT_EQ(row("koko")->status, Status::onScreen) << "the rows follow the question on screen";
    EXPECT_EQ(row("keys-rooms")->status, Status::notYet);
}

TEST_F(SheetTest, OnlyOpenRowsBuildTheirDetails)
{
    // The subject's third field lists the questions to start open.
    open({Kind::group, "arrays", {"pair-sum"}});
    EXPECT_EQ(sheet->open(), QSet<QString>{"pair-sum"}) << "the subject's question starts open";
    // Only one QuestionDetails exists, because details are built for open rows alone.
    EXPECT_EQ(sheet->findChildren<QuestionDetails*>().size(), 1);
    ASSERT_TRUE(list().details("pair-sum"));
    EXPECT_TRUE(list().details("pair-sum")->isVisible());

    clickRow("sum-all");
    EXPECT_EQ(sheet->open(), (QSet<QString>{"pair-sum", "sum-all"}));
    EXPECT_EQ(sheet->findChildren<QuestionDetails*>().size(), 2);
    const QRect details = list().details("sum-all")->geometry();
    // QRect::bottom is top + height − 1, so "+ 1" is the first pixel row under the row.
    EXPECT_EQ(details.top(), list().rowRect("sum-all").bottom() + 1) << "the details sit under their row";
    EXPECT_GE(list().rowRect("pivot-index").top(), details.bottom()) << "and the rows below make room";

    // Clicking an open row closes it, so both rows end closed.
    clickRow("sum-all");
    clickRow("pair-sum");
    EXPECT_TRUE(sheet->open().isEmpty());
    // The closed details go only after a further pass of events, so they are counted after it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet->findChildren<QuestionDetails*>().isEmpty());
}

TEST_F(SheetTest, DetailsShowTheDescriptionTheStarterAndTheAnswerOnlyWhenAsked)
{
    open({Kind::lesson, "sums", {"sum-all"}});
    auto* starter = inDetails<CodeBlock>("sum-all", "starterCode");
    ASSERT_TRUE(starter);
    // The starter shown is CodeBlock::trimmed of the bank's starter, not the raw text.
    EXPECT_EQ(starter->code(), CodeBlock::trimmed(practice->bank().question("sum-all")->starter));
    EXPECT_FALSE(inDetails("sum-all", "answerCode")) << "the answer is built when it is shown";
    EXPECT_EQ(inDetails<QuietButtonStyle>("sum-all", "answerButton")->text(), "Show answer");

    clickAnswer("sum-all");
    EXPECT_EQ(sheet->shown(), QSet<QString>{"sum-all"});
    EXPECT_EQ(inDetails<QuietButtonStyle>("sum-all", "answerButton")->text(), "Hide answer");
    auto* answer = inDetails<CodeBlock>("sum-all", "answerCode");
    ASSERT_TRUE(answer);
    // sum-all's answer differs from its starter on the second of three lines only.
    EXPECT_EQ(answer->marks(), (QList<bool>{false, true, false}));
    EXPECT_TRUE(inDetails("sum-all", "answerCaption")) << "a marked line brings the words for the marks";

    clickAnswer("sum-all");
    EXPECT_TRUE(sheet->shown().isEmpty());
    EXPECT_FALSE(inDetails("sum-all", "answerCode"));
}

// The three statements of the rules about answers shown in the sheet, and hiding one, played
// through the sheet's own controls.
TEST_F(SheetTest, ShowingTheAnswerOfTheQuestionOnScreenAfterAFirstTryPassCostsNothing)
{
    // flowers stays the question on screen after its passing first try.
    practice->begin("flowers", false);
    settle(pass());
    open({Kind::topic, "arrays-easy", {"flowers"}});
    EXPECT_TRUE(inDetails("flowers", "answerWarning")->isVisible()) << "the warning shows while it is in the score";
    clickAnswer("flowers");
    EXPECT_TRUE(practice->isRight("flowers"));
    EXPECT_FALSE(practice->round()->spoiled());
    EXPECT_FALSE(practice->round()->showsAnswer()) << "the answer is shown in the sheet, not in the editor";
}

TEST_F(SheetTest, ShowingTheAnswerOfAQuestionThatWasRightTakesItOutAndHidingItDoesNotPutItBack)
{
    practice->begin("flowers", false);
    settle(pass());
    // pair-sum is now on screen, so flowers is no longer the round's question, and showing its
    // answer costs its place in the score.
    practice->begin("pair-sum", false);
    open({Kind::topic, "arrays-easy", {"flowers"}});
    ASSERT_EQ(row("flowers")->status, Status::inScore);

    clickAnswer("flowers");
    EXPECT_FALSE(practice->isRight("flowers"));
    EXPECT_EQ(row("flowers")->status, Status::notYet) << "the row follows the score";
    EXPECT_FALSE(row("flowers")->inScore);

    clickAnswer("flowers");
    EXPECT_FALSE(practice->isRight("flowers")) << "hiding the answer does not put it back";
    EXPECT_FALSE(inDetails("flowers", "answerWarning")->isVisible()) << "no warning once it is out";
}

TEST_F(SheetTest, ShowingTheAnswerOfTheQuestionOnScreenMeansItsRoundCannotCount)
{
    // pair-sum is not yet right, so there is nothing to warn of. Showing its answer marks the
    // round as spoiled, and the later pass is not counted.
    practice->begin("pair-sum", false);
    open({Kind::topic, "arrays-medium", {"pair-sum"}});
    EXPECT_FALSE(inDetails("pair-sum", "answerWarning")->isVisible()) << "nothing to lose, nothing to warn of";
    clickAnswer("pair-sum");
    EXPECT_EQ(practice->round()->spoiled(), Spoil::look);
    settle(pass());
    EXPECT_FALSE(practice->isRight("pair-sum"));
}

TEST_F(SheetTest, OpenInTheEditorOpensTheQuestionAndClosesTheSheet)
{
    practice->begin("sum-all", false);
    // The sheet subject kept on practice is what the sheet is opened from. openInEditor must begin
    // flowers and clear that subject.
    practice->setSheet(SheetSubject{Kind::lesson, "pairs", {"flowers"}});
    open(*practice->sheet());
    inDetails<QuietButtonStyle>("flowers", "openInEditor")->click();
    EXPECT_EQ(practice->round()->question().id, "flowers");
    EXPECT_FALSE(practice->sheet());
}

TEST_F(SheetTest, DoneAndEscapeAskToDismiss)
{
    open({Kind::lesson, "pairs", {}});
    // Counts emissions of done: one from the button, a second from Escape.
    QSignalSpy done(sheet.get(), &QuestionSheet::done);
    sheet->findChild<QuietButtonStyle*>("done")->click();
    EXPECT_EQ(done.size(), 1);
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    // A button's shortcut clicks it as the learner would see it: a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.size() == 2; }));
}

TEST_F(SheetTest, KeysMoveTheCurrentRowAndOpenIt)
{
    open({Kind::topic, "search-medium", {}});
    activate();
    ASSERT_TRUE(list().hasFocus()) << "the list has the keyboard when the sheet opens";
    const QStringList order = list().order();
    ASSERT_EQ(order.size(), 4);

    const struct
    {
        Qt::Key key;
        int current;
    } moves[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, 3},
                 {Qt::Key_Down, 3}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}};
    for (const auto& move : moves) {
        press(move.key);
        EXPECT_EQ(list().current(), order.at(move.current)) << QKeySequence(move.key).toString().toStdString();
    }

    const struct
    {
        Qt::Key key;
        bool open;
    } folds[] = {{Qt::Key_Return, true}, {Qt::Key_Space, false}, {Qt::Key_Right, true},
                 {Qt::Key_Right, true}, {Qt::Key_Left, false}, {Qt::Key_Left, false}, {Qt::Key_Enter, true}};
    for (const auto& fold : folds) {
        press(fold.key);
        EXPECT_EQ(sheet->open().contains(order.first()), fold.open) << QKeySequence(fold.key).toString().toStdString();
    }
    // The row left open has its details built.
    EXPECT_TRUE(list().details(order.first()));
}

TEST_F(SheetTest, KeysBringTheCurrentRowIntoSight)
{
    open({Kind::group, "arrays", {}});
    // At 260 high only a few rows fit, so End must scroll to show the last row.
    sheet->resize(QuestionSheet::width, 260); // a few rows in sight
    QCoreApplication::processEvents();
    activate();
    press(Qt::Key_End);
    const QRect row = list().rowRect(list().current());
    // The viewport's rectangle mapped into the list's coordinates, the space rowRect uses.
    const QRect sight(list().mapFrom(sheet->scroller()->viewport(), QPoint()), sheet->scroller()->viewport()->size());
    EXPECT_TRUE(sight.contains(row)) << "the last row scrolled into sight";
}

TEST_F(SheetTest, TabGoesThroughTheControlsOfTheOpenRowsInOrderAndBack)
{
    open({Kind::topic, "arrays-easy", {}});
    const QStringList order = list().order();
    ASSERT_GE(order.size(), 3);
    activate();
    // Two rows open, the lower one first.
    press(Qt::Key_End);
    press(Qt::Key_Return);
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    // Home left current on the upper row, which matters for the check that ends this test.
    const QString upper = order.first(), lower = order.last();

    QList<QWidget*> visited;
    // Tabs until focus first leaves the list, at most 20 times, so a chain that never leaves
    // cannot loop forever.
    for (int step = 0; step < 20 && (visited.isEmpty() || list().isAncestorOf(visited.last())); ++step) {
        press(Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    // At least the leaving stop plus the controls of the two open rows.
    ASSERT_GE(visited.size(), 5);
    const QWidget* left = visited.takeLast();
    EXPECT_FALSE(list().isAncestorOf(left) || left == &list()) << "past the last control, Tab leaves the list";
    QStringList rows;
    for (const QWidget* stop : visited)
        rows.append(rowHolding(stop));
    EXPECT_EQ(rows.first(), upper);
    EXPECT_EQ(rows.last(), lower);
    // Rows sorted by their place in the list means all of the upper row's stops come before the
    // lower row's.
    EXPECT_TRUE(std::is_sorted(rows.cbegin(), rows.cend(), [&](const QString& a, const QString& b) {
        return order.indexOf(a) < order.indexOf(b);
    })) << "the upper row's controls, then the lower row's";
    for (const QString& id : {upper, lower}) {
        SCOPED_TRACE(id.toStdString());
        // Within each row, Show answer must be reached before Open in editor.
        const qsizetype answer = visited.indexOf(inDetails(id, "answerButton"));
        const qsizetype editor = visited.indexOf(inDetails(id, "openInEditor"));
        EXPECT_GE(answer, 0);
        EXPECT_GT(editor, answer) << "in reading order";
    }

    // Back from the leaving step to the list, the same stops in reverse; the list comes back on
    // the row of the last control it passed.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    // Walks the stops from the last back to the first, checking focus at each before the next
    // Shift+Tab.
    for (qsizetype i = visited.size() - 1; i >= 0; --i) {
        EXPECT_EQ(QApplication::focusWidget(), visited.at(i)) << i;
        press(Qt::Key_Tab, Qt::ShiftModifier);
    }
    // One Shift+Tab past the first control returns focus to the list itself, with current moved to
    // that control's row.
    EXPECT_EQ(QApplication::focusWidget(), &list());
    EXPECT_EQ(list().current(), upper);
}

TEST_F(SheetTest, AControlReachedByTabWorksFromTheKeyboard)
{
    practice->begin("pair-sum", false);
    open({Kind::topic, "arrays-medium", {"pair-sum"}});
    activate();
    auto* answer = inDetails<QuietButtonStyle>("pair-sum", "answerButton");
    ASSERT_TRUE(answer);
    // Up to six Tabs to reach the answer button from where the keyboard starts.
    for (int step = 0; step < 6 && QApplication::focusWidget() != answer; ++step)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), answer);
    // keyFocus is the button's own flag for drawing that it has the keyboard.
    EXPECT_TRUE(answer->keyFocus()) << "the button shows it has the keyboard";
    // Space on the focused button has the same effects as a click: the answer is shown and the
    // round is spoiled.
    press(Qt::Key_Space);
    EXPECT_EQ(sheet->shown(), QSet<QString>{"pair-sum"});
    EXPECT_EQ(practice->round()->spoiled(), Spoil::look) << "as a click would";
}

TEST_F(SheetTest, RowsTellAssistiveToolsWhatTheyAreAndOpenWhenPressed)
{
    practice->begin("first-bad", false);
    settle(pass());
    practice->begin("koko", false);
    open({Kind::topic, "search-medium", {"first-bad"}});
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->role(), QAccessible::List);

    // Each row, and after the open one its details.
    const struct
    {
        QString id;
        QString description;
        bool expanded;
    } rows[] = {
        {"first-bad", "Lesson 2.2 · Medium · in your score", true},
        {"koko", "Lesson 2.2 · Medium · on screen", false},
        {"keys-rooms", "Lesson 3.1 · Medium · not seen yet", false},
        {"rotting-oranges", "Lesson 3.1 · Medium · not seen yet", false},
    };
    ASSERT_EQ(list().order(), (QStringList{"first-bad", "koko", "keys-rooms", "rotting-oranges"}));
    // Four rows plus the details of first-bad, which is open and sits right after its row at index
    // 1.
    ASSERT_EQ(view->childCount(), 5);
    QList<QAccessibleInterface*> items;
    // Skipping index 1 leaves the four rows in list order.
    for (int i = 0; i < view->childCount(); ++i)
        if (i != 1)
            items.append(view->child(i));
    EXPECT_EQ(view->child(1)->object(), list().details("first-bad")) << "the details follow their row";
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(rows[i].id.toStdString());
        QAccessibleInterface* item = items.at(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), practice->bank().question(rows[i].id)->title);
        EXPECT_EQ(item->text(QAccessible::Description), rows[i].description);
        EXPECT_TRUE(item->state().expandable);
        EXPECT_EQ(item->state().expanded, rows[i].expanded);
        EXPECT_EQ(item->parent(), view);
        // The first row is child 0, and each later row is shifted one place by the details at
        // index 1.
        EXPECT_EQ(view->indexOfChild(item), i == 0 ? 0 : i + 1);
        // Only sizes are compared: the accessible rectangle is in screen coordinates, while
        // rowRect is in the list's.
        EXPECT_EQ(item->rect().size(), list().rowRect(rows[i].id).size());
    }

    QAccessibleInterface* koko = items.at(1);
    // pressAction opens koko as a click would, and setFocusAction below makes it the current row.
    koko->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(sheet->open().contains("koko"));
    EXPECT_TRUE(koko->state().expanded);
    koko->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(list().current(), "koko");
}

} // namespace
