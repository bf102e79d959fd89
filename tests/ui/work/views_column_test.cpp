/*
 * Tests the parts of the work column that follow a Round: ScoreLine's words for each score event
 * and for whether the question is in the score, with its move text, fade and star; Output's note
 * and body for each phase; Brief's header texts and stacking; and ViewsColumn's scrolling and
 * paragraph layout. Pure static functions (words, moveText, note, body, groupText, lessonText) are
 * checked on tables of cases, and widgets are checked through named or only children after
 * setRound or setQuestion. The Rounds fixture keeps each Round it makes alive for the whole test
 * so widgets can keep pointing at them, and the OnEngine fixture runs a real Practice on a copy of
 * the fixture bank.
 */
#include "engine/round.h"
#include "ui/find.h"
#include "ui/kit/caption.h"
#include "ui/kit/console.h"
#include "ui/kit/hollow.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/star.h"
#include "ui/paint.h"
#include "ui/work/brief-header.h"
#include "ui/work/brief.h"
#include "ui/work/output.h"
#include "ui/work/paragraph.h"
#include "ui/work/score-line.h"
#include "ui/work/views-column.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Rounds : testing::Test
{
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // Each call makes a new Round on a bare two-sum question and returns it by reference.
    Round& make(std::optional<ScoreEvent> event, std::optional<Grade> grade = std::nullopt,
                std::optional<Spoil> spoiled = std::nullopt)
    {
        Question question;
        question.id = "two-sum";
        // Each Round sits behind its own unique_ptr, so its address stays fixed when the vector
        // grows and earlier references stay valid.
        rounds.push_back(std::make_unique<Round>(question));
        Round& round = *rounds.back();
        round.setEvent(event);
        round.setGrade(grade);
        round.setSpoiled(spoiled);
        return round;
    }

    std::vector<std::unique_ptr<Round>> rounds;
};

// A passing grade: the flag, the summary and three detail lines.
const Grade passed{true, "All 3 checks passed.", {"✓ one", "✓ two", "✓ three"}};

TEST_F(Rounds, ScoreLineWordsForEveryEvent)
{
    using W = ScoreLine::Words;
    // memory is the detail of both look events, and again is appended to both late details.
    const QString memory = "Hide it and write it from memory.";
    const QString again = " Get it on the first try when it comes back.";
    const struct
    {
        const char* name;
        std::optional<ScoreEvent> event;
        std::optional<Grade> grade;
        std::optional<Spoil> spoiled;
        bool has;
        W words;
    } cases[] = {
        {"gained", ScoreEvent::gained, passed, {}, true, {"Right", "now in your score", "All 3 checks passed."}},
        {"gained without a grade", ScoreEvent::gained, {}, {}, true, {"Right", "now in your score", {}}},
        {"kept", ScoreEvent::kept, passed, {}, true,
         {"Right again", "still in your score", "It was already in, so the bars stay where they are."}},
        {"late after a look", ScoreEvent::late, passed, Spoil::look, false,
         {"Right this time", "not counted", "You saw the answer this round." + again}},
        {"late after a miss", ScoreEvent::late, passed, Spoil::miss, false,
         {"Right this time", "not counted", "This round already had a miss." + again}},
        {"lost", ScoreEvent::lost, {}, {}, false, {"Not yet", "out of your score", {}}},
        {"missed", ScoreEvent::missed, {}, {}, false,
         {"Not yet", "nothing lost", "It was not in your score to begin with."}},
        {"again", ScoreEvent::again, {}, {}, false, {"Not yet", {}, "This round already counts as a miss."}},
        {"missed after a pass", ScoreEvent::missedAfterPass, {}, {}, true,
         {"Not this time", "still in your score", "This round already counted: you had it right on the first try."}},
        {"looked and lost", ScoreEvent::lookedLost, {}, Spoil::look, false, {"Answer shown", "out of your score", memory}},
        {"looked", ScoreEvent::looked, {}, Spoil::look, false, {"Answer shown", "this round will not count", memory}},
        {"nothing yet, in the score", {}, {}, {}, true,
         {"In your score", {}, "A miss, or a look at the answer, takes it out."}},
        {"nothing yet, not in the score", {}, {}, {}, false,
         {"Not in your score yet", {}, "Right on the first try puts it in."}},
    };
    // Worked through: with no event, only has decides between "In your score" and "Not in your
    // score yet"; gained shows the grade's summary as detail, and nothing without a grade.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const W got = ScoreLine::words(make(c.event, c.grade, c.spoiled), c.has);
        EXPECT_EQ(got.head, c.words.head);
        EXPECT_EQ(got.tail, c.words.tail);
        EXPECT_EQ(got.detail, c.words.detail);
    }
}

TEST_F(Rounds, MoveTextReadsLabelBeforeAndAfter)
{
    // Topic name, score before and score after, as percentages.
    const QList<TextRun> runs = ScoreLine::moveText("Arrays", 40, 60);
    // Label padded with two spaces in ink2, before with its arrow in ink3, a lone space, then
    // after in ink at Medium weight; joined they read "Arrays  40% → 60%".
    const QList<TextRun> expected{{"Arrays  ", Theme::ink2()},
                              {"40% →", Theme::ink3()},
                              {" ", Theme::ink3()},
                              {"60%", Theme::ink(), QFont::Medium}};
    EXPECT_EQ(runs, expected);
    QString line;
    for (const TextRun& run : runs)
        line += run.text;
    EXPECT_EQ(line, "Arrays  40% → 60%");
}

TEST_F(Rounds, OutputNoteAndBodyByPhase)
{
    // Ten compiler lines, of which a failed build's body keeps the first six.
    QStringList compiler;
    for (int i = 1; i <= 10; ++i)
        compiler << QString("error: line %1").arg(i);
    const Grade failedChecks{false, "1 of 2 checks failed.", {"✓ one", "✗ two: expected 2, got 3"}};
    const Grade failedBuild{false, "It did not compile.", compiler};
    const Grade bare{true, "It passed.", {}};
    using Body = Output::Body;
    const struct
    {
        const char* name;
        Phase phase;
        std::optional<Grade> grade;
        std::optional<QString> note;
        Body body;
    } cases[] = {
        {"idle", Phase::idle, passed, {}, {"Submit, and the checks run on your code.", {}}},
        {"running", Phase::running, passed, {}, {"Compiling and running…", {}}},
        {"passed with lines", Phase::passed, passed, "All 3 checks passed", {{}, passed.details}},
        {"passed without lines", Phase::passed, bare, "It passed", {{}, {"It passed."}}},
        {"passed without a grade", Phase::passed, {}, {}, {{}, {""}}},
        {"failed checks", Phase::failed, failedChecks, "1 of 2 checks failed", {{}, failedChecks.details}},
        {"failed build", Phase::failed, failedBuild, "It did not compile", {{}, compiler.first(6)}},
        {"failed without a grade", Phase::failed, {}, {}, {{}, {}}},
    };
    // Worked through: idle and running give only a hollow message; a pass or failure gives the
    // grade's detail lines, or its summary when there are none, and a failed build is cut from ten
    // lines to six; the note is the summary without its trailing period, absent without a grade.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Round& round = make(std::nullopt, c.grade);
        round.setPhase(c.phase);
        EXPECT_EQ(Output::note(round), c.note);
        EXPECT_EQ(Output::body(round), c.body);
    }
    // Dots at both ends of the summary are trimmed, so "..Done..." gives the note "Done".
    Round& dots = make(std::nullopt, Grade{true, "..Done...", {}});
    dots.setPhase(Phase::passed);
    EXPECT_EQ(Output::note(dots), "Done");
}

TEST_F(Rounds, OutputFollowsTheRoundsPhase)
{
    Output output;
    Round& round = make(std::nullopt);
    // A fresh round is idle: the hollow message shows, the console hides and there is no note.
    output.setRound(&round);
    EXPECT_FALSE(only<Hollow>(output)->isHidden());
    EXPECT_TRUE(only<Console>(output)->isHidden());
    EXPECT_EQ(only<Caption>(output)->note(), std::nullopt);

    // Output reacts to changes on the round itself, with no second setRound.
    round.setPhase(Phase::running);
    EXPECT_EQ(only<Hollow>(output)->text(), "Compiling and running…");
    // The grade is set before the phase, so the passed phase finds it when Output redraws.
    round.setGrade(passed);
    round.setPhase(Phase::passed);
    EXPECT_TRUE(only<Hollow>(output)->isHidden());
    EXPECT_FALSE(only<Console>(output)->isHidden());
    EXPECT_EQ(only<Console>(output)->lines(), passed.details);
    EXPECT_EQ(only<Caption>(output)->note(), "All 3 checks passed");
}

TEST_F(Rounds, ScoreLineShowsMovesInsteadOfTheDetail)
{
    ScoreLine line;
    Round& round = make(ScoreEvent::kept, passed);
    line.setRound(&round);
    // A kept event with the question in the score, and no move yet.
    line.setHas(true);
    EXPECT_EQ(named<QLabel>(line, "head")->text(), "Right again");
    EXPECT_FALSE(named<QLabel>(line, "detail")->isHidden());
    // The moves row, the parent of the topic label, stays hidden while the round has no move.
    EXPECT_TRUE(named<QLabel>(line, "topicMove")->parentWidget()->isHidden());

    // With a move the detail hides and the moves row shows; the overall label carries the last
    // number, 12, as a percentage.
    round.setMove(ScoreMove{"Arrays", 40, 60, 10, 12});
    EXPECT_TRUE(named<QLabel>(line, "detail")->isHidden());
    EXPECT_FALSE(named<QLabel>(line, "topicMove")->parentWidget()->isHidden());
    EXPECT_TRUE(named<QLabel>(line, "topicMove")->text().contains("Arrays"));
    EXPECT_TRUE(named<QLabel>(line, "overallMove")->text().contains("Overall"));
    EXPECT_TRUE(named<QLabel>(line, "overallMove")->text().contains("12%"));
}

TEST_F(Rounds, ScoreLineFadesItsWordsInWhenTheEventChanges)
{
    ScoreLine line;
    Round& round = make(std::nullopt);
    line.setRound(&round);
    // shown() is 1 when fully visible; a newly set round appears with no fade.
    EXPECT_EQ(line.shown(), 1) << "a round's line shows at once";

    // The words change at once but start faint, then fade up to 1 within two seconds.
    round.setEvent(ScoreEvent::looked);
    EXPECT_EQ(named<QLabel>(line, "head")->text(), "Answer shown");
    EXPECT_LT(line.shown(), 0.5) << "the new words start faint";
    EXPECT_TRUE(QTest::qWaitFor([&line] { return line.shown() == 1; }, 2000));

    // Setting the same event again starts no fade.
    round.setEvent(ScoreEvent::looked);
    EXPECT_EQ(line.shown(), 1) << "an equal event changes nothing";
    round.setEvent(ScoreEvent::lookedLost);
    EXPECT_LT(line.shown(), 0.5);
    // Switching to another round shows its words at once, without motion.
    line.setRound(&make(ScoreEvent::kept));
    EXPECT_EQ(line.shown(), 1) << "another round comes without motion";
}

TEST_F(Rounds, ScoreLineStarIsFilledAccentOnlyInTheScore)
{
    ScoreLine line;
    Round& round = make(std::nullopt);
    line.setRound(&round);
    const struct
    {
        bool has;
        const char* head;
    } cases[] = {{true, "In your score"}, {false, "Not in your score yet"}};
    // The tail hides when there is no event; the star is filled, with accent at pixel (5, 5),
    // exactly when has is true.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.has);
        line.setHas(c.has);
        EXPECT_EQ(named<QLabel>(line, "head")->text(), c.head);
        EXPECT_TRUE(named<QLabel>(line, "tail")->isHidden());
        EXPECT_EQ(only<Star>(line)->filled(), c.has);
        const QImage star = paint::shot(*only<Star>(line));
        EXPECT_EQ(star.pixelColor(5, 5) == Theme::accent(), c.has);
    }
}

} // namespace

#include "bank/bank.h"
#include "engine/practice.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A real engine on the test bank, its site a closed local port.
class OnEngine : public testing::Test
{
protected:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // Practice is built from this environment only, not the process's, so each test starts from
    // the copied fixture bank and a support path inside its own fresh temp dir.
    void SetUp() override
    {
        const QString bank = dir.filePath("questions.json");
        QFile::copy(QString(TAVOLIN_FIXTURES) + "/bank.json", bank);
        QProcessEnvironment env;
        env.insert("TAVOLIN_SUPPORT", dir.filePath("support"));
        env.insert("TAVOLIN_SERVER", "http://127.0.0.1:9/");
        env.insert("TAVOLIN_BANK", bank);
        practice = std::make_unique<Practice>(env);
        // The engine opens a round as soon as it starts; the tests below rely on it.
        ASSERT_TRUE(practice->round());
    }

    // Throws on an unknown id, so a missing question ends the test with an exception instead of a
    // null dereference.
    const Question& question(const QString& id) const
    {
        const Question* found = practice->bank().question(id);
        if (!found)
            throw std::runtime_error("no such question");
        return *found;
    }

    // dir is declared before practice, so practice is destroyed first, while the directory still
    // exists.
    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
};

TEST_F(OnEngine, BriefHeaderNamesGroupLessonAndLevel)
{
    const Bank& bank = practice->bank();
    // A copy with a topic the bank lacks: the group text becomes empty while the lesson text is
    // unchanged.
    Question stray = question("sum-all");
    stray.topic = "no-such-topic";
    const struct
    {
        const char* name;
        Question question;
        QString group;
        QString lesson;
    } cases[] = {
        {"easy", question("sum-all"), "Arrays and strings", "Lesson 1.1 · Easy"},
        {"medium", question("product-others"), "Arrays and strings", "Lesson 1.1 · Medium"},
        {"topic not in the bank", stray, "", "Lesson 1.1 · Easy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Brief::groupText(bank, c.question), c.group);
        EXPECT_EQ(Brief::lessonText(bank, c.question), c.lesson);
        // The widget shows the same texts the static functions return.
        Brief brief;
        brief.setQuestion(bank, c.question);
        EXPECT_EQ(named<SmallCaps>(brief, "lesson")->text(), c.lesson);
        EXPECT_EQ(named<QLabel>(brief, "title")->text(), c.question.title);
    }
}

TEST_F(OnEngine, BriefHeaderStacksWhenOneRowIsTooNarrow)
{
    BriefHeader header;
    header.setTexts("Arrays and strings", "Lesson 1.1 · Easy");
    header.show();
    // oneRow is the width with group and lesson side by side; at exactly that width they still
    // fit, and one pixel less stacks them.
    const int oneRow = header.sizeHint().width();
    const struct
    {
        int width;
        bool stacked;
    } cases[] = {{oneRow + 200, false}, {oneRow, false}, {oneRow - 1, true}, {80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        header.resize(c.width, header.heightForWidth(c.width));
        EXPECT_EQ(header.stacks(c.width), c.stacked);
        const QRect group = named<SmallCaps>(header, "group")->geometry(), lesson = named<SmallCaps>(header, "lesson")->geometry();
        EXPECT_EQ(group.topLeft(), QPoint(0, 0));
        if (c.stacked) {
            EXPECT_EQ(lesson.left(), 0);
            // Stacked, the lesson sits at the left edge 2 pixels under the group; side by side,
            // its right edge is at width minus one.
            EXPECT_EQ(lesson.top(), group.height() + 2);
        } else {
            EXPECT_EQ(lesson.top(), 0);
            EXPECT_EQ(lesson.right(), c.width - 1) << "at the trailing edge";
        }
    }
}

TEST_F(OnEngine, ViewsColumnScrollsToTopForANewRoundAndToTheOutputWhenARunEnds)
{
    // Following the round on screen, as the work area has it do.
    ViewsColumn column;
    // follow resets the column to whichever round is current, on every roundChanged.
    const auto follow = [&] { column.setRound(practice->round(), practice->bank()); };
    QObject::connect(practice.get(), &Practice::roundChanged, &column, follow);
    follow();
    column.resize(500, 260); // shorter than the brief and the output together
    column.show();
    QApplication::processEvents();
    QScrollBar* bar = column.scroller()->verticalScrollBar();
    Round* round = practice->round();
    EXPECT_EQ(named<QLabel>(*only<Brief>(column), "title")->text(), round->question().title);

    // Submitting (running) does not scroll.
    round->setPhase(Phase::running);
    // Moving to running neither starts a scroll nor moves the bar.
    EXPECT_FALSE(column.scrolling());
    EXPECT_EQ(bar->value(), 0);

    // A run that ends brings the output's foot into view, with a spring.
    round->setGrade(Grade{false, "2 of 9 checks failed.", QStringList(9, "✗ a check that failed")});
    // Nine failed lines make the output tall enough that its foot is out of view.
    round->setPhase(Phase::failed);
    // The scroll starts at once and animates; the wait allows it up to three seconds to settle.
    EXPECT_TRUE(column.scrolling());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !column.scrolling(); }, 3000));
    EXPECT_GT(bar->value(), 0);
    const QRect output = only<Output>(column)->geometry();
    // bottom() plus one is the row past the output, so after scrolling its foot lines up with the
    // viewport's bottom edge.
    EXPECT_EQ(output.bottom() + 1 - bar->value(), column.scroller()->viewport()->height());

    // Another round: back to the top at once.
    practice->next();
    // A new round jumps back to the top at once, with no animation running.
    ASSERT_NE(practice->round(), round);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(column.scrolling());
    EXPECT_EQ(named<QLabel>(*only<Brief>(column), "title")->text(), practice->round()->question().title);
}

TEST_F(OnEngine, ViewsColumnShowsEveryLineOfALongParagraphAtAnyWidth)
{
    Question question = this->question("sum-all");
    // Thirty repeats make a long first paragraph, and the blank line splits off a second one.
    question.prompt = QString("Write the function described here. ").repeated(30) + "\n\nOne more paragraph.\n";
    Round round(question);
    ViewsColumn column;
    column.setRound(&round, practice->bank());
    column.show();
    for (const int width : {640, 330}) {
        SCOPED_TRACE(width);
        column.resize(width, 500); // shorter than the description: it scrolls
        QApplication::processEvents();
        const QList<Paragraph*> paragraphs = column.findChildren<Paragraph*>();
        ASSERT_EQ(paragraphs.size(), 2);
        for (const Paragraph* paragraph : paragraphs)
            EXPECT_GE(paragraph->height(), paragraph->heightForWidth(paragraph->width()));
        // More than ten lines, so the long paragraph really wraps at both widths.
        EXPECT_GT(paragraphs[0]->height(), 10 * paragraphs[0]->fontMetrics().lineSpacing());
        EXPECT_LE(paragraphs[0]->geometry().bottom(), paragraphs[1]->y()) << "the next part starts below";
        // The brief sits 16 pixels from the top of the column, with no extra gap above it.
        EXPECT_EQ(only<Brief>(column)->y(), 16) << "the brief starts at the top, no gap above it";
    }
}

} // namespace
