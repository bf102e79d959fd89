/*
 * Checks how Practice reacts when the boxes that choose questions change: levels, groups, lessons,
 * sections, the LeetCode 75 way and folds. Each CheckChange case starts a fixture practice, runs
 * its setUp, notes the round on screen and the trail position, applies its change, and then checks
 * one of four outcomes. Every case also requires the state saved to file to equal the state in
 * memory. The other tests cover the group and section boxes, all and none, switching between the
 * ways of choosing, and folds.
 */
#include "engine_support.h"

#include <QSignalSpy>

namespace {

// staysOnScreen keeps the same Round object; movesOn brings a new round of another asked question;
// noneOnScreen leaves no round and an empty pool; oneComes brings an asked round where none was
// before.
enum class After { staysOnScreen, movesOn, noneOnScreen, oneComes };

struct Change {
    const char* name;
    std::function<void(Practice&)> setUp;
    std::function<void(Practice&)> change;
    After after;
};

// Level topic ids, named by group then level.
const QString easy = QStringLiteral("arrays-easy");
const QString medium = QStringLiteral("search-medium");

// koko is a search-medium question of lesson "bounds"; sum-all an arrays-easy one of "sums".
void onKoko(Practice& p) { p.open(QStringLiteral("koko")); }
// Switches to choosing by lesson before opening koko, for the lesson and section cases.
void byLessons(Practice& p)
{
    p.choose(Choosing::lessons);
    onKoko(p);
}

class CheckChange : public EngineTest, public testing::WithParamInterface<Change> {};

TEST_P(CheckChange, MovesOnOnlyWhenTheQuestionOnScreenStopsBeingAsked)
{
    const Change& c = GetParam();
    Practice& p = startFixture();
    c.setUp(p);
    // Compared by address, so staysOnScreen means the very same Round, not just the same question.
    const Round* before = p.round();
    const int at = p.at();

    c.change(p);

    switch (c.after) {
    case After::staysOnScreen:
        EXPECT_EQ(p.round(), before);
        break;
    case After::movesOn:
        ASSERT_NE(p.round(), nullptr);
        EXPECT_NE(p.round(), before);
        // Every movesOn case opens a question in setUp, so before is not null here.
        EXPECT_NE(p.round()->question().id, before->question().id);
        EXPECT_TRUE(p.isAsked(p.round()->question()));
        break;
    case After::noneOnScreen:
        EXPECT_EQ(p.round(), nullptr);
        // Emptying the checks leaves the trail position where it was.
        EXPECT_EQ(p.at(), at) << "the trail stays";
        EXPECT_TRUE(p.pool().isEmpty());
        EXPECT_FALSE(p.kept().current);
        break;
    case After::oneComes:
        EXPECT_EQ(before, nullptr);
        ASSERT_NE(p.round(), nullptr);
        EXPECT_TRUE(p.isAsked(p.round()->question()));
        break;
    }
    // Reads the saved file back, so a change that skipped saving fails every case.
    EXPECT_EQ(Kept::read(p.file()), p.kept()) << "every change of the checks is saved";
}

// The cases expect two contrasts: koko opened after its level was unchecked stays, yet one opened
// from the sheet is sent away when its level is unchecked. Choosing the LeetCode 75 keeps koko but
// moves on from sum-all.
INSTANTIATE_TEST_SUITE_P(
    Rule, CheckChange,
    testing::Values(
        Change{"uncheckingTheLevelOnScreen", onKoko, [](Practice& p) { p.toggleTopic(medium); }, After::movesOn},
        Change{"uncheckingAnotherLevel", onKoko, [](Practice& p) { p.toggleTopic(easy); }, After::staysOnScreen},
        Change{"checkingNone", onKoko, [](Practice& p) { p.checkNone(); }, After::noneOnScreen},
        Change{"checkingALevelWhenNoneIsOnScreen", [](Practice& p) { p.checkNone(); },
               [](Practice& p) { p.toggleTopic(medium); }, After::oneComes},
        Change{"openedFromAnUncheckedLevelStays",
               [](Practice& p) { p.toggleTopic(medium); onKoko(p); },
               [](Practice& p) { p.toggleTopic(easy); }, After::staysOnScreen},
        Change{"openedFromTheSheetIsStillSentAway",
               [](Practice& p) { p.setSheet(SheetSubject{SheetSubject::Kind::topic, medium, {}}); onKoko(p); },
               [](Practice& p) { p.toggleTopic(medium); }, After::movesOn},
        Change{"uncheckingTheGroupOnScreen", onKoko, [](Practice& p) { p.toggleGroup(QStringLiteral("search")); },
               After::movesOn},
        Change{"turningTheLessonOnScreenOff", byLessons, [](Practice& p) { p.toggleLesson(QStringLiteral("bounds")); },
               After::movesOn},
        Change{"turningAnotherLessonOff", byLessons, [](Practice& p) { p.toggleLesson(QStringLiteral("sums")); },
               After::staysOnScreen},
        Change{"turningTheSectionOnScreenOff", byLessons,
               [](Practice& p) { p.toggleSection(QStringLiteral("searching")); }, After::movesOn},
        Change{"noneByLessons", byLessons, [](Practice& p) { p.checkNone(); }, After::noneOnScreen},
        Change{"allByLessonsWhenNoneIsOnScreen", [](Practice& p) { byLessons(p); p.checkNone(); },
               [](Practice& p) { p.checkAll(); }, After::oneComes},
        Change{"theLeetCode75WithoutTheQuestionOnScreen", [](Practice& p) { p.open(QStringLiteral("sum-all")); },
               [](Practice& p) { p.chooseLeetCode(); }, After::movesOn},
        Change{"theLeetCode75WithTheQuestionOnScreen", onKoko, [](Practice& p) { p.chooseLeetCode(); },
               After::staysOnScreen},
        Change{"byLessonsAfterNoLevelChecked", [](Practice& p) { p.checkNone(); },
               [](Practice& p) { p.choose(Choosing::lessons); }, After::oneComes}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(EngineTest, GroupBoxChecksAllOfAPartlyCheckedGroupThenUnchecksAll)
{
    Practice& p = startFixture();
    // Leaves the search group partly checked, with search-easy on and search-medium off.
    p.toggleTopic(medium);
    const QSet<QString> search{"search-easy", "search-medium"}; // search-later has no questions
    // On a partly checked group, the first toggle checks every level that has questions and the
    // second unchecks them all.
    p.toggleGroup(QStringLiteral("search"));
    EXPECT_TRUE(p.kept().checked.contains(search));
    EXPECT_FALSE(p.kept().checked.contains(QStringLiteral("search-later")));
    p.toggleGroup(QStringLiteral("search"));
    EXPECT_FALSE(p.kept().checked.intersects(search));

    QSignalSpy kept(&p, &Practice::keptChanged);
    // Unknown ids must not even emit keptChanged.
    p.toggleGroup(QStringLiteral("no-such-group"));
    p.toggleSection(QStringLiteral("no-such-section"));
    EXPECT_EQ(kept.count(), 0) << "a group or section the bank lacks changes nothing at all";
}

TEST_F(EngineTest, SectionBoxTurnsItsLessonsOffThenOn)
{
    Practice& p = startFixture();
    p.choose(Choosing::lessons);
    p.toggleLesson(QStringLiteral("halves"));
    // With one lesson off, the section box turns all its lessons on; with none off, it turns them
    // all off.
    p.toggleSection(QStringLiteral("searching"));
    EXPECT_EQ(p.kept().offLessons, QSet<QString>()) << "one off: all on again";
    p.toggleSection(QStringLiteral("searching"));
    EXPECT_EQ(p.kept().offLessons, (QSet<QString>{"halves", "bounds"})) << "none off: all off";
    // Lessons turned off also leave the pool.
    for (const Question& question : p.pool())
        EXPECT_NE(question.lessonKey(), QStringLiteral("halves"));
    p.toggleSection(QStringLiteral("searching"));
    EXPECT_EQ(p.kept().offLessons, QSet<QString>());
}

TEST_F(EngineTest, AllAndNoneByLevelLeaveLevelsWithoutQuestionsAlone)
{
    Practice& p = startFixture();
    Kept kept = p.kept();
    // search-later has no questions and is checked by hand, so checkAll's treatment of it can be
    // seen.
    kept.checked = {QStringLiteral("search-later")};
    p.setKept(kept);
    // checkAll adds the levels with questions and keeps search-later as it was, checked here and
    // unchecked after the second call.
    p.checkAll();
    EXPECT_EQ(p.kept().checked,
              (QSet<QString>{"arrays-easy", "arrays-medium", "search-easy", "search-medium", "search-later"}));
    EXPECT_EQ(p.pool().size(), p.bank().questions.size());
    kept = p.kept();
    kept.checked.remove(QStringLiteral("search-later"));
    p.setKept(kept);
    p.checkAll();
    EXPECT_FALSE(p.kept().checked.contains(QStringLiteral("search-later")));
    // checkNone clears every level, including those without questions.
    p.checkNone();
    EXPECT_TRUE(p.kept().checked.isEmpty());
}

TEST_F(EngineTest, TheTwoWaysKeepTheirBoxesApart)
{
    Practice& p = startFixture();
    p.choose(Choosing::lessons);
    // Unchecking every lesson empties the pool only while choosing by lesson.
    p.checkNone();
    EXPECT_TRUE(p.pool().isEmpty());
    p.choose(Choosing::topics);
    EXPECT_EQ(p.pool().size(), p.bank().questions.size()) << "by level the levels' boxes count";
    p.checkNone();
    p.choose(Choosing::lessons);
    EXPECT_TRUE(p.pool().isEmpty()) << "back by lesson, the lessons' boxes count again";
}

TEST_F(EngineTest, ChoosingTheWayAlreadyChosenDoesNothing)
{
    Practice& p = startFixture();
    const QString file = p.file();
    // The saved file is removed first, so any save would bring it back.
    QFile::remove(file);
    QSignalSpy kept(&p, &Practice::keptChanged);
    p.choose(Choosing::topics); // absent counts as by level
    EXPECT_EQ(kept.count(), 0);
    EXPECT_FALSE(QFile::exists(file)) << "nothing saved";

    p.chooseLeetCode();
    // Choosing the LeetCode 75 is kept apart from the way of choosing and cleared by choosing by
    // level.
    EXPECT_TRUE(p.kept().byLeetCode.value_or(false));
    p.choose(Choosing::topics);
    EXPECT_FALSE(p.kept().byLeetCode.value_or(false)) << "choosing by level turns the LeetCode 75 way off";
    EXPECT_EQ(p.kept().choosing, Choosing::topics);
}

TEST_F(EngineTest, NextAfterTheLevelIsCheckedAgainShowsTheSameRound)
{
    Practice& p = startFixture();
    onKoko(p);
    Round* koko = p.round();
    p.checkNone();
    ASSERT_EQ(p.round(), nullptr);
    Kept kept = p.kept();
    kept.checked = {medium};
    // setKept skips the rule that brings a question, so no round comes until next() is called.
    p.setKept(kept); // checked behind the rule's back, so nothing came yet
    p.next();
    // next() brings back the same koko Round object rather than a new one.
    EXPECT_EQ(p.round(), koko);
}

TEST_F(EngineTest, FoldsSaveAndAskNothingNew)
{
    Practice& p = startFixture();
    const Round* round = p.round();
    p.toggleFold(QStringLiteral("arrays"));
    p.toggleFoldSection(QStringLiteral("basics"));
    p.toggleFoldLeetCode(QStringLiteral("arrays"));
    // Groups start folded, so one toggle unfolds arrays; sections and LeetCode groups start
    // unfolded, so their toggles fold them.
    EXPECT_FALSE(p.kept().folded.contains(QStringLiteral("arrays"))) << "every group starts folded";
    EXPECT_EQ(p.kept().foldedSections, QSet<QString>{QStringLiteral("basics")});
    EXPECT_EQ(p.kept().foldedLeetCode, QSet<QString>{QStringLiteral("arrays")});
    // Folding only changes what is shown: the round on screen stays and the folds are saved.
    EXPECT_EQ(p.round(), round);
    EXPECT_EQ(Kept::read(p.file()), p.kept());
}

} // namespace
