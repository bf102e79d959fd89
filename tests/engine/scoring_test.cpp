/*
 * Drives a Practice through a prior state and then one step, and checks the score rules that
 * result. Each Row of the table sets whether the question was right before, how the round was
 * prepared and which step follows. It then gives the expected score event, the right state,
 * whether the round is clean or spoiled, and its phase. The parameterised test checks these, plus
 * the try count, answer visibility and the saved file. The fixed tests cover sheet reveals of
 * other questions, ScoreMove and flash contents, the Other bucket, toggling the answer, Share
 * rounding and per-part shares.
 */
#include "engine_support.h"

namespace {

// How the round is prepared before the step under test: counted settles a pass, spoiledByMiss
// settles a miss, and spoiledByLook shows then hides the answer.
enum class Prior { fresh, counted, spoiledByMiss, spoiledByLook };
// Only pass and miss are graded, so only they add a try in the check further down.
enum class Step { pass, miss, showAnswer, answerInSheet };

// Fields follow the order of the aggregate initialisers in the Rules table, so reordering them
// silently changes every row.
struct Row {
    const char* name;
    bool wasRight;
    Prior prior;
    Step step;
    // An empty event means the step must leave the round's event as it was before the step.
    std::optional<ScoreEvent> event;
    bool rightAfter;
    bool clean;
    // Which kind of spoil the round must carry afterwards, or none when it is expected clean.
    std::optional<Spoil> spoiled;
    Phase phase;
};

class ScoringTable : public EngineTest, public testing::WithParamInterface<Row> {};

// The question most cases play; its level and lesson sizes are stated in the comment inside
// ScoreMoveAndFlashNameWhereTheQuestionIsScored.
const QString q = QStringLiteral("pivot-index");

TEST_P(ScoringTable, StepMovesScoreAndRoundAsTheRulesSay)
{
    const Row row = GetParam();
    Practice& p = startFixture();
    p.open(q);
    // To start out right, a first round is passed and a new round begun, so the step lands on a
    // round whose own history is still fresh.
    if (row.wasRight) {
        p.settle(p.round(), pass());
        p.begin(q, false);
    }
    switch (row.prior) {
    case Prior::fresh: break;
    case Prior::counted: p.settle(p.round(), pass()); break;
    case Prior::spoiledByMiss: p.settle(p.round(), miss()); break;
    // Hiding right after showing spoils the round by a look but leaves showsAnswer false, so the
    // later showsAnswer check sees only the step's own showing.
    case Prior::spoiledByLook: p.look(true); p.look(false); break;
    }
    Round* round = p.round();
    // Tries and event are captured after the prior so the checks measure only what the step
    // changed.
    const int tries = round->tries();
    const std::optional<ScoreEvent> eventBefore = round->event();

    switch (row.step) {
    case Step::pass: p.settle(round, pass()); break;
    case Step::miss: p.settle(round, miss()); break;
    case Step::showAnswer: p.look(true); break;
    case Step::answerInSheet: p.revealInSheet(q); break;
    }

    const bool graded = row.step == Step::pass || row.step == Step::miss;
    // Rows without an event expect the earlier one: in lookAfterCountingCostsNothing the counted
    // pass left gained, and the look must keep it.
    EXPECT_EQ(round->event(), row.event ? row.event : eventBefore);
    EXPECT_EQ(p.isRight(q), row.rightAfter);
    EXPECT_EQ(round->clean(), row.clean);
    EXPECT_EQ(round->spoiled(), row.spoiled);
    EXPECT_EQ(round->phase(), row.phase);
    // E.g. a counted round that then passes goes from its try count t to t + 1, while a look or
    // sheet answer leaves t.
    EXPECT_EQ(round->tries(), tries + (graded ? 1 : 0));
    EXPECT_EQ(round->showsAnswer(), row.step == Step::showAnswer);
    EXPECT_FALSE(round->clean() && round->spoiled()) << "a round is never both counted and spoiled";
    // Rereading the file and comparing the right set shows the step's result was written, not only
    // held in memory.
    const std::optional<Kept> saved = Kept::read(p.file());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->right, p.kept().right) << "every step is saved";
}

using E = ScoreEvent;
// The lambda names each instance after Row::name, so names must stay unique and usable as test
// names.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScoringTable,
    testing::Values(
        Row{"firstTryPassGains", false, Prior::fresh, Step::pass, E::gained, true, true, {}, Phase::passed},
        Row{"firstTryPassKeeps", true, Prior::fresh, Step::pass, E::kept, true, true, {}, Phase::passed},
        Row{"passAfterCountingKeeps", false, Prior::counted, Step::pass, E::kept, true, true, {}, Phase::passed},
        Row{"passAfterMissIsLate", true, Prior::spoiledByMiss, Step::pass, E::late, false, false, Spoil::miss, Phase::passed},
        Row{"passAfterLookIsLate", false, Prior::spoiledByLook, Step::pass, E::late, false, false, Spoil::look, Phase::passed},
        Row{"missAfterCountingKeepsIt", true, Prior::counted, Step::miss, E::missedAfterPass, true, true, {}, Phase::failed},
        Row{"missAfterMissChangesNothing", false, Prior::spoiledByMiss, Step::miss, E::again, false, false, Spoil::miss, Phase::failed},
        Row{"missAfterLookChangesNothing", false, Prior::spoiledByLook, Step::miss, E::again, false, false, Spoil::look, Phase::failed},
        Row{"firstMissLoses", true, Prior::fresh, Step::miss, E::lost, false, false, Spoil::miss, Phase::failed},
        Row{"firstMissHasNothingToLose", false, Prior::fresh, Step::miss, E::missed, false, false, Spoil::miss, Phase::failed},
        Row{"lookLoses", true, Prior::fresh, Step::showAnswer, E::lookedLost, false, false, Spoil::look, Phase::idle},
        Row{"lookHasNothingToLose", false, Prior::fresh, Step::showAnswer, E::looked, false, false, Spoil::look, Phase::idle},
        Row{"lookAfterCountingCostsNothing", false, Prior::counted, Step::showAnswer, {}, true, true, {}, Phase::passed},
        Row{"lookAfterMissOnlyShows", true, Prior::spoiledByMiss, Step::showAnswer, {}, false, false, Spoil::miss, Phase::failed},
        Row{"sheetAnswerLoses", true, Prior::fresh, Step::answerInSheet, E::lookedLost, false, false, Spoil::look, Phase::idle},
        Row{"sheetAnswerHasNothingToLose", false, Prior::fresh, Step::answerInSheet, E::looked, false, false, Spoil::look, Phase::idle},
        Row{"sheetAnswerAfterCountingCostsNothing", true, Prior::counted, Step::answerInSheet, {}, true, true, {}, Phase::passed}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Revealing a question in the sheet that is not right changes nothing. Revealing one that is right
// removes it and sends a falling flash for its topic and lesson, without touching the round on
// screen.
TEST_F(EngineTest, SheetAnswerOfAnotherQuestionTakesItOutAndLightsIt)
{
    Practice& p = startFixture();
    p.open(QStringLiteral("koko"));
    p.settle(p.round(), pass());
    p.open(q);
    const QSet<QString> rightBefore = p.kept().right;

    p.revealInSheet(QStringLiteral("sum-all")); // not right: nothing happens
    EXPECT_EQ(p.kept().right, rightBefore);
    p.revealInSheet(QStringLiteral("koko"));

    EXPECT_FALSE(p.isRight(QStringLiteral("koko")));
    EXPECT_FALSE(p.round()->spoiled()) << "the round on screen is untouched";
    ASSERT_TRUE(p.flash());
    EXPECT_FALSE(p.flash()->up);
    EXPECT_EQ(p.flash()->topics, QSet<QString>{QStringLiteral("search-medium")});
    EXPECT_EQ(p.flash()->lessons, QSet<QString>{QStringLiteral("bounds")});
    EXPECT_EQ(Kept::read(p.file())->right, p.kept().right);
}

// With 16 questions in all, one pass on pivot-index moves Easy from 0 to 17 (1 of 6) and overall
// from 0 to 6 (1 of 16). Under Choosing::lessons the named part is the lesson, 0 to 33 (1 of 3).
TEST_F(EngineTest, ScoreMoveAndFlashNameWhereTheQuestionIsScored)
{
    struct Case {
        std::optional<Choosing> way;
        ScoreMove move;
    };
    // pivot-index: level "arrays-easy" (named Easy, 6 questions), lesson 1.1 (3 questions),
    // 16 questions in all.
    const Case cases[] = {
        {std::nullopt, {QStringLiteral("Easy"), 0, 17, 0, 6}},
        {Choosing::lessons, {QStringLiteral("Lesson 1.1"), 0, 33, 0, 6}},
    };
    for (const Case& c : cases) {
        Practice& p = startFixture();
        Kept kept = Kept::fresh(p.bank());
        // The way is set in Kept before the question opens, so the pass is scored under it.
        kept.choosing = c.way;
        p.setKept(kept);
        p.open(q);
        p.settle(p.round(), pass());
        EXPECT_EQ(p.round()->move(), c.move);
        ASSERT_TRUE(p.flash());
        EXPECT_TRUE(p.flash()->up);
        EXPECT_EQ(p.flash()->topics, QSet<QString>{QStringLiteral("arrays-easy")});
        EXPECT_EQ(p.flash()->groups, QSet<QString>{QStringLiteral("arrays")});
        EXPECT_EQ(p.flash()->lessons, QSet<QString>{QStringLiteral("sums")});
        EXPECT_EQ(p.flash()->sections, QSet<QString>{QStringLiteral("basics")});

        // A second pass only keeps the score, so the flash must be the same one, identified by id.
        const QUuid flashId = p.flash()->id;
        p.settle(p.round(), pass()); // kept: neither percentage moves
        EXPECT_EQ(p.round()->event(), ScoreEvent::kept);
        EXPECT_FALSE(p.round()->move());
        EXPECT_EQ(p.flash()->id, flashId) << "no change of the score keeps the last highlight";
    }
}

TEST_F(EngineTest, AQuestionTheMapDoesNotPlaceIsScoredUnderOther)
{
    // rotting-oranges names a topic that is not on the map; matchsticks names none.
    Practice& p = start(bankWithStrays());
    p.open(QStringLiteral("rotting-oranges"));
    p.settle(p.round(), pass());

    // Both stray questions fall under Other, so one pass is 1 of 2, which is 50.
    EXPECT_EQ(p.round()->move(), (ScoreMove{QStringLiteral("Other"), 0, 50, 0, 6}));
    EXPECT_EQ(p.shareTopic(QStringLiteral("other")), (Share{1, 2}));
    EXPECT_EQ(p.shareGroup(QStringLiteral("other")), (Share{1, 2}));
    ASSERT_TRUE(p.flash());
    EXPECT_EQ(p.flash()->topics, QSet<QString>{QStringLiteral("other")});
    EXPECT_EQ(p.flash()->groups, QSet<QString>{QStringLiteral("other")});
}

TEST_F(EngineTest, ShowingAndHidingTheAnswerScoresOnce)
{
    Practice& p = startFixture();
    p.open(q);
    p.settle(p.round(), pass());
    p.begin(q, false);
    p.look(true);
    EXPECT_EQ(p.round()->event(), ScoreEvent::lookedLost);
    EXPECT_FALSE(p.canSubmit()) << "no Submit while the answer is shown";
    p.escape();
    EXPECT_FALSE(p.round()->showsAnswer());
    EXPECT_TRUE(p.canSubmit());
    // Clearing the event lets the next look show whether it scores a second time.
    p.round()->setEvent(std::nullopt);
    p.look(std::nullopt); // toggles: shows again, scores nothing more
    EXPECT_TRUE(p.round()->showsAnswer());
    EXPECT_FALSE(p.round()->event());
}

// Percent rounds to the nearest whole number except near full: 2 of 3 gives 67 and 1 of 200 gives
// 1, but 199 of 200 gives 99. A zero count gives 0.
TEST(Share, PercentIsHundredOnlyWhenEveryQuestionIsRight)
{
    struct Case {
        int right, count, percent;
    };
    const Case cases[] = {{1, 3, 33}, {2, 3, 67}, {199, 200, 99}, {0, 0, 0}, {3, 3, 100},
                          {1, 200, 1}, {0, 5, 0}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ((Share{c.right, c.count}.percent()), c.percent) << c.right << " of " << c.count;
}

TEST_F(EngineTest, SharesCountTheRightQuestionsOfEachPart)
{
    Practice& p = startFixture();
    for (const char* id : {"sum-all", "pivot-index", "koko"}) {
        p.open(QString::fromLatin1(id));
        p.settle(p.round(), pass());
    }
    // sum-all and pivot-index share the level arrays-easy and the lesson sums; koko is the one in
    // the search group and the searching section.
    EXPECT_EQ(p.overall(), (Share{3, 16}));
    EXPECT_EQ(p.shareTopic(QStringLiteral("arrays-easy")), (Share{2, 6}));
    EXPECT_EQ(p.shareGroup(QStringLiteral("search")), (Share{1, 7}));
    EXPECT_EQ(p.shareLesson(QStringLiteral("sums")), (Share{2, 3}));
    EXPECT_EQ(p.shareSection(QStringLiteral("searching")), (Share{1, 4}));
    EXPECT_EQ(p.shareTopic(QStringLiteral("no-such-level")), (Share{0, 0}));
    // Share over an explicit list counts each entry, so the same right question given twice is 2
    // of 2.
    EXPECT_EQ(p.share({p.bank().questions.first(), p.bank().questions.first()}), (Share{2, 2}))
        << "a question given twice counts twice";
}

} // namespace
