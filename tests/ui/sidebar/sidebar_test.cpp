/*
 * Tests the sidebar's rows, foot, tabs, filter and accessibility over a real engine loaded with a
 * small JSON bank built here. sidebarBank makes three groups of levels, four course lessons in
 * three sections and three questions, so each test knows which groups and sections have questions
 * and which are only waiting. SidebarTest::open starts the engine on the bank, resets the saved
 * state to fresh with every group unfolded, and shows the sidebar through SidebarFixture. Some
 * tests call the row builders groupRows, sectionRows and filteredRows directly. Others click
 * controls by accessible name and then check the Practice state that results.
 */
#include "ui/kit/filter-field.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/spring-set.h"
#include "ui/sidebar/category-row.h"
#include "ui/sidebar/choose-by.h"
#include "ui/sidebar/choose-tab.h"
#include "ui/sidebar/found-row.h"
#include "ui/sidebar/overall.h"
#include "ui/sidebar/sidebar_fixture.h"
#include "ui/sidebar/sidebar-foot.h"
#include "ui/sidebar/sidebar-list.h"
#include "ui/sidebar/sidebar-rows.h"
#include "ui/sidebar/sidebar.h"
#include "ui/sidebar/text-rows.h"
#include "ui/sidebar/topic-row.h"
#include "ui/sidebar/waiting-row.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

// Three groups: Arrays with two levels, Searching with one level and one still to come, and
// Graphs with none that has questions; the course's lessons in three sections likewise.
QByteArray sidebarBank()
{
    // A level's name comes from the part of its id after the first '-': "arrays-easy" gives
    // "Easy", "arrays-medium" gives "Medium", and anything else, such as "search-later", gives
    // "Later".
    const auto topics = [](const QStringList& ids) {
        QJsonArray list;
        for (const QString& id : ids)
            list.append(QJsonObject{{"id", id}, {"name", id.section('-', 1) == "easy" ? "Easy" : id.section('-', 1) == "medium" ? "Medium" : "Later"}});
        return list;
    };
    // Only arrays-easy, arrays-medium and search-easy get questions below. That leaves
    // search-later waiting and all of Graphs without questions.
    const QJsonArray groups{
        QJsonObject{{"id", "arrays"}, {"name", "Arrays"}, {"topics", topics({"arrays-easy", "arrays-medium"})}},
        QJsonObject{{"id", "search"}, {"name", "Searching"}, {"topics", topics({"search-easy", "search-later"})}},
        QJsonObject{{"id", "graphs"}, {"name", "Graphs"}, {"topics", topics({"graphs-easy", "graphs-medium"})}}};
    const auto lesson = [](const QString& id, int number, const QString& map, const QString& section, const QString& label) {
        // The title capitalises the id's first letter, so "pairs" becomes "Pairs". The lesson
        // number is reused as its number within the section.
        return QJsonObject{{"id", id}, {"number", number}, {"mapNumber", map}, {"title", id.at(0).toUpper() + id.mid(1)},
                           {"section", section}, {"sectionNumber", number}, {"sectionLabel", label}};
    };
    // Basics holds sums and pairs, Searching holds halves, and Graphs holds walks, which gets no
    // question.
    const QJsonArray course{lesson("sums", 1, "1.1", "basics", "Basics"), lesson("pairs", 2, "1.2", "basics", "Basics"),
                            lesson("halves", 3, "2.1", "searching", "Searching"), lesson("walks", 4, "3.1", "graphs", "Graphs")};
    const auto question = [](const QString& id, const QString& topic, const QString& lesson, int number) {
        return QJsonObject{{"id", id},
                           {"info", QJsonObject{{"lesson", number}, {"lessonId", lesson}, {"lessonTitle", lesson},
                                                {"title", "The " + id}, {"prompt", "Write it."}, {"topic", topic},
                                                {"difficulty", topic.endsWith("easy") ? "easy" : "medium"}}},
                           {"starter", "// " + id + "\n"},
                           {"answer", "// answer\n"}};
    };
    // There is one question per lesson for sums, pairs and halves. Only pair-sum gets an entry in
    // leetcodeOf.
    const QJsonArray questions{question("sum-all", "arrays-easy", "sums", 1), question("pair-sum", "arrays-medium", "pairs", 2),
                               question("bisect", "search-easy", "halves", 3)};
    return QJsonDocument(QJsonObject{{"groups", groups}, {"course", course}, {"questions", questions},
                                     {"leetcode", QJsonArray{}}, {"tracks", QJsonArray{}},
                                     {"leetcodeOf", QJsonObject{{"pair-sum", QJsonObject{{"number", 167}, {"level", "Medium"}}}}}})
        .toJson(QJsonDocument::Compact);
}

// A sidebar over a real engine on the small bank above, every group unfolded.
class SidebarTest : public SidebarFixture
{
protected:
    // A fresh learner each time, whatever an earlier case of the test saved.
    Sidebar& open(const QByteArray& bank = sidebarBank())
    {
        start(bank);
        // Kept::fresh is taken from the bank and then its folded set is cleared, so every group
        // starts open. setKept then replaces whatever an earlier case saved.
        Kept kept = Kept::fresh(practice->bank());
        kept.folded.clear();
        practice->setKept(kept);
        return show();
    }
};

TEST_F(SidebarTest, GroupHeadsShowTheirChecksSharesAndWaitingLevels)
{
    open();
    // With arrays-medium off, Arrays is only partly checked. Searching's one live level stays on.
    // Graphs has no live level, so its check is off and takes no clicks.
    practice->toggleTopic(QStringLiteral("arrays-medium"));
    const struct {
        QString group;
        CheckMark::State state;
        bool live;
        QString tooltip;
        std::optional<QString> waiting; // the waiting button's words, or none when shown whole
        QStringList names;
    } cases[] = {
        {"arrays", CheckMark::State::some, true, "Arrays: 0 of 2 right. Show its questions.", {}, {}},
        {"search", CheckMark::State::on, true, "Searching: 0 of 1 right. Show its questions.",
         "1 more level, no questions yet +", {"Later"}},
        {"graphs", CheckMark::State::off, false, "Graphs: no questions yet", std::nullopt, {"Easy", "Medium"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        // groupRows builds one group's block without the view: the head row first, then the body
        // rows.
        const ListBlock block = groupRows(*practice, *practice->bank().group(c.group));
        const auto head = as<CategoryRow>(block.head.at(0));
        EXPECT_EQ(head->state, c.state);
        EXPECT_EQ(head->live, c.live);
        EXPECT_EQ(head->tooltip(), c.tooltip);
        // The zone at index 1 of a head row is its check.
        EXPECT_EQ(head->zones(QRectF(0, 0, 400, 40), SpringSet()).at(1).enabled, c.live)
            << "the check takes clicks only with live levels";
        // A waiting row, when there is one, is the last row of the body.
        const auto waiting = block.body.isEmpty() ? nullptr : as<WaitingRow>(block.body.last());
        EXPECT_EQ(bool(waiting), !c.names.isEmpty());
        if (!waiting)
            continue;
        EXPECT_EQ(waiting->names, c.names);
        // showAll is set exactly when no button is expected, as for Graphs, whose waiting names
        // show outright instead of behind a "+" button.
        EXPECT_EQ(waiting->showAll, !c.waiting);
        if (c.waiting) {
            EXPECT_EQ(waiting->buttonText(false), *c.waiting);
        }
    }
}

TEST_F(SidebarTest, SectionHeadsAndLessonsByTheCourse)
{
    open();
    // By lessons, turning pairs off leaves Basics partly checked. pairs is the body's second row,
    // after sums.
    practice->choose(Choosing::lessons);
    practice->toggleLesson(QStringLiteral("pairs"));
    const ListBlock basics = sectionRows(*practice, *practice->bank().section(QStringLiteral("basics")));
    const auto head = as<CategoryRow>(basics.head.at(0));
    EXPECT_EQ(head->state, CheckMark::State::some);
    EXPECT_EQ(head->foldName(), "Hide the lessons of Basics");
    const auto pairs = as<TopicRow>(basics.body.at(1));
    EXPECT_FALSE(pairs->checked);
    EXPECT_EQ(pairs->checkName(), "Ask questions from lesson 1.2, Pairs");
    EXPECT_EQ(pairs->tooltip(), "Lesson 1.2, Pairs: 0 of 1 right. Show its questions.");

    // The Graphs section's only lesson, walks, has no question, so its body starts with a waiting
    // row that already shows "3.1 Walks".
    const ListBlock graphs = sectionRows(*practice, *practice->bank().section(QStringLiteral("graphs")));
    const auto waiting = as<WaitingRow>(graphs.body.at(0));
    EXPECT_TRUE(waiting->showAll);
    EXPECT_EQ(waiting->names, QStringList{"3.1 Walks"});
}

TEST_F(SidebarTest, FootCountsTheQuestionsInPlayOrTheMatches)
{
    // Each case reopens a fresh sidebar. Turning Arrays off leaves only bisect in play. A filter
    // hides the all and none buttons and counts matches instead. A filter of only spaces and
    // commas counts as no filter.
    const struct {
        const char* name;
        std::function<void(Practice&)> step;
        QString text;
        bool buttons;
    } cases[] = {
        {"fresh", [](Practice&) {}, "All 3 questions in play", true},
        {"a group off", [](Practice& p) { p.toggleGroup("arrays"); }, "1 of 3 questions in play", true},
        {"a filter", [](Practice& p) { p.setFilter("sum"); }, "2 of the 3 problems match the filter.", false},
        {"spaces and commas", [](Practice& p) { p.setFilter(" , ,  "); }, "All 3 questions in play", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.step(*practice);
        SidebarFoot& foot = *sidebar->foot();
        EXPECT_EQ(foot.text(), c.text);
        EXPECT_EQ(foot.findChild<QWidget*>("all")->isVisible(), c.buttons);
        EXPECT_EQ(foot.findChild<QWidget*>("none")->isVisible(), c.buttons);
    }
}

TEST_F(SidebarTest, AFilterOfSpacesAndCommasLeavesTheLists)
{
    open();
    // The list keeps the same rows as with no filter, and no found rows appear.
    const qsizetype rows = list().placed().size();
    practice->setFilter(QStringLiteral(" ,, "));
    EXPECT_EQ(list().placed().size(), rows);
    EXPECT_TRUE(shown<FoundRow>().isEmpty());
}

TEST_F(SidebarTest, AnEmptyBankSaysTheQuestionsAreOnTheirWay)
{
    // An empty bank gives one message row and a count of 0, while the all button and the filter
    // field stay visible.
    start(bankJson({}));
    show();
    ASSERT_EQ(list().placed().size(), 1);
    const auto message = as<MessageRow>(list().placed().first().row);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "The questions are on their way from 127.0.0.1. They come once, and are kept on this Mac.");
    EXPECT_EQ(sidebar->foot()->text(), "All 0 questions in play");
    EXPECT_TRUE(sidebar->foot()->findChild<QWidget*>("all")->isVisible());
    EXPECT_TRUE(sidebar->foot()->field()->isVisible());
}

TEST_F(SidebarTest, OverallSaysEveryQuestionRightAndShowsTheStarAtOneHundred)
{
    // 0 of 0 reads as counts, not as every question right. 199 of 200 shows no star. Only 3 of 3
    // shows the star.
    const struct {
        Share share;
        QString caption;
        bool star;
    } cases[] = {
        {{0, 0}, "Overall · 0 of 0 right", false},
        {{199, 200}, "Overall · 199 of 200 right", false},
        {{3, 3}, "Overall · every question right", true},
    };
    for (const auto& c : cases) {
        Overall overall;
        overall.setShare(c.share);
        EXPECT_EQ(overall.findChild<SmallCaps*>("caption")->text(), c.caption);
        // The star is polled for up to 3 s rather than read once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return overall.starShown() == (c.star ? 1 : 0); }, 3000));
    }
}

TEST_F(SidebarTest, EachControlCallsItsOperation)
{
    using Kind = SheetSubject::Kind;
    // Each case reopens a fresh sidebar, switches to lessons when asked, clicks a control by its
    // accessible name and checks Practice. A group's check turns off all its levels, while a
    // level's check turns off only that level. A section's check turns off both its lessons, and a
    // row's own name opens its sheet.
    const struct {
        const char* control;
        bool byLesson;
        std::function<bool(const Practice&)> done;
    } cases[] = {
        {"Hide the levels of Arrays", false, [](const Practice& p) { return p.kept().folded.contains("arrays"); }},
        {"Ask questions from Arrays", false, [](const Practice& p) { return !p.kept().checked.contains("arrays-easy"); }},
        {"Ask the Medium questions of Arrays", false,
         [](const Practice& p) { return !p.kept().checked.contains("arrays-medium") && p.kept().checked.contains("arrays-easy"); }},
        {"Arrays", false, [](const Practice& p) { return p.sheet() == SheetSubject{Kind::group, "arrays", {}}; }},
        {"Medium", false, [](const Practice& p) { return p.sheet() == SheetSubject{Kind::topic, "arrays-medium", {}}; }},
        {"Hide the lessons of Basics", true,
         [](const Practice& p) { return p.kept().foldedSections.value_or(QSet<QString>()).contains("basics"); }},
        {"Ask questions from Basics", true,
         [](const Practice& p) { return p.kept().offLessons == QSet<QString>{"sums", "pairs"}; }},
        {"Ask questions from lesson 2.1, Halves", true,
         [](const Practice& p) { return p.kept().offLessons == QSet<QString>{"halves"}; }},
        {"Basics", true, [](const Practice& p) { return p.sheet() == SheetSubject{Kind::section, "basics", {}}; }},
        {"1.2 Pairs", true, [](const Practice& p) { return p.sheet() == SheetSubject{Kind::lesson, "pairs", {}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        open();
        if (c.byLesson)
            practice->choose(Choosing::lessons);
        click(c.control);
        EXPECT_TRUE(c.done(*practice));
    }
}

TEST_F(SidebarTest, TabsButtonsAndFoundRowsCallTheirOperations)
{
    open();
    // Choosing the leetCode tab sets byLeetCode and marks the tab chosen. byLevel then goes back
    // to topics and clears byLeetCode.
    QTest::mouseClick(sidebar->findChild<ChooseTab*>("byLesson"), Qt::LeftButton);
    EXPECT_EQ(practice->kept().choosing, Choosing::lessons);
    QTest::mouseClick(sidebar->findChild<ChooseTab*>("leetCode"), Qt::LeftButton);
    EXPECT_TRUE(practice->kept().byLeetCode.value_or(false));
    EXPECT_TRUE(sidebar->findChild<ChooseTab*>("leetCode")->chosen());
    QTest::mouseClick(sidebar->findChild<ChooseTab*>("byLevel"), Qt::LeftButton);
    EXPECT_EQ(practice->choosing(), Choosing::topics);
    EXPECT_FALSE(practice->kept().byLeetCode.value_or(false));

    // none empties the checked set. all puts every one of the three questions back in the pool.
    QTest::mouseClick(sidebar->foot()->findChild<QAbstractButton*>("none"), Qt::LeftButton);
    EXPECT_TRUE(practice->kept().checked.isEmpty());
    QTest::mouseClick(sidebar->foot()->findChild<QAbstractButton*>("all"), Qt::LeftButton);
    EXPECT_EQ(practice->pool().size(), 3);

    // With the filter on "bisect", its found row is clicked by title and that question goes on
    // screen.
    practice->setFilter(QStringLiteral("bisect"));
    click(QStringLiteral("The bisect"));
    EXPECT_EQ(onScreen(), "bisect");
}

TEST_F(SidebarTest, FoundRowsShowTheirLeetCodeLineOrTheirLevel)
{
    open();
    const struct {
        const char* id;
        bool byLesson;
        QString tag;
        QString level;
        qreal boxTop;
    } cases[] = {
        {"pair-sum", false, "LeetCode 167 · Medium", "", 24},
        {"pair-sum", true, "LeetCode 167 · Medium", "", 24},
        {"sum-all", false, "", "", 8},
        {"sum-all", true, "", "Easy", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.byLesson ? " by lesson" : " by level"));
        // filteredRows gives a top block and then one block for the part holding the question,
        // with the found row last in its head.
        const QList<ListBlock> blocks = filteredRows(*practice, {*practice->bank().question(c.id)}, c.byLesson);
        ASSERT_EQ(blocks.size(), 2); // "filtered-top", then the one part
        EXPECT_EQ(blocks[0].head.at(0)->identity(), "filtered-top");
        const auto row = as<FoundRow>(blocks[1].head.last());
        EXPECT_EQ(row->tagLine(), c.tag);
        EXPECT_EQ(row->level, c.level);
        // pair-sum shows its tag line and no level either way, with its box at 24. sum-all has no
        // tag, so its box rises to 8, and it shows its level only by lesson.
        EXPECT_EQ(row->boxTop(), c.boxTop);
    }
}

TEST_F(SidebarTest, AFilterThatFindsNothingSaysWhatItFinds)
{
    open();
    // "zebra" matches nothing, so one message row appears and the foot counts 0 of the 3.
    practice->setFilter(QStringLiteral("zebra"));
    const QList<std::shared_ptr<const MessageRow>> messages = shown<MessageRow>();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0]->text.startsWith("No problem matches the filter."));
    EXPECT_EQ(sidebar->foot()->text(), "0 of the 3 problems match the filter.");
}

TEST_F(SidebarTest, TheWaitingListOpensAndClosesInPlace)
{
    open();
    const qreal closed = list().contentHeight();
    // The button ends in "+" while closed and in U+2212 while open. Opening must add more than 10
    // to the height, and closing must return it exactly.
    click(QStringLiteral("1 more level, no questions yet +"));
    ASSERT_TRUE(control(QStringLiteral("1 more level, no questions yet \u2212")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list().contentHeight() > closed + 10; }, 2000)) << "the names show";
    click(QStringLiteral("1 more level, no questions yet \u2212"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list().contentHeight() == closed; }, 2000));
}

TEST_F(SidebarTest, EscapeClearsTheFilterAndASecondLeavesTheField)
{
    open();
    // The window must be active for the key clicks to reach the field.
    sidebar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sidebar.get()));
    practice->focusFilter();
    FilterField& field = *sidebar->foot()->field();
    ASSERT_TRUE(field.typing());
    QTest::keyClicks(field.findChild<QLineEdit*>("text"), "sum");
    EXPECT_EQ(practice->filter(), "sum");
    // The first Escape clears the filter but keeps typing. The second Escape leaves the field.
    QTest::keyClick(field.findChild<QLineEdit*>("text"), Qt::Key_Escape);
    EXPECT_EQ(practice->filter(), "");
    EXPECT_TRUE(field.typing());
    QTest::keyClick(field.findChild<QLineEdit*>("text"), Qt::Key_Escape);
    EXPECT_FALSE(field.typing());
}

TEST_F(SidebarTest, AFoldSurvivesARestart)
{
    open();
    click(QStringLiteral("Hide the levels of Arrays"));
    // The new Practice on the same bank does not go through open's reset, so it must read the
    // saved fold back. show replaces the sidebar to match.
    practice.reset();
    practice = std::make_unique<Practice>(environment(sidebarBank()));
    show();
    EXPECT_TRUE(control(QStringLiteral("Show the levels of Arrays")));
    const auto levels = shown<TopicRow>();
    EXPECT_TRUE(std::none_of(levels.cbegin(), levels.cend(), [](const auto& row) { return row->owner == "Arrays"; }));
}

TEST_F(SidebarTest, ChangingTheFilterScrollsToTheFoundQuestions)
{
    open();
    // A shorter sidebar makes the list scroll. Every title starts with "The", so "the" finds all
    // three questions.
    sidebar->resize(Sidebar::width, 420);
    practice->setFilter(QStringLiteral("the"));
    list().verticalScrollBar()->setValue(list().verticalScrollBar()->maximum());
    practice->setFilter(QStringLiteral("the "));
    // After scrolling to the bottom, changing the filter moves the list back to topInset, or to
    // the maximum if that is smaller.
    EXPECT_EQ(list().verticalScrollBar()->value(), std::min(SidebarList::topInset, list().verticalScrollBar()->maximum()));
}

TEST_F(SidebarTest, AssistiveToolsSeeTheControlsOfTheRowsInSightAndCanPressThem)
{
    open();
    // The list's accessible children are its controls in sight. Pressing the check through the
    // action interface must act like a click.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(view);
    QAccessibleInterface* check = nullptr;
    QStringList names;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        names.append(child->text(QAccessible::Name));
        if (child->text(QAccessible::Name) == "Ask questions from Arrays")
            check = child;
    }
    EXPECT_TRUE(names.contains("Hide the levels of Arrays"));
    EXPECT_TRUE(names.contains("Ask the Easy questions of Arrays"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->role(), QAccessible::Button);
    check->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(practice->kept().checked.contains("arrays-easy"));
}

} // namespace
