/*
 * Exercises the sidebar's LeetCode list against a small bank of seven problems. It reads the rows
 * the list places (section heads, Easy rows, Medium rows and message rows) and checks their texts,
 * clickable zones, painted colours, folding, filtering, scrolling, the foot under the list and
 * what assistive tools see. Each case begins with `open`, which rebuilds the practice from a bank,
 * gives it a fresh kept state and picks the LeetCode list before the sidebar is shown. Calls on
 * the practice such as setFilter, open and solve change what the list shows, so `problem` and
 * `head` look rows up among those shown at the moment they are called. Pixel checks paint one row
 * at a time through `painted`, at four pixels to the point.
 */
#include "ui/kit/filter-field.h"
#include "ui/kit/glow.h"
#include "ui/kit/spring-set.h"
#include "ui/sidebar/sidebar_fixture.h"
#include "ui/sidebar/sidebar-foot.h"
#include "ui/sidebar/text-rows.h"
#include "ui/tracks/easy-row.h"
#include "ui/tracks/leetcode-foot.h"
#include "ui/tracks/leetcode-list.h"
#include "ui/tracks/leetcode-section-head.h"
#include "ui/tracks/medium-row.h"

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

// Seven problems in two sections. "arrays": an Easy with its question (e1), an Easy whose
// question the bank lacks, a Medium with a track of two steps (s1, s2), a Medium with a question
// and no track, and a Medium with no question whose track has an empty climb. "later": an Easy
// and a Medium, neither with a question. `extraTrack` adds a track whose number is not one of the 75.
QByteArray leetCodeBank(bool extraTrack = false)
{
    // The bank's questions are e1, s1, s2, m1 and m2. Problem 2 names "gone", which is none of
    // them, so its Easy row has a question id the bank can't supply.
    const QList<Q> questions{{"e1", "t-easy", "l1"}, {"s1", "t-easy", "l1"}, {"s2", "t-easy", "l1"},
                             {"m1", "t-medium", "l2", 2}, {"m2", "t-medium", "l2", 2}};
    // Builds a track object. With steps, it holds one lesson of kind "last" carrying them. With no
    // steps, its lessons stay empty, which is how problem 5 gets a climb of zero steps whose count
    // reads "0 of 0".
    const auto track = [](int number, const QString& top, const QStringList& steps) {
        QJsonArray lessons;
        if (!steps.isEmpty())
            lessons.append(QJsonObject{{"id", "t" + QString::number(number)}, {"kind", "last"}, {"name", "Steps"},
                                       {"why", "They lead up."}, {"standsOn", QJsonArray{}},
                                       {"steps", QJsonArray::fromStringList(steps)}});
        return QJsonObject{{"number", number}, {"question", top}, {"title", top}, {"says", "Climb."}, {"lessons", lessons}};
    };
    // Leaves the "question" key out entirely when none is given, so problems 5, 6 and 7 carry no
    // question at all, unlike problem 2, whose question is merely unknown.
    const auto problem = [](int number, const QString& title, const QString& level, const QString& question = {}) {
        QJsonObject made{{"number", number}, {"title", title}, {"level", level}};
        if (!question.isEmpty())
            made.insert("question", question);
        return made;
    };
    const QJsonArray leetcode{
        QJsonObject{{"section", "arrays"},
                    {"problems", QJsonArray{problem(1, "One", "Easy", "e1"), problem(2, "Two", "Easy", "gone"),
                                            problem(3, "Three", "Medium", "m1"), problem(4, "Four", "Medium", "m2"),
                                            problem(5, "Five", "Medium")}}},
        QJsonObject{{"section", "later"}, {"problems", QJsonArray{problem(6, "Six", "Easy"), problem(7, "Seven", "Medium")}}}};
    // Problem 3's track tops at m1 with two steps, giving its progress {0, 2}, and problem 5's
    // track has no steps. Problem 4 has a question but no track, so 2 of the 4 Mediums (3 and 5)
    // count as having a track.
    QJsonArray tracks{track(3, "m1", {"s1", "s2"}), track(5, "s2", {})};
    // Number 99 is not among the seven problems, so this track must not raise the foot's count of
    // Mediums with a track.
    if (extraTrack)
        tracks.append(track(99, "m2", {"s1"}));
    return bankJson(questions, tracks, leetcode);
}

// Adds helpers on top of SidebarFixture for reaching the LeetCode list's rows and for putting
// questions in the learner's score.
class LeetCodeListTest : public SidebarFixture
{
public: // the cases' tables reach the helpers through the fixture

    // A fresh learner each time, whatever an earlier case of the test saved.
    Sidebar& open(const QByteArray& bank = leetCodeBank())
    {
        start(bank);
        practice->setKept(Kept::fresh(practice->bank()));
        // Switches the practice to the LeetCode list before the sidebar is shown, so the sidebar
        // comes up with that list and its own foot.
        practice->chooseLeetCode();
        return show();
    }

    // The row of a problem as the list shows it now.
    template <typename T>
    std::shared_ptr<const T> problem(qint64 number) const
    {
        // Walks only the rows of type T that the list shows now, so a row in a folded section or
        // hidden by the filter is not found. On no match it records a non-fatal failure and
        // returns null, so callers assert on the result before using it.
        for (const auto& row : shown<T>())
            if (row->number == number)
                return row;
        ADD_FAILURE() << "no row for problem " << number;
        return nullptr;
    }

    // Unlike `problem`, this returns null without recording a failure, leaving it to the caller to
    // assert whether the head should be there.
    std::shared_ptr<const LeetCodeSectionHead> head(const QString& section) const
    {
        for (const auto& row : shown<LeetCodeSectionHead>())
            if (row->section == section)
                return row;
        return nullptr;
    }

    // Puts a question in the score the way the learner does: opened, and passed on its first try.
    void solve(const QString& id)
    {
        // The round must exist before it can be settled, so the question is opened first and the
        // round it just made is the one passed a pass.
        practice->open(id);
        practice->settle(practice->round(), pass());
    }
};

// One row painted alone on the side colour, four pixels to the point so that thin lines cover
// whole pixels.
QImage painted(const ListRow& row, int hovered = -1)
{
    // Each point becomes a 4×4 block of pixels. The height is rounded up so a fractional row keeps
    // its last line: a row 30.2 points high gives qCeil(120.8) = 121 pixel lines.
    constexpr int scale = 4;
    const SpringSet motion;
    const Glow glow;
    const qreal height = row.height(Sidebar::width, motion);
    QImage image(Sidebar::width * scale, qCeil(height * scale), QImage::Format_ARGB32);
    // Filling with the side colour first lets checks compare painted pixels against Theme::side()
    // as the ground.
    image.fill(Theme::side());
    QPainter painter(&image);
    // Scaling the painter lets the row paint in points, while pixel reads multiply positions by
    // four.
    painter.scale(scale, scale);
    // `hovered` is passed straight through; -1 means no zone is hovered, as the resting cases of
    // the hover test use.
    row.paint(painter, RowLook{QRectF(0, 0, Sidebar::width, height), hovered, -1, motion, glow});
    return image;
}

TEST_F(LeetCodeListTest, ABankWithoutTheSeventyFiveSaysTheyComeWithTheNextQuestions)
{
    // A bank with one plain question and no problems or tracks leaves the list a single message
    // row, and the foot's count falls to 0 of the 0 Mediums.
    open(bankJson({{"e1", "t-easy", "l1"}}));
    ASSERT_EQ(list().placed().size(), 1);
    const auto message = as<MessageRow>(list().placed().first().row);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "The LeetCode 75 and their tracks come with the next questions from 127.0.0.1.");
    EXPECT_EQ(sidebar->leetCodeFoot()->text(),
              "The Track button of a Medium puts you on the track to that Medium. 0 of the 0 Mediums have a track so far.");
}

TEST_F(LeetCodeListTest, AFilterThatMatchesNothingSaysWhatTheFilterFinds)
{
    open();
    // No title or number of the seven contains "zebra", so the list shrinks to one message row and
    // the foot counts 0 of the 7.
    practice->setFilter(QStringLiteral("zebra"));
    ASSERT_EQ(list().placed().size(), 1);
    const auto message = as<MessageRow>(list().placed().first().row);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "No problem of the 75 matches the filter. The filter finds a number, words of a name, or a "
                             "topic: dp, binary search, trees, graphs.");
    EXPECT_EQ(sidebar->leetCodeFoot()->text(), "0 of the 7 match the filter.");
}

TEST_F(LeetCodeListTest, TheFootCountsTheMediumsWithATrackOrTheMatches)
{
    open();
    EXPECT_TRUE(sidebar->leetCodeFoot()->isVisible());
    EXPECT_FALSE(sidebar->foot()->isVisible());
    EXPECT_EQ(sidebar->leetCodeFoot()->text(),
              "The Track button of a Medium puts you on the track to that Medium. 2 of the 4 Mediums have a track so far.");
    // Only "Three", problem 3, matches, so the foot switches from the track count to the match
    // count, 1 of the 7.
    practice->setFilter(QStringLiteral("three"));
    EXPECT_EQ(sidebar->leetCodeFoot()->text(), "1 of the 7 match the filter.");
    EXPECT_EQ(sidebar->leetCodeFoot()->field()->filter(), "three");

    // Leaving the LeetCode list hides its foot and brings back the sidebar's usual one.
    practice->choose(Choosing::topics);
    EXPECT_FALSE(sidebar->leetCodeFoot()->isVisible());
    EXPECT_TRUE(sidebar->foot()->isVisible());

    // A track for a number outside the 75 is no Medium's track: the count never passes the Mediums.
    open(leetCodeBank(true));
    EXPECT_EQ(sidebar->leetCodeFoot()->text(),
              "The Track button of a Medium puts you on the track to that Medium. 2 of the 4 Mediums have a track so far.");
}

TEST_F(LeetCodeListTest, EachProblemShowsWhatItHasAndTakesClicksOnlyWithAQuestion)
{
    open();
    const struct {
        qint64 number;
        QString side; // the word of state at the row's end
        bool enabled;
        QString tooltip;
        // Set only for a Medium with a track, as {solved steps, all steps}: problem 3 reads {0,
        // 2}, and problem 5, whose climb is empty, reads {0, 0}.
        std::optional<MediumRow::Progress> progress;
    } easies[] = {
        {1, "", true, "LeetCode 1, One", {}},
        {2, "later", false, "LeetCode 2: its lessons are still to come", {}},
        {6, "later", false, "LeetCode 6: its lessons are still to come", {}},
    }, mediums[] = {
        {3, "", true, "LeetCode 3, Three", MediumRow::Progress{0, 2}},
        {4, "no track yet", true, "LeetCode 4, Four", {}},
        {5, "", false, "LeetCode 5: its lessons are still to come", MediumRow::Progress{0, 0}},
        {7, "later", false, "LeetCode 7: its lessons are still to come", {}},
    };
    for (const auto& c : easies) {
        SCOPED_TRACE(c.number);
        const auto row = problem<EasyRow>(c.number);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->status(), c.side);
        EXPECT_EQ(row->tooltip(), c.tooltip);
        EXPECT_EQ(row->identity(), "lc:" + QString::number(c.number));
        // Zone 0 is the row's main zone. It is enabled only when the bank holds the problem's
        // question, so problem 5 stays disabled despite having a track.
        EXPECT_EQ(row->zones(QRectF(0, 0, 400, 30), SpringSet()).at(0).enabled, c.enabled);
    }
    for (const auto& c : mediums) {
        SCOPED_TRACE(c.number);
        const auto row = problem<MediumRow>(c.number);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->note(), c.side);
        EXPECT_EQ(row->tooltip(), c.tooltip);
        EXPECT_EQ(row->progress, c.progress);
        // The Medium's zones are asked for over the row's own height at width 400, not a fixed 30
        // as for the Easy rows.
        const QList<Zone> zones = row->zones(QRectF(0, 0, 400, row->height(400, SpringSet())), SpringSet());
        EXPECT_EQ(zones.at(0).enabled, c.enabled);
        // With progress, the second zone is the track button; without it, the main zone stands
        // alone.
        ASSERT_EQ(zones.size(), c.progress ? 2 : 1) << "a track button only with a track";
        if (c.progress) {
            EXPECT_EQ(zones.at(1).name, "Track \u2192");
            EXPECT_EQ(zones.at(1).tooltip,
                      "Go on the track to LeetCode " + QString::number(c.number) + ": every step that makes it easy");
        }
    }
    EXPECT_EQ(problem<MediumRow>(5)->countText(), "0 of 0") << "an empty climb";
}

TEST_F(LeetCodeListTest, SectionHeadsCountTheSolvedOfThoseWithAQuestionOrSayLater)
{
    open();
    // After e1 is solved, "arrays" counts 1 of 3: only problems 1, 3 and 4 have questions the bank
    // holds (e1, m1, m2). No problem of "later" has one, so that head says "later" and dims its
    // name to ink3.
    solve(QStringLiteral("e1"));
    const struct {
        const char* filter;
        QString section;
        QString count;
        QColor name; // the colour of its name
    } cases[] = {
        {"", "arrays", "1 of 3 solved", Theme::ink()},
        {"", "later", "later", Theme::ink3()},
        {"three", "arrays", "0 of 1 solved", Theme::ink()}, // counted over the narrowed problems
        {"one", "arrays", "1 of 1 solved", Theme::ink()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // The filter changes on each pass and the head is looked up again afterwards, since the
        // counts are taken over the narrowed problems.
        practice->setFilter(QString::fromUtf8(c.filter));
        const auto row = head(c.section);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->countText(), c.count);
        EXPECT_EQ(row->identity(), "lcsec:" + c.section);
        const QImage image = painted(*row);
        // Looks for the name's colour in the band from 22 to 222 points across the painted head,
        // scaled by four, with 2 passed to paint::holds.
        EXPECT_TRUE(paint::holds(image, QRect(22 * 4, 0, 200 * 4, image.height()), c.name, 2));
    }
}

TEST_F(LeetCodeListTest, SolvingMovesTheMarksTheBarAndTheCounts)
{
    open();
    // The cases run in order on one learner without reopening, so each check sees what was solved
    // before it: m1 comes after s1.
    const struct {
        const char* solved;
        std::function<void(LeetCodeListTest&)> check;
    } cases[] = {
        {"e1", [](LeetCodeListTest& t) {
             EXPECT_TRUE(t.problem<EasyRow>(1)->solved);
             EXPECT_EQ(t.problem<EasyRow>(1)->status(), "solved");
             // The step box is ticked: filled with the accent at its corner.
             const QImage image = painted(*t.problem<EasyRow>(1));
             // One point inside the top-left corner of the box at (24, 8) points, that is, pixel
             // (100, 36).
             EXPECT_LE(paint::distance(image.pixelColor((24 + 1) * 4, (8 + 1) * 4), Theme::accent()), 2);
         }},
        {"s1", [](LeetCodeListTest& t) {
             // Solving s1, one of track 3's two steps, moves the progress to {1, 2}, while the
             // Medium itself stays unsolved.
             EXPECT_EQ(t.problem<MediumRow>(3)->progress, (MediumRow::Progress{1, 2}));
             EXPECT_EQ(t.problem<MediumRow>(3)->countText(), "1 of 2");
             EXPECT_FALSE(t.problem<MediumRow>(3)->solved);
             SpringSet motion;
             t.problem<MediumRow>(3)->aim(motion);
             // The bar springs towards the solved share of the steps: 1 of 2 gives a target of
             // 0.5.
             EXPECT_DOUBLE_EQ(motion.target("bar:lc:3"), 0.5);
         }},
        {"m1", [](LeetCodeListTest& t) {
             EXPECT_TRUE(t.problem<MediumRow>(3)->solved);
             // The diamond is filled with the key colour at its middle.
             const QImage image = painted(*t.problem<MediumRow>(3));
             // (23.5 + 6.5, 11 + 6.5) points is (30, 17.5), the diamond's middle, read at pixel
             // (120, 70).
             EXPECT_LE(paint::distance(image.pixelColor(qRound((23.5 + 6.5) * 4), qRound((11 + 6.5) * 4)), Theme::key()), 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solved);
        solve(QString::fromUtf8(c.solved));
        c.check(*this);
    }
}

TEST_F(LeetCodeListTest, AProblemWithoutAQuestionIsDimmedWithAHalfBoxOrAHollowDiamond)
{
    open();
    // Problem 2's question id is one the bank lacks.
    const QImage easy = painted(*problem<EasyRow>(2));
    // The box's top border, away from the corners, at half opacity over the side colour.
    const QColor border = paint::over(Theme::withOpacity(Theme::ink4(), 0.5), Theme::side());
    // (24 + 6, 8) points is the middle of the box's top edge. The extra pixel steps a quarter
    // point down, so the read lands inside the thin border at pixel (120, 33).
    EXPECT_LE(paint::distance(easy.pixelColor((24 + 6) * 4, 8 * 4 + 1), border), 2);
    // Takes the colour that stands out most from the side colour in the title band, 84 points in
    // and 200 across.
    EXPECT_LE(paint::distance(paint::strongest(easy, QRect(84 * 4, 0, 200 * 4, easy.height()), Theme::side()), Theme::ink4()), 2)
        << "the title in ink4";

    // Problem 7 is a Medium with no question.
    const QImage medium = painted(*problem<MediumRow>(7));
    const QPointF middle = (MediumRow::mark + QPointF(6.5, 6.5)) * 4;
    EXPECT_LE(paint::distance(medium.pixelColor(middle.toPoint()), Theme::side()), 2) << "hollow";
    // An 8×4 pixel box round the diamond's tip near x = 23.5 + 0.7 points, where the outline shows
    // in the dimmed key colour over the side colour.
    const QRect leadingTip(qRound((23.5 + 0.7) * 4) - 2, qRound(middle.y()) - 2, 8, 4);
    EXPECT_LE(paint::distance(paint::strongest(medium, leadingTip, Theme::side()), paint::over(Theme::keyDim(), Theme::side())), 2);

    const QString before = onScreen();
    // value_or turns a missing control into an empty one, so the click is still made and the case
    // fails only if the screen changes.
    click(control([](const Zone& zone) { return zone.name.startsWith("2 Two"); }).value_or(SidebarList::Control{}));
    EXPECT_EQ(onScreen(), before) << "a problem without a question takes no click";
}

TEST_F(LeetCodeListTest, HoveringLightsTheTitleOrTheTrackButtonsFrame)
{
    open();
    practice->open(QStringLiteral("s1")); // a step: no row of the 75 is the current one
    const auto three = problem<MediumRow>(3);
    const auto one = problem<EasyRow>(1);
    // The track button's rectangle comes from the zones at the sidebar's width and the row's own
    // height, the same geometry `painted` uses.
    const QRectF track = three->zones(QRectF(0, 0, Sidebar::width, three->height(Sidebar::width, SpringSet())),
                                      SpringSet()).at(MediumRow::trackButton).rect;
    // The frame's top edge, away from the label, four pixels to the point.
    const QRect frameTop(qRound(track.center().x() * 4), qRound(track.top() * 4), 1, 4);
    // Title band: from 84 points across, 200 points wide, over the first 20 points down, all
    // scaled by four.
    const QRect titles(84 * 4, 0, 200 * 4, 20 * 4);
    const struct {
        const char* name;
        std::shared_ptr<const ListRow> row;
        int hovered;
        QRect area;
        QColor strongest;
    } cases[] = {
        {"an Easy's title, resting", one, -1, titles, Theme::ink2()},
        {"an Easy's title, hovered", one, 0, titles, Theme::ink()},
        {"a Medium's title, resting", three, -1, titles, Theme::ink()},
        {"a Medium's title, hovered", three, MediumRow::mainButton, titles, Qt::white},
        {"the track button, resting", three, -1, frameTop, paint::over(Theme::ruleStrong(), Theme::side())},
        {"the track button, hovered", three, MediumRow::trackButton, frameTop, Theme::key()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = painted(*c.row, c.hovered);
        // Each case paints the row afresh with its hovered zone. The colour standing out most from
        // the side colour in the area must come within 3 of the expected one.
        EXPECT_LE(paint::distance(paint::strongest(image, c.area, Theme::side()), c.strongest), 3);
    }
}

TEST_F(LeetCodeListTest, FilterProblemsFocusesTheFieldOfTheFootInSight)
{
    open();
    sidebar->activateWindow();
    // focusFilter is checked with the sidebar's window active; the wait fails the case rather than
    // trying focus on an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sidebar.get()));
    practice->focusFilter();
    // Only the field of the foot in sight takes typing; the usual foot's field, hidden under the
    // LeetCode list, stays idle.
    EXPECT_TRUE(sidebar->leetCodeFoot()->field()->typing());
    EXPECT_FALSE(sidebar->foot()->field()->typing());
}

TEST_F(LeetCodeListTest, TheRowOnScreenIsFilledAndItsMarkStandsOnTheSameGround)
{
    open();
    const struct {
        QString id;
        std::function<std::shared_ptr<const ListRow>(LeetCodeListTest&)> row;
        QPointF inMark; // a point inside the mark's ground
    } cases[] = {
        {"e1", [](LeetCodeListTest& t) { return t.problem<EasyRow>(1); }, EasyRow::box + QPointF(6, 6)},
        {"m2", [](LeetCodeListTest& t) { return t.problem<MediumRow>(4); }, MediumRow::mark + QPointF(6.5, 6.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // Opening the question makes its row the one on screen, so the row is read again only
        // after opening.
        practice->open(c.id);
        const QImage image = painted(*c.row(*this));
        // Pixel (4, 4) is one point in from the row's top-left corner.
        EXPECT_EQ(image.pixelColor(4, 4), Theme::rowOn()) << "the row's ground";
        EXPECT_EQ(image.pixelColor((c.inMark * 4).toPoint()), Theme::rowOn()) << "the mark's ground";
        EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() - 4), Theme::rowOn()) << "across the full width";
    }
    // Once m2 is opened, problem 1 is no longer marked current: only the last opened question's
    // row is.
    EXPECT_FALSE(problem<EasyRow>(1)->current);
}

TEST_F(LeetCodeListTest, EachControlCallsItsOperation)
{
    const struct {
        const char* name;
        std::function<std::optional<SidebarList::Control>(LeetCodeListTest&)> control;
        std::function<bool(const Practice&)> done;
    } cases[] = {
        {"the head folds", [](LeetCodeListTest& t) { return t.control(QStringLiteral("Hide the problems of arrays")); },
         [](const Practice& p) { return p.kept().foldedLeetCode == QSet<QString>{"arrays"}; }},
        {"an Easy opens", [](LeetCodeListTest& t) { return t.control(QStringLiteral("1 One")); },
         [](const Practice& p) { return p.round() && p.round()->question().id == "e1"; }},
        {"a Medium opens", [](LeetCodeListTest& t) { return t.control(QStringLiteral("4 Four, no track yet")); },
         [](const Practice& p) { return p.round() && p.round()->question().id == "m2"; }},
        {"Track goes on the track, at its top",
         [](LeetCodeListTest& t) {
             // The Track button is found by the press it sends, going on track 3, rather than by
             // its label, which every Medium with a track shares.
             return t.control([](const Zone& zone) { return zone.press == RowPress{RowPress::Control::goOnTrack, "3"}; });
         },
         [](const Practice& p) { return p.kept().track == 3 && p.round() && p.round()->question().id == "m1"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the list so that a fold or track from an earlier case doesn't carry
        // over. It then opens s1, so the round's question differs from what each done-check
        // expects after the click.
        open();
        practice->open(QStringLiteral("s1"));
        click(c.control(*this));
        EXPECT_TRUE(c.done(*practice));
    }
}

TEST_F(LeetCodeListTest, WhileTheFilterHasWordsEverySectionShowsOpenAndAClickStillFolds)
{
    open();
    click(control(QStringLiteral("Hide the problems of arrays")));
    EXPECT_TRUE(head("arrays")->folded);
    // The fold animates, so the case waits up to three seconds for the arrays Easy rows to go,
    // leaving problem 6 alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown<EasyRow>().size() == 1; }, 3000)) << "only the later section's Easy";

    // While the filter has words, the arrays head shows open although the kept fold is still set.
    practice->setFilter(QStringLiteral("o"));
    EXPECT_FALSE(head("arrays")->folded);
    // The first click set the fold; this one clears it in the kept state, though the head already
    // looked open.
    click(control(QStringLiteral("Hide the problems of arrays")));
    EXPECT_FALSE(practice->kept().foldedLeetCode.value_or(QSet<QString>()).contains("arrays"));
    EXPECT_FALSE(head("arrays")->folded) << "still open while filtering";
    // Folding again while filtering only changes the kept state, and the fold shows once the
    // filter is cleared.
    click(control(QStringLiteral("Hide the problems of arrays")));
    practice->setFilter(QString());
    EXPECT_TRUE(head("arrays")->folded) << "the fold shows once the filter is cleared";
}

TEST_F(LeetCodeListTest, AFoldSurvivesARestartThroughTheKeptFile)
{
    open();
    click(control(QStringLiteral("Hide the problems of arrays")));
    // The fold is already in the kept file once the click is handled, with no explicit save here.
    const std::optional<Kept> saved = Kept::read(practice->file());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->foldedLeetCode, QSet<QString>{"arrays"});

    // The sidebar goes first, since it was built on the practice that is about to be replaced.
    sidebar.reset();
    // A new practice over the same bank reads the kept file again, as a restart would.
    practice = std::make_unique<Practice>(environment(leetCodeBank()));
    show();
    ASSERT_TRUE(head("arrays"));
    EXPECT_TRUE(head("arrays")->folded);
    EXPECT_TRUE(control(QStringLiteral("Show the problems of arrays")));
    // With arrays folded, the only Medium row left is problem 7's in the later section.
    EXPECT_EQ(shown<MediumRow>().size(), 1) << "only the later section's Medium";
}

TEST_F(LeetCodeListTest, TheFilterScrollsToTheFirstMatchingSection)
{
    open();
    // A short sidebar gives the list room to scroll, so the scroll position checked below means
    // something.
    sidebar->resize(Sidebar::width, 420);
    QCoreApplication::processEvents();
    // "seven" matches only problem 7, leaving just the later section's head.
    practice->setFilter(QStringLiteral("seven"));
    ASSERT_EQ(shown<LeetCodeSectionHead>().size(), 1);
    // The list scrolls to that section's top at SidebarList::topInset, clamped to what the scroll
    // bar allows.
    EXPECT_EQ(list().verticalScrollBar()->value(),
              std::min(SidebarList::topInset, list().verticalScrollBar()->maximum()));
    const auto placed = std::find_if(list().placed().cbegin(), list().placed().cend(),
                                     [](const SidebarList::Placed& p) { return p.row->identity() == "lc:7"; });
    EXPECT_NE(placed, list().placed().cend()) << "the problem rows carry their identities";
}

TEST_F(LeetCodeListTest, AssistiveToolsSeeTheRowsAndAProblemWithoutAQuestionSaysWhy)
{
    open();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(view);
    QHash<QString, QAccessibleInterface*> byName;
    // Children are keyed by accessible name; a later child with the same name replaces an earlier
    // one.
    for (int i = 0; i < view->childCount(); ++i)
        byName.insert(view->child(i)->text(QAccessible::Name), view->child(i));
    for (const char* name : {"Hide the problems of arrays", "1 One", "3 Three", "Track \u2192", "2 Two, later"})
        EXPECT_TRUE(byName.contains(QString::fromUtf8(name))) << name;
    ASSERT_TRUE(byName.contains("2 Two, later"));
    // Problem 2's row is disabled for assistive tools too, and its description carries the
    // tooltip's reason.
    EXPECT_TRUE(byName["2 Two, later"]->state().disabled);
    EXPECT_EQ(byName["2 Two, later"]->text(QAccessible::Description), "LeetCode 2: its lessons are still to come");

    // The pointer resting on it shows the tooltip, though the row takes no click.
    const std::optional<SidebarList::Control> two = control(QStringLiteral("2 Two, later"));
    ASSERT_TRUE(two);
    const QPoint at = two->zone.rect.center().toPoint();
    // A tooltip help event at the zone's centre, with its global position mapped from the
    // viewport, is what a resting pointer would send there.
    QHelpEvent help(QEvent::ToolTip, at, list().viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list().viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "LeetCode 2: its lessons are still to come");
}

} // namespace
