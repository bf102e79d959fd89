/*
 * Exercises the track view the sidebar shows while the learner is on a track. It covers the list
 * of lesson heads and step rows, the lanes whose marks must sit on those rows, and the head,
 * title, next line and index bars above it. It also covers the rules for scrolling a requested
 * step or lesson into sight. `onTrack` builds a practice from a three-lesson bank, sets which
 * steps are done and puts the learner on track 900, and only then builds and shows the sidebar, so
 * each call replaces the previous sidebar. Folds and scrolls move on springs, so cases call
 * `settle` before reading positions.
 */
#include "engine/engine_support.h"
#include "ui/find.h"
#include "ui/kit/cross-fade.h"
#include "ui/kit/framed-button-style.h"
#include "ui/kit/spring.h"
#include "ui/paint.h"
#include "ui/sidebar/sidebar.h"
#include "ui/tracks/index-bar.h"
#include "ui/tracks/index-bars.h"
#include "ui/tracks/lesson-head.h"
#include "ui/tracks/lesson-why.h"
#include "ui/tracks/next-line.h"
#include "ui/tracks/step-row.h"
#include "ui/tracks/track-head.h"
#include "ui/tracks/track-list.h"
#include "ui/tracks/track-title.h"
#include "ui/tracks/track-view.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTest>

namespace {

// Track 900 climbs through three lessons: "low" (1.1, two steps) under "mid" (2.1, ten steps,
// two of them nested under track 901, whose top is m4) under the last steps, which also stand on
// "low" (a side lane). Track 901 is a small track of its own; m1 and l1 stand for problems of the
// 75 and carry a LeetCode line.
QByteArray trackBank()
{
    QJsonArray questions;
    // Appends one question to the shared array. Each sits in lesson 1 of "course" under topic
    // "all-easy", matching the single group and course built below.
    const auto question = [&questions](const QString& id, const QString& title) {
        questions.append(QJsonObject{{"id", id},
                                     {"info", QJsonObject{{"lesson", 1}, {"lessonId", "course"}, {"lessonTitle", "Course"},
                                                          {"title", title}, {"prompt", "Write it."}, {"topic", "all-easy"},
                                                          {"difficulty", "easy"}}},
                                     {"starter", "// " + id + "\n"},
                                     {"answer", "// answer\n"}});
    };
    QJsonArray mid;
    // Ten steps, m1 to m10 in order, form the "mid" lesson; listed lowest first, m10 is its
    // highest step.
    for (int i = 1; i <= 10; ++i) {
        const QString id = QString("m%1").arg(i);
        mid.append(id);
        question(id, QString("Middle step %1").arg(i));
    }
    for (const QString& id : {"l1", "l2", "t1", "t2"})
        question(id, QString("Step %1").arg(id));
    question("top900", "The far Medium");
    // The "number" key is left out when empty, as for the last steps, whose head then reads "The
    // last steps" with no number.
    const auto lesson = [](const QString& id, const QString& kind, const QString& number, const QJsonArray& steps,
                           const QJsonArray& standsOn) {
        QJsonObject object{{"id", id}, {"kind", kind}, {"name", "Lesson " + id}, {"why", "Why *" + id + "* comes here."},
                           {"standsOn", standsOn}, {"steps", steps}};
        if (!number.isEmpty())
            object.insert("number", number);
        return object;
    };
    // Lessons are listed highest first: last, mid, low. The nested map puts m3 and m4 under track
    // 901, and the words text links to track 901.
    const QJsonObject far{{"number", 900}, {"question", "top900"}, {"title", "The Far Medium"}, {"says", "Climb *it*, or first [the near one](tavolin-track://901)."},
                          {"lessons", QJsonArray{lesson("last", "last", "", {"t1", "t2"}, {"mid", "low"}),
                                                 lesson("mid", "lesson", "2.1", mid, {"low"}),
                                                 lesson("low", "lesson", "1.1", {"l1", "l2"}, {})}},
                          {"nested", QJsonObject{{"m3", 901}, {"m4", 901}}}};
    // Track 901 tops at m4 and climbs through m3 alone, so m4 is both a step of 900's mid lesson
    // and the top of a nested Medium.
    const QJsonObject near{{"number", 901}, {"question", "m4"}, {"title", "The Near Medium"}, {"says", "Near."},
                           {"lessons", QJsonArray{lesson("near", "last", "", {"m3"}, {})}}};
    const QJsonArray groups{QJsonObject{{"id", "all"}, {"name", "All"},
                                        {"topics", QJsonArray{QJsonObject{{"id", "all-easy"}, {"name", "Easy"}}}}}};
    const QJsonArray course{QJsonObject{{"id", "course"}, {"number", 1}, {"mapNumber", "1.1"}, {"title", "Course"},
                                        {"section", "s"}, {"sectionNumber", 1}, {"sectionLabel", "S"}}};
    // Only m1 and l1 map to LeetCode numbers, so only their step rows carry a tag line.
    const QJsonObject leetcodeOf{{"m1", QJsonObject{{"number", 605}, {"level", "Easy"}}},
                                 {"l1", QJsonObject{{"number", 724}, {"level", "Easy"}}}};
    // The leetcode list is empty here; only the tracks are exercised.
    return QJsonDocument(QJsonObject{{"groups", groups}, {"course", course}, {"questions", questions},
                                     {"leetcode", QJsonArray{}}, {"tracks", QJsonArray{far, near}}, {"leetcodeOf", leetcodeOf}})
        .toJson(QJsonDocument::Compact);
}

// A fold or a glide on a spring has settled.
void settle(double response = TrackList::foldResponse)
{
    // Waits out a spring of the given response, plus 80 ms.
    QTest::qWait(Spring::duration(response) + 80);
}

// The box round what is painted near `centre` that differs from the row's own ground (read at
// x = 10 on each line of pixels): across its line of pixels, short of the first side lane at
// x = 42, and down the column just left of the lane's own line.
QRectF inkedAround(const QImage& image, QPointF centre)
{
    // left and right, like top and bottom, start crossed, so if nothing is inked the box comes out
    // inverted, with width 15 − 40 = −25.
    const int row = int(std::floor(centre.y()));
    // A pixel counts as inked when it differs by more than 8 from the ground read at x = 10 on the
    // same line.
    const auto inked = [&](int x, int y) { return paint::distance(image.pixelColor(x, y), image.pixelColor(10, y)) > 8; };
    int left = 40, right = 14, top = row + 12, bottom = row - 12;
    // Example: a mark inked from x = 24 to 35 on the centre line gives left 24 and right 35, a box
    // from 24 to 36 whose centre is 30, the lane.
    for (int x = 14; x <= 40; ++x)
        if (inked(x, row))
            left = std::min(left, x), right = std::max(right, x);
    // Only 12 lines either side of the centre are scanned, so a taller mark is measured as at most
    // 25 lines high.
    for (int y = row - 12; y <= row + 12; ++y)
        if (inked(28, y))
            top = std::min(top, y), bottom = std::max(bottom, y);
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

class TrackViewTest : public EngineTest
{
protected:
    // Registers the fonts once for the whole suite, before any case lays out or paints text.
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // The learner on track 900 with the given steps done, its top on screen, in a sidebar.
    TrackView& onTrack(const QSet<QString>& right = {}, int height = 900)
    {
        // The sidebar is built only after the practice is on track 900, and processEvents lets it
        // lay out; assigning it replaces any sidebar from an earlier call.
        start(trackBank());
        Kept kept = Kept::fresh(practice->bank());
        // The ids in `right` are the steps counted as done.
        kept.right = right;
        practice->setKept(kept);
        practice->goOnTrack(900, false);
        sidebar = std::make_unique<Sidebar>(*practice);
        sidebar->resize(Sidebar::width, height);
        sidebar->show();
        QCoreApplication::processEvents();
        EXPECT_NE(sidebar->trackView(), nullptr);
        return *sidebar->trackView();
    }

    TrackView& view() const { return *sidebar->trackView(); }
    TrackList& list() const { return *view().list(); }

    // Where the rows put their marks: each lesson head's title line middle and each step row's
    // square, from the rows' own rectangles.
    QHash<QString, QPointF> rowMarks() const
    {
        QHash<QString, QPointF> marks;
        for (const SidebarList::Placed& placed : list().placed()) {
            // A step's square sits 24 + 6 points in and 11 + 6 down from its row's corner, or 29 +
            // 6 down when the row carries a tag line.
            if (const auto* step = dynamic_cast<const StepRow*>(placed.row.get()))
                marks.insert("step:" + step->id, placed.rect.topLeft() + QPointF(24 + 6, (step->tag ? 29 : 11) + 6));
            // A head's mark takes x = 30, the lane, and its y from the head's anchor in its placed
            // rectangle.
            if (const auto* head = dynamic_cast<const LessonHead*>(placed.row.get()))
                marks.insert("head:" + head->id, QPointF(30, head->anchor(placed.rect).at.y()));
        }
        return marks;
    }

    // Every mark the lanes draw lies on x = 30 at its row's point, and every row shown has one.
    void expectMarksOnRows() const
    {
        // A failed ASSERT in this void helper ends only the helper, not the calling case.
        const QHash<QString, QPointF> rows = rowMarks();
        const LaneLayer::Lanes& lanes = list().lanes();
        QSet<QString> drawn;
        for (const LaneLayer::Step& step : lanes.steps) {
            const QString key = "step:" + step.id;
            drawn.insert(key);
            ASSERT_TRUE(rows.contains(key)) << key.toStdString();
            EXPECT_EQ(rows[key].x(), LaneLayer::laneX) << key.toStdString();
            EXPECT_DOUBLE_EQ(step.y, rows[key].y()) << key.toStdString();
        }
        for (const LaneLayer::Head& head : lanes.heads) {
            const QString key = "head:" + head.id;
            drawn.insert(key);
            ASSERT_TRUE(rows.contains(key)) << key.toStdString();
            EXPECT_DOUBLE_EQ(head.y, rows[key].y()) << key.toStdString();
        }
        // Comparing the sets checks both ways: no drawn mark without a row, and no shown row
        // without a mark.
        EXPECT_EQ(drawn, QSet<QString>(rows.keyBegin(), rows.keyEnd()));
    }

    const SidebarList::Placed* placedRow(const QString& identity) const
    {
        for (const SidebarList::Placed& placed : list().placed())
            if (placed.row->identity() == identity)
                return &placed;
        return nullptr;
    }

    std::unique_ptr<Sidebar> sidebar;
};

TEST_F(TrackViewTest, MarksSitOnTheLaneAtTheirRowsAfterFoldsAndResizes)
{
    onTrack();
    SCOPED_TRACE("as first shown");
    expectMarksOnRows();
    // 14 = 2 steps of low + 10 of mid + 2 last steps; folding mid leaves 4.
    EXPECT_EQ(list().lanes().steps.size(), 14);

    practice->toggleFoldTrackLesson("mid");
    settle();
    {
        SCOPED_TRACE("with the middle lesson folded");
        expectMarksOnRows();
        EXPECT_EQ(list().lanes().steps.size(), 4);
    }

    practice->toggleFoldTrackLesson("mid");
    // 150 points narrower, and shorter too.
    sidebar->resize(Sidebar::width - 150, 700); // titles wrap onto more lines
    settle();
    {
        SCOPED_TRACE("unfolded again, narrower");
        expectMarksOnRows();
        EXPECT_EQ(list().lanes().steps.size(), 14);
    }
}

TEST_F(TrackViewTest, TheNestedMediumsTopIsADiamondInItsNestAndTitledInCapitals)
{
    onTrack({"m4"});
    const LaneLayer::Lanes& lanes = list().lanes();
    // Only m4, the top of track 901, is drawn as a Medium; m3 is nested too but is a plain step
    // there.
    for (const LaneLayer::Step& step : lanes.steps)
        EXPECT_EQ(step.medium, step.id == "m4") << step.id.toStdString();
    const auto* top = dynamic_cast<const StepRow*>(placedRow("step:m4")->row.get());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->medium);
    EXPECT_TRUE(top->nested);
    // A nested top takes the nested track's title, not its own question's title.
    EXPECT_EQ(top->title, "The Near Medium");
    EXPECT_FALSE(top->tag);
    const auto* tagged = dynamic_cast<const StepRow*>(placedRow("step:m1")->row.get());
    // m1's tag comes from the bank's leetcodeOf entry for it.
    EXPECT_EQ(tagged->tagLine(), "LeetCode 605 · Easy");
    EXPECT_FALSE(tagged->nested);
}

TEST_F(TrackViewTest, ClicksOnALessonFoldItThroughTheEngine)
{
    onTrack();
    // Clicks the centre of the first control whose zone has the given name, or records a failure
    // when none does.
    const auto clickOn = [this](const QString& name) {
        for (const SidebarList::Control& control : list().controls())
            if (control.zone.name == name) {
                QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, control.zone.rect.center().toPoint());
                return;
            }
        ADD_FAILURE() << "no control named " << name.toStdString();
    };
    clickOn("2.1  Lesson mid");
    EXPECT_EQ(practice->trackFolded(), QSet<QString>{"mid"});
    // The fold animates; settling lets the rows reach their new places before the next click looks
    // up a control's rectangle.
    settle();
    clickOn("2.1  Lesson mid");
    EXPECT_TRUE(practice->trackFolded().isEmpty());
    settle();
    clickOn("Why *last* comes here."); // the why is part of the head
    EXPECT_EQ(practice->trackFolded(), QSet<QString>{"last"});
}

TEST_F(TrackViewTest, AssistiveToolsSeeTheLessonHeadsAndStepsAndCanPressThem)
{
    onTrack();
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(rows);
    QHash<QString, QAccessibleInterface*> byName;
    for (int i = 0; i < rows->childCount(); ++i)
        byName.insert(rows->child(i)->text(QAccessible::Name), rows->child(i));
    ASSERT_TRUE(byName.contains("2.1  Lesson mid"));
    ASSERT_TRUE(byName.contains("Middle step 10"));
    EXPECT_EQ(byName["2.1  Lesson mid"]->text(QAccessible::Description), "Hide the steps of this lesson");
    // Pressing a step through its accessible action opens its question on screen.
    byName["Middle step 10"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(onScreen(), "m10");
    byName["2.1  Lesson mid"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(practice->trackFolded(), QSet<QString>{"mid"});
}

TEST_F(TrackViewTest, ALinkInTheTracksWordsGoesOnItsTrackKeepingTheQuestion)
{
    onTrack();
    practice->open("m4"); // the top of track 901 too
    std::optional<SidebarList::Control> link;
    for (const SidebarList::Control& control : list().controls())
        if (control.zone.name == "the near one")
            link = control;
    ASSERT_TRUE(link);
    EXPECT_EQ(link->zone.tooltip, "tavolin-track://901");
    // Clicking the link switches to track 901, while the question on screen stays m4.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, link->zone.rect.center().toPoint());
    EXPECT_EQ(practice->kept().track, 901);
    EXPECT_EQ(onScreen(), "m4");
    // Deferred deletions are delivered first, so the view checked next is the one still alive
    // after the swap.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(sidebar->trackView(), nullptr);
    EXPECT_EQ(sidebar->trackView()->number(), 901);
}

TEST_F(TrackViewTest, LessonHeadsTitleAndCountTheirSteps)
{
    // m1 and m2 in mid and both steps of low are done, giving 2 of 10 and 2 of 2.
    onTrack({"m1", "m2", "l1", "l2"});
    const struct {
        QString lesson;
        QString title;
        QString count;
        bool closed;
        QString tooltip;
    } cases[] = {
        {"last", "The last steps", "0 of 2", false, "Hide the steps of this lesson"},
        {"mid", "2.1  Lesson mid", "2 of 10", false, "Hide the steps of this lesson"},
        // Closed on coming onto the track, so folded.
        {"low", "1.1  Lesson low", "2 of 2", true, "Show the steps of this lesson"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lesson.toStdString());
        const SidebarList::Placed* placed = placedRow("lesson:" + c.lesson);
        ASSERT_NE(placed, nullptr);
        const auto* head = dynamic_cast<const LessonHead*>(placed->row.get());
        EXPECT_EQ(head->title(), c.title);
        EXPECT_EQ(head->count(), c.count);
        EXPECT_EQ(head->closed(), c.closed);
        EXPECT_EQ(head->tooltip(), c.tooltip);
    }
}

TEST_F(TrackViewTest, BringingIntoSightFollowsTheRules)
{
    // sightOf is called directly with no sidebar; the bank only supplies track 900.
    start(trackBank());
    const Bank::Track& track = *practice->bank().tracksByNumber.constFind(900);
    // A request for a step alone, with no lesson named.
    const auto step = [](const QString& id) { return Reveal{QUuid::createUuid(), id, std::nullopt}; };
    using Sight = TrackView::Sight;
    // mid holds m1 to m10, so m10 is its highest step, m3 its eighth highest and m2 its ninth. The
    // delay column is passed straight to sightOf.
    const struct {
        const char* name;
        Reveal reveal;
        QSet<QString> seen;
        int delay;
        std::optional<Sight> sight;
    } cases[] = {
        {"a lesson: its head at the top", Reveal{QUuid::createUuid(), std::nullopt, "low"}, {}, 40, Sight{"lesson:low", 0}},
        {"the highest step of a lesson shows the head", step("m10"), {}, 40, Sight{"lesson:mid", 0}},
        {"so does the eighth highest", step("m3"), {}, 40, Sight{"lesson:mid", 0}},
        {"the ninth highest goes near the upper third", step("m2"), {}, 40, Sight{"step:m2", 0.3}},
        {"a step in sight stays where it is", step("m2"), {"m2"}, 40, std::nullopt},
        {"unless the view is just appearing", step("m2"), {"m2"}, 250, Sight{"step:m2", 0.3}},
        {"or appeared a while ago", step("m10"), {"m10"}, 900, Sight{"lesson:mid", 0}},
        {"a step of no lesson goes near the upper third", step("top900"), {}, 40, Sight{"step:top900", 0.3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrackView::sightOf(c.reveal, track, c.seen, c.delay), c.sight);
    }
}

TEST_F(TrackViewTest, ARequestScrollsAfterItsDelayAndAStepInSightStaysPut)
{
    // A height of 420 leaves the list taller than the viewport, which the next assertion requires.
    onTrack({}, 420);
    QScrollBar& bar = *list().verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);

    practice->showStep("m1"); // the tenth highest of its lesson
    EXPECT_EQ(bar.value(), 0) << "not before its delay";
    // The request waits for its delay, then glides; settle(0.35) waits out a spring of response
    // 0.35.
    settle(0.35);
    const SidebarList::Placed* row = placedRow("step:m1");
    // Puts the point 30% down the row at 30% down the viewport. A row at 600 points, 30 high, in a
    // 400-point viewport gives 600 + 9 − 120 = 489, then clamped to the bar's range.
    const qreal wanted = row->rect.top() + 0.3 * row->rect.height() - 0.3 * list().viewport()->height();
    EXPECT_NEAR(bar.value(), qBound<qreal>(0, wanted, bar.maximum()), 1);
    EXPECT_TRUE(view().seen().contains("m1"));

    bar.setValue(bar.value() + 5); // still nine tenths in sight
    const int before = bar.value();
    practice->showStep("m1");
    settle(0.35);
    // A step already in sight doesn't move the view.
    EXPECT_EQ(bar.value(), before);

    // A lesson jump puts its head at the top, clamped to the bar's maximum.
    practice->jump("low");
    settle(0.35);
    EXPECT_NEAR(bar.value(), qMin<qreal>(placedRow("lesson:low")->rect.top(), bar.maximum()), 1);
}

TEST_F(TrackViewTest, AppearingBringsTheRequestIntoSightEvenWhenSeen)
{
    start(trackBank());
    practice->goOnTrack(900, false);
    // The request is made before any sidebar exists, so the view finds it already pending when it
    // appears.
    practice->open("m1");
    practice->showStep("m1");
    sidebar = std::make_unique<Sidebar>(*practice);
    sidebar->resize(Sidebar::width, 420);
    sidebar->show();
    QCoreApplication::processEvents();
    QScrollBar& bar = *list().verticalScrollBar();
    // Nothing scrolls before the first appearing delay.
    EXPECT_EQ(bar.value(), 0);

    // After the first appearing delay and a glide, the step sits at the upper-third position even
    // though the request came before the view.
    QTest::qWait(TrackView::appearDelays[0]);
    settle(0.35);
    const SidebarList::Placed* row = placedRow("step:m1");
    const int placed = qRound(qBound<qreal>(0, row->rect.top() + 0.3 * row->rect.height() - 0.3 * list().viewport()->height(),
                                            bar.maximum()));
    EXPECT_NEAR(bar.value(), placed, 1);
    ASSERT_TRUE(view().seen().contains("m1"));

    bar.setValue(placed + 5); // the step still in sight
    // At the second appearing delay, the view puts the step back in place though it was still in
    // sight.
    QTest::qWait(TrackView::appearDelays[1] - TrackView::appearDelays[0]);
    settle(0.35);
    EXPECT_NEAR(bar.value(), placed, 1) << "the later request scrolls all the same";
}

TEST_F(TrackViewTest, TheNextLineSaysWhatIsLeft)
{
    const struct {
        const char* name;
        QSet<QString> right;
        QString caps;
        QString words;
        bool clickable;
    } cases[] = {
        {"the lowest step not done", {"l2"}, "Next", "Step l1", true},
        {"only the top left", {"l1", "l2", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "t1", "t2"},
         "Ready", "The Far Medium", true},
        {"everything done", {"l1", "l2", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "t1", "t2", "top900"},
         "Done", "Every step, and LeetCode 900 itself.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new learner and sidebar with its own steps done; with only l2 done,
        // l1 is the lowest step left.
        onTrack(c.right);
        NextLine* next = named<NextLine>(view(), "nextLine");
        EXPECT_EQ(next->caps(), c.caps);
        EXPECT_EQ(next->words(), c.words);
        EXPECT_EQ(next->isEnabled(), c.clickable);
    }
    onTrack({"l2"});
    // Clicking the line opens l1 and records a reveal request for it.
    QTest::mouseClick(named<NextLine>(view(), "nextLine"), Qt::LeftButton);
    EXPECT_EQ(onScreen(), "l1");
    ASSERT_TRUE(practice->reveal());
    EXPECT_EQ(practice->reveal()->step, "l1");
}

TEST_F(TrackViewTest, TheHeadCountsTheClimbAndLightsItsStemBelowTheTop)
{
    // Two of the fourteen steps, l1 and m4, make the count; the top question top900 is not among
    // the steps.
    onTrack({"l1", "m4"});
    TrackHead* head = named<TrackHead>(view(), "trackHead");
    EXPECT_EQ(head->count(), "2 of 14 done");
    EXPECT_FALSE(head->lit()) << "the top on screen";
    // The head's key sits on the lane at x = 30.
    EXPECT_EQ(head->keyCentre().x(), 30);
    EXPECT_EQ(named<TrackTitle>(view(), "trackTitle")->color(), QColor(Qt::white));

    // Opening a step, m2, takes the top off screen: the stem lights and the title turns from white
    // to ink.
    practice->open("m2");
    EXPECT_TRUE(head->lit());
    EXPECT_EQ(named<TrackTitle>(view(), "trackTitle")->color(), Theme::ink());
    // Clicking the title opens the track's top question.
    QTest::mouseClick(named<TrackTitle>(view(), "trackTitle"), Qt::LeftButton);
    EXPECT_EQ(onScreen(), "top900");
}

TEST_F(TrackViewTest, IndexBarsShareTheWidthByWeight)
{
    onTrack({"l1", "l2"});
    IndexBars* strip = named<IndexBars>(view(), "indexBars");
    const QList<IndexBar*>& bars = strip->bars();
    ASSERT_EQ(bars.size(), 3);
    const struct {
        QString lesson;
        QString words;
        qreal weight;
        QString tooltip;
    } cases[] = {
        {"low", "1.1", 1, "Lesson 1.1, Lesson low: 2 of 2 done"},
        {"mid", "2.1", 1, "Lesson 2.1, Lesson mid: 0 of 10 done"},
        {"last", "Last steps", 1.75, "The last steps: 0 of 2 done"},
    };
    // Weights 1 + 1 + 1.75 = 3.75 share what is left after two gaps of IndexBars::apart between
    // the three bars. With 288 points left, a unit is 76.8 and the last steps' bar 134.4.
    const qreal share = (strip->width() - 2 * IndexBars::apart) / 3.75;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].lesson.toStdString());
        EXPECT_EQ(bars[i]->lesson(), cases[i].lesson);
        EXPECT_EQ(bars[i]->words(), cases[i].words);
        EXPECT_EQ(bars[i]->toolTip(), cases[i].tooltip);
        EXPECT_NEAR(bars[i]->width(), cases[i].weight * share, 1);
    }
    EXPECT_EQ(IndexBars::barWidth(1, 5, 3, 3, 14), 14) << "too narrow a strip keeps the natural width";

    // Clicking the first bar requests lesson low, which was folded on coming onto the track, and
    // unfolds it.
    QTest::mouseClick(bars[0], Qt::LeftButton);
    ASSERT_TRUE(practice->reveal());
    EXPECT_EQ(practice->reveal()->lesson, "low");
    EXPECT_FALSE(practice->trackFolded().contains("low")) << "jumping unfolds";
}

TEST_F(TrackViewTest, TheSidebarSwapsTheViewWhenTheTrackChanges)
{
    onTrack();
    // While a track view shows, the sidebar's ordinary list is hidden.
    EXPECT_FALSE(sidebar->list()->isVisible());
    TrackView* first = sidebar->trackView();

    // Changing track builds a new view, and a cross-fade child is present for the swap.
    practice->goOnTrack(901, false);
    ASSERT_NE(sidebar->trackView(), nullptr);
    EXPECT_NE(sidebar->trackView(), first);
    EXPECT_EQ(sidebar->trackView()->number(), 901);
    EXPECT_NE(sidebar->findChild<CrossFade*>("crossFade"), nullptr);

    // The head's leave button takes the learner off the track: no view, no kept track, and the
    // list is back.
    QTest::mouseClick(named<TrackHead>(*sidebar, "trackHead")->leave(), Qt::LeftButton);
    EXPECT_EQ(sidebar->trackView(), nullptr);
    EXPECT_FALSE(practice->kept().track);
    EXPECT_TRUE(sidebar->list()->isVisible());
}

TEST_F(TrackViewTest, MarksArePaintedCentredOnTheLaneAtTheirRowsWhenScrolled)
{
    onTrack({"l1", "m4", "m9"});
    practice->open("m6");
    // After scrolling 160 points down, each mark shows at its y minus the bar's value in the
    // grabbed viewport image.
    list().verticalScrollBar()->setValue(160);
    QCoreApplication::processEvents();
    const QImage image = list().viewport()->grab().toImage();
    const qreal top = list().verticalScrollBar()->value();
    ASSERT_GT(top, 0);
    const LaneLayer::Lanes& lanes = list().lanes();
    QList<QPair<QString, qreal>> marks;
    for (const LaneLayer::Head& head : lanes.heads)
        marks.append({"head:" + head.id, head.y});
    for (const LaneLayer::Step& step : lanes.steps)
        marks.append({"step:" + step.id, step.y});
    int checked = 0;
    for (const auto& [key, y] : marks) {
        const qreal shownY = y - top;
        if (shownY < 12 || shownY > image.height() * 0.9) // out of sight, or under the fade at the foot
            continue;
        SCOPED_TRACE(key.toStdString());
        // The inked box round each mark must be centred on the lane within half a pixel across and
        // one pixel down. It must also be at least 8 wide, so a bare lane line doesn't pass.
        const QRectF inked = inkedAround(image, QPointF(LaneLayer::laneX, shownY));
        EXPECT_NEAR(inked.center().x(), LaneLayer::laneX, 0.5);
        EXPECT_NEAR(inked.center().y(), shownY, 1);
        EXPECT_GE(inked.width(), 8) << "a mark, not only the lane";
        ++checked;
    }
    // At least 8 marks must fall in the checked band, so the loop can't pass by skipping them all.
    EXPECT_GE(checked, 8);
}

} // namespace
