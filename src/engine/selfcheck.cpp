// The rules self-check: the engine plays a learner's steps on itself and says, rule by rule,
// whether what it did is what the rule says.
#include "practice.h"

#include "bank/filter.h"
#include "text/compare.h"
#include "text/description.h"
#include "text/export.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace {

// The small questions file some statements play on, exactly as the site would send it.
const char smallFile[] = R"json({"name":"Tavolin",
 "groups":[{"id":"scan","name":"One pass","number":2,
            "topics":[{"id":"scan-easy","name":"Easy"},{"id":"scan-medium","name":"Medium"}]}],
 "course":[{"id":"best","number":9,"mapNumber":"2.1","title":"Best so far","section":"scan","sectionNumber":2,"sectionLabel":"One pass"},
           {"id":"count","number":10,"mapNumber":"2.2","title":"Count as you go","section":"scan","sectionNumber":2,"sectionLabel":"One pass"}],
 "questions":[{"id":"best-02-two","info":{"lesson":9,"lessonId":"best","lessonTitle":"Best so far","mapNumber":"2.1","title":"Two",
               "prompt":"Write `two`.","topic":"scan-medium","difficulty":"medium","file":"Two.swift","way":"write",
               "place":{"tool":"best","step":2},"xcodeHead":"// Tavolin · Two\n",
               "xcodeTests":"func runTests() {\n    print(Solution().two() == 2 ? \"✓\" : \"✗\")\n}\n"},
               "starter":"func two() -> Int {\n    0\n}\n","answer":"func two() -> Int {\n    2\n}\n",
               "checks":"expect(two(), equals: 2, \"two\")\n"},
              {"id":"best-01-one","info":{"lesson":9,"lessonId":"best","lessonTitle":"Best so far","title":"One",
               "prompt":"Write `one`.","topic":"scan-easy","difficulty":"easy","file":"One.swift","way":"write",
               "place":{"tool":"best","step":1},"xcodeHead":"// Tavolin · One\n",
               "xcodeTests":"func runTests() {\n    print(Solution().one() == 1 ? \"✓\" : \"✗\")\n}\n"},
               "starter":"func one() -> Int {\n    0\n}\n","answer":"func one() -> Int {\n    1\n}\n",
               "checks":"expect(one(), equals: 1, \"one\")\n"},
              {"id":"elsewhere-01-three","info":{"lesson":99,"lessonId":"elsewhere","lessonTitle":"Elsewhere","title":"Three",
               "prompt":"Write `three`.","topic":"scan-easy","difficulty":"hard","file":"Three.swift"},
               "starter":"func three() -> Int {\n    0\n}\n","answer":"func three() -> Int {\n    3\n}\n",
               "checks":"expect(three(), equals: 3, \"three\")\n"}]}
)json";

Grade passGrade() { return Grade{true, QStringLiteral("It passed."), {}}; }
Grade missGrade() { return Grade{false, QStringLiteral("It failed."), {}}; }
Grade outputGrade()
{
    return Grade{false, QStringLiteral("1 of 2 checks failed."),
                 {QStringLiteral("✓ the largest is in the middle"),
                  QStringLiteral("✗ every number is below zero: got 0, wanted -2")}};
}

QStringList idsOf(const QList<Question>& questions)
{
    QStringList ids;
    for (const Question& question : questions)
        ids.append(question.id);
    return ids;
}

// A copy of a bank with its questions changed: change edits a question in place and answers
// false to leave it out. The copy is built the way a fresh download is, so taking it into use
// goes all the way through the refresh.
Bank changedCopy(const Bank& bank, const std::function<bool(Question&)>& change)
{
    QList<Question> questions;
    for (Question question : bank.questions) {
        if (change(question))
            questions.append(question);
    }
    QList<Bank::Group> groups = bank.groups;
    for (Bank::Group& group : groups) {
        for (Bank::Topic& topic : group.topics) {
            topic.questions.clear();
            for (const Question& question : std::as_const(questions)) {
                if (question.topic == topic.id)
                    topic.questions.append(question);
            }
        }
    }
    QList<Bank::CourseLesson> course;
    for (const Bank::Section& section : bank.sections) {
        if (section.number == std::numeric_limits<qint64>::max())
            continue; // the lessons the course does not list come from the questions again
        for (const Bank::Lesson& lesson : section.lessons)
            course.append({lesson.id, lesson.number, lesson.shown, lesson.title, section.id, section.number,
                           section.label});
    }
    return Bank(groups, course, questions, bank.leetcode, bank.tracks, bank.leetcodeOf);
}

// The filter's texts made louder: capitals everywhere and an accent on the first vowel.
QString loud(const QString& text)
{
    static const QString plain = QStringLiteral("aeiou");
    static const QString marked = QStringLiteral("ÁÉÍÓÚ");
    QString out = text.toUpper();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype vowel = plain.indexOf(text.at(i).toLower());
        if (vowel >= 0) {
            out[i] = marked.at(vowel);
            break;
        }
    }
    return out;
}

} // namespace

class SelfCheck {
public:
    explicit SelfCheck(Practice& practice) : p(practice) {}

    int run()
    {
        const qsizetype count = p.bank_.questions.size();
        if (count < 4) {
            p.printLine(QStringLiteral("The rules need four questions to be played, and there are ")
                        + QString::number(count) + QStringLiteral(". Name a file of questions with TAVOLIN_BANK."));
            return 1;
        }
        original = p.bank_;
        scoring();
        checks();
        everythingOnce();
        missReturns();
        theTrail();
        sheetAndChecks();
        answersInSheet();
        viewsColumn();
        waysOfChoosing();
        questionsFile();
        descriptions();
        refreshBringsText();
        keptUpToDate();
        tracks();
        leetcodeFilter();
        questionFilter();
        refreshKeepsWindow();
        summary();
        return failures;
    }

private:
    Practice& p;
    Bank original;
    int failures = 0;
    int skips = 0;

    // --- The self-check's own operations ------------------------------------------------

    void check(const char* statement, bool holds)
    {
        p.printLine((holds ? QStringLiteral("ok   ") : QStringLiteral("FAIL ")) + QString::fromUtf8(statement));
        if (!holds)
            ++failures;
    }

    void skip(const char* statement, const char* what)
    {
        p.printLine(QStringLiteral("skip ") + QString::fromUtf8(statement)
                    + QStringLiteral(" (these questions cannot play it: it needs ") + QString::fromUtf8(what)
                    + QStringLiteral(")"));
        ++skips;
    }

    void reset()
    {
        Kept kept = Kept::fresh(p.bank_);
        kept.choosing = Choosing::topics;
        p.setKept(kept);
        clearTrail();
        p.setSheet(std::nullopt);
        p.begin(p.pickNext(std::nullopt), false);
    }

    void clearTrail()
    {
        p.setRound(nullptr);
        p.setTrail({});
        p.setAt(-1);
    }

    void summary()
    {
        if (skips > 0) {
            const bool one = skips == 1;
            p.printLine(QString::number(skips) + QLatin1Char(' ')
                        + (one ? QStringLiteral("rule was") : QStringLiteral("rules were"))
                        + QStringLiteral(" not played: these questions cannot play ")
                        + (one ? QStringLiteral("it") : QStringLiteral("them")) + QStringLiteral("."));
        }
        if (failures > 0)
            p.printLine(QString::number(failures) + QStringLiteral(" RULES DO NOT HOLD"));
        else
            p.printLine(QStringLiteral("ALL RULES HOLD"));
    }

    bool inOrder(const QList<Question>& questions) const
    {
        qint64 before = -1;
        for (const Question& question : questions) {
            const qint64 at = p.bank_.order.value(question.id, -1);
            if (at <= before)
                return false;
            before = at;
        }
        return true;
    }

    QSet<qint64> numbers(const QString& filter) const
    {
        QSet<qint64> found;
        for (const Bank::LeetCodeSection& section : p.bank_.leetcodeMatching(filter))
            for (const Bank::LeetCode& problem : section.problems)
                found.insert(problem.number);
        return found;
    }

    QStringList topics(qint64 number) const
    {
        for (const Bank::LeetCodeSection& section : p.bank_.leetcode)
            for (const Bank::LeetCode& problem : section.problems)
                if (problem.number == number)
                    return problem.topics.value_or(QStringList());
        return {};
    }

    QStringList ids(const QString& filter) const { return idsOf(p.bank_.questionsMatching(filter)); }

    // --- What the checks read ------------------------------------------------------------

    QString onScreen() const { return p.round_ ? p.round_->question().id : QString(); }
    void settle(const Grade& grade)
    {
        if (p.round_)
            p.settle(p.round_.get(), grade);
    }
    bool eventIs(ScoreEvent event) const { return p.round_ && p.round_->event() == event; }
    bool phaseIs(Phase phase) const { return p.round_ && p.round_->phase() == phase; }
    int overallRight() const { return p.overall().right; }
    bool everyQuestionAsked() const { return p.pool().size() == p.bank_.questions.size(); }
    QString levelOnScreen() const { return p.round_ ? p.round_->question().topic : QString(); }
    QStringList liveLevels() const
    {
        QStringList levels;
        for (const Bank::Topic& topic : p.bank_.liveTopics())
            levels.append(topic.id);
        return levels;
    }
    QString firstOtherThan(const QString& id) const
    {
        for (const Question& question : p.bank_.questions)
            if (question.id != id)
                return question.id;
        return QString();
    }

    // --- A. Scoring ------------------------------------------------------------------------

    void scoring()
    {
        reset();
        const QString q1 = onScreen();
        const QString q2 = firstOtherThan(q1);
        check("it starts at zero", overallRight() == 0 && p.overall().percent() == 0);
        settle(passGrade());
        check("a first-try pass puts the question in", p.isRight(q1) && overallRight() == 1);
        check("after a pass, the code can be submitted again, to try another answer", p.canSubmit());
        p.look(true);
        check("looking after a first-try pass costs nothing", p.isRight(q1));
        p.look(false);
        p.startOver();
        check("starting over a passed round gives back its code, and Submit",
              phaseIs(Phase::idle) && p.round_->code() == p.round_->question().starter);
        settle(missGrade());
        check("a miss after starting over a first-try pass leaves it in the score",
              p.isRight(q1) && eventIs(ScoreEvent::missedAfterPass));
        settle(passGrade());
        check("and a pass after that keeps it in", p.isRight(q1));

        p.begin(q2, false);
        settle(missGrade());
        check("a miss on a question never right loses nothing",
              overallRight() == 1 && !p.isRight(q2) && eventIs(ScoreEvent::missed));
        settle(passGrade());
        check("a pass after a miss does not count in that round", !p.isRight(q2) && eventIs(ScoreEvent::late));
        p.startOver();
        check("starting over a round with a miss gives back Submit", phaseIs(Phase::idle));
        settle(passGrade());
        check("and the miss still counts: a pass after starting over is not counted",
              !p.isRight(q2) && eventIs(ScoreEvent::late));
        p.begin(q2, false);
        p.look(true);
        check("a look at a question never right loses nothing", overallRight() == 1 && eventIs(ScoreEvent::looked));
        p.look(false);
        settle(passGrade());
        check("a pass after a look does not count in that round", !p.isRight(q2) && eventIs(ScoreEvent::late));
        p.begin(q2, false);
        settle(passGrade());
        check("the next round, first try, puts it in",
              p.isRight(q2) && overallRight() == 2 && eventIs(ScoreEvent::gained));
        p.begin(q1, false);
        settle(missGrade());
        check("a miss on a question that was right takes it out",
              !p.isRight(q1) && overallRight() == 1 && eventIs(ScoreEvent::lost));
        settle(passGrade());
        check("and getting it right in that round does not put it back", !p.isRight(q1));
        p.begin(q2, false);
        p.look(true);
        check("a look at a question that was right takes it out at once",
              !p.isRight(q2) && overallRight() == 0 && eventIs(ScoreEvent::lookedLost));
        q2_ = q2;
    }
    QString q2_;

    // --- B. Checks -------------------------------------------------------------------------

    void checks()
    {
        const Question* q2 = p.bank_.question(q2_);
        const QString level = q2 ? q2->topic : QString();
        p.toggleTopic(level);
        if (liveLevels().size() < 2)
            skip("unchecking its level moves on at once", "two levels with questions");
        else
            check("unchecking its level moves on at once", p.round_ && levelOnScreen() != level);
        check("and the point stays lost", !p.isRight(q2_));
        check("the score never goes below zero", overallRight() == 0);
        p.toggleTopic(level);
        p.checkNone();
        check("with nothing checked there is no question", !p.round_);
        p.toggleTopic(level);
        check("checking a level brings one of its questions", p.round_ && levelOnScreen() == level);
        p.checkAll();
    }

    // --- C. Everything once ----------------------------------------------------------------

    void everythingOnce()
    {
        reset();
        QStringList noted;
        for (qsizetype i = 0; i < p.bank_.questions.size(); ++i) {
            noted.append(onScreen());
            settle(passGrade());
            p.next();
        }
        check("passing every question once reaches 100%", p.overall().percent() == 100);
        bool every = true;
        for (const QString& level : liveLevels())
            every = every && p.shareTopic(level).percent() == 100;
        check("and every level is at 100%", every);
        check("by level, questions never seen come in the bank's order, which is the course's",
              noted == idsOf(p.bank_.questions));
    }

    // --- D. The return of a miss -----------------------------------------------------------

    void missReturns()
    {
        reset();
        const QString missed = onScreen();
        settle(missGrade());
        QStringList after;
        for (int i = 0; i < 3; ++i) {
            p.next();
            after.append(onScreen());
        }
        check("a missed question comes back after two others",
              after.at(0) != missed && after.at(1) != missed && after.at(2) == missed);
    }

    // --- E. The trail ----------------------------------------------------------------------

    void theTrail()
    {
        reset();
        const QString a = onScreen();
        if (p.round_)
            p.round_->setCode(QStringLiteral("my code"));
        p.next();
        const QString b = onScreen();
        settle(missGrade());
        p.next();
        const QString c = onScreen();
        p.back();
        check("Back shows the question before, as it was left",
              onScreen() == b && phaseIs(Phase::failed) && p.round_->spoiled() == Spoil::miss);
        settle(passGrade());
        check("and a round that was missed still does not count after coming back to it", !p.isRight(b));
        p.back();
        check("Back again shows the one before that, with its code",
              onScreen() == a && p.round_->code() == QLatin1String("my code"));
        settle(passGrade());
        check("a question skipped and come back to can still be got right first try", p.isRight(a));
        p.back();
        check("there is nothing before the first question", onScreen() == a && !p.canGoBack());
        p.next();
        p.next();
        check("going on walks forward through the same questions", onScreen() == c);
        p.next();
        const QString now = onScreen();
        check("and then picks a new one", !now.isEmpty() && now != a && now != b && now != c);
    }

    // --- F. The sheet and the checks -------------------------------------------------------

    void sheetAndChecks()
    {
        reset();
        const Question z = p.bank_.questions.last();
        QString m;
        for (const QString& level : liveLevels()) {
            if (level != z.topic) {
                m = level;
                break;
            }
        }
        const char* first = "unchecking the level of a question opened from the sheet still sends it away";
        const char* second = "a question opened from an unchecked level stays while other boxes change";
        if (m.isEmpty()) {
            skip(first, "two levels with questions");
            skip(second, "two levels with questions");
            return;
        }
        p.open(z.id);
        p.toggleTopic(z.topic);
        check(first, onScreen() != z.id);
        p.open(z.id);
        p.toggleTopic(m);
        check(second, onScreen() == z.id);
        p.checkAll();
    }

    // --- G. Answers in the sheet -----------------------------------------------------------

    void answersInSheet()
    {
        reset();
        const QString x = onScreen();
        settle(passGrade());
        p.revealInSheet(x);
        check("showing the answer of a question on screen after a first-try pass, in the sheet, costs nothing",
              p.isRight(x));
        const QString y = firstOtherThan(x);
        p.begin(y, false);
        p.revealInSheet(x);
        check("showing the answer of a question that was right, in the sheet, takes it out", !p.isRight(x));
        p.revealInSheet(y);
        check("showing the answer of the question on screen, in the sheet, means its round cannot count",
              p.round_ && p.round_->spoiled() == Spoil::look);
    }

    // --- H. The width of the views column ------------------------------------------------

    void viewsColumn()
    {
        reset();
        p.begin(p.bank_.questions.first().id, false);
        check("a code question starts with the right side narrow", p.round_ && !p.round_->wide());
        settle(outputGrade());
        check("submitting a code question widens the right side", p.round_ && p.round_->wide() && *p.round_->wide() > 300);
        p.next();
        check("the next question is narrow again", p.round_ && !p.round_->wide());
        p.back();
        check("going back to the submitted code question, it is wide again", p.round_ && p.round_->wide());
    }

    // --- I. Ways of choosing ---------------------------------------------------------------

    void waysOfChoosing()
    {
        p.setKept(Kept::fresh(p.bank_));
        clearTrail();
        check("questions are chosen by level unless the learner says otherwise",
              p.choosing() == Choosing::topics && everyQuestionAsked());

        Kept byLessons = p.kept_;
        byLessons.choosing = Choosing::lessons;
        p.setKept(byLessons);
        check("every question is under a lesson of the course, in the course's order", underLessons());

        p.begin(p.pickNext(std::nullopt), false);
        qint64 lowest = std::numeric_limits<qint64>::max();
        for (const Question& question : p.bank_.questions)
            lowest = std::min(lowest, p.bank_.lessonNumber(question));
        check("questions never seen come in the course's order of lessons",
              p.round_ && p.bank_.lessonNumber(p.round_->question()) == lowest);

        const QString lesson = p.round_ ? p.round_->question().lessonKey() : QString();
        p.toggleLesson(lesson);
        bool noneOfIt = true;
        for (const Question& question : p.pool())
            noneOfIt = noneOfIt && question.lessonKey() != lesson;
        check("turning a lesson off moves on at once, and none of its questions is asked",
              p.round_ && p.round_->question().lessonKey() != lesson && noneOfIt);
        p.toggleLesson(lesson);

        sectionBox();

        p.checkNone();
        check("None turns every lesson off, and nothing is asked", p.pool().isEmpty() && !p.round_);
        p.checkAll();
        check("All turns them on again", everyQuestionAsked() && p.round_);
        p.choose(Choosing::topics);
        check("by level, the levels' boxes are what count, kept apart from the lessons'",
              p.choosing() == Choosing::topics && everyQuestionAsked());
        Kept unchecked = p.kept_;
        unchecked.checked.clear();
        p.setKept(unchecked);
        check("by level, no level checked means nothing asked, whatever the lessons", p.pool().isEmpty());
        p.choose(Choosing::lessons);
        check("back by lesson, the lessons' boxes count again", everyQuestionAsked());

        bool ordered = true;
        for (const Bank::Topic& topic : p.bank_.liveTopics())
            ordered = ordered && inOrder(topic.questions);
        for (const Bank::Lesson& each : p.bank_.liveLessons())
            ordered = ordered && inOrder(each.questions);
        check("the questions of every level and of every lesson are in the bank's order", ordered);
    }

    // Every question sits in the lesson its key names, once, and the listed lessons climb.
    bool underLessons() const
    {
        qsizetype placed = 0;
        qint64 number = std::numeric_limits<qint64>::min();
        bool climbing = true;
        for (const Bank::Section& section : p.bank_.sections) {
            for (const Bank::Lesson& lesson : section.lessons) {
                placed += lesson.questions.size();
                if (section.number != std::numeric_limits<qint64>::max()) {
                    climbing = climbing && lesson.number >= number;
                    number = lesson.number;
                }
            }
        }
        bool each = true;
        for (const Question& question : p.bank_.questions) {
            const Bank::Lesson* lesson = p.bank_.lesson(question.lessonKey());
            each = each && lesson && idsOf(lesson->questions).contains(question.id);
        }
        return climbing && each && placed == p.bank_.questions.size();
    }

    void sectionBox()
    {
        const Bank::Section* twoLessons = nullptr;
        for (const Bank::Section& section : p.bank_.sections) {
            if (section.live().size() >= 2) {
                twoLessons = &section;
                break;
            }
        }
        const char* off = "a section's box turns all its lessons off";
        const char* on = "and on again";
        if (!twoLessons) {
            skip(off, "a section with two lessons that have questions");
            skip(on, "a section with two lessons that have questions");
            return;
        }
        const Bank::Section section = *twoLessons;
        const auto allOff = [&](bool wanted) {
            const QSet<QString> offLessons = p.kept_.offLessons.value_or(QSet<QString>());
            for (const Bank::Lesson& lesson : section.live())
                if (offLessons.contains(lesson.id) != wanted)
                    return false;
            return true;
        };
        p.toggleSection(section.id);
        check(off, allOff(true));
        p.toggleSection(section.id);
        check(on, allOff(false));
    }

    // --- J. The questions file format ------------------------------------------------------

    void questionsFile()
    {
        const Bank small = Bank::decode(Practice::smallQuestionsFile()).value_or(Bank::empty());
        const auto topicIds = [&](const QString& id) {
            const Bank::Topic* topic = small.topic(id);
            return topic ? idsOf(topic->questions) : QStringList();
        };
        const auto lessonIds = [&](const QString& id) {
            const Bank::Lesson* lesson = small.lesson(id);
            return lesson ? idsOf(lesson->questions) : QStringList();
        };
        QStringList levelNames;
        if (const Bank::Group* scan = small.group(QStringLiteral("scan")))
            for (const Bank::Topic& topic : scan->topics)
                levelNames.append(topic.name);
        check("the site's questions are read with their sections, their levels and their lessons",
              small.questions.size() == 3 && !small.sections.isEmpty()
                  && small.sections.first().id == QLatin1String("scan")
                  && levelNames == QStringList{QStringLiteral("Easy"), QStringLiteral("Medium")}
                  && topicIds(QStringLiteral("scan-medium")) == QStringList{QStringLiteral("best-02-two")});

        const QString two = QStringLiteral("best-02-two"), one = QStringLiteral("best-01-one"),
                      three = QStringLiteral("elsewhere-01-three");
        check("the questions keep the order the site sends them in: not by id, and not by level",
              idsOf(small.questions) == QStringList{two, one, three} && lessonIds(QStringLiteral("best")) == QStringList{two, one}
                  && topicIds(QStringLiteral("scan-easy")) == QStringList{one, three});

        const Question* first = small.question(one);
        QStringList scanLessons;
        if (const Bank::Section* scan = small.section(QStringLiteral("scan")))
            for (const Bank::Lesson& lesson : scan->lessons)
                scanLessons.append(lesson.id);
        check("a lesson is shown by its number on the course's map, and kept in order by its place in the course",
              first && small.lessonShown(*first) == QLatin1String("2.1") && small.lessonNumber(*first) == 9
                  && scanLessons == QStringList{QStringLiteral("best"), QStringLiteral("count")});

        bool noHard = true;
        for (const Question& question : small.questions)
            noHard = noHard && (levelName(question.level) == QLatin1String("Easy") || levelName(question.level) == QLatin1String("Medium"));
        const Question* hard = small.question(three);
        check("there is no Hard: a question is Easy or Medium",
              noHard && hard && hard->level == Level::medium && first && first->level == Level::easy);

        const QString exported = QStringLiteral(
            "// Tavolin · One\n\nclass Solution {\n    func one() -> Int {\n        1\n    }\n}\n\nfunc runTests() {\n"
            "    print(Solution().one() == 1 ? \"✓\" : \"✗\")\n}\n");
        check("Copy for Xcode: the head, the code in the editor inside class Solution, and the tests after it",
              first && xcodeFile(*first, QStringLiteral("func one() -> Int {\n    1\n}\n\n")) == exported);
        check("Copy for Xcode: code the editor already holds inside class Solution is not put in a second one",
              first && xcodeFile(*first, QStringLiteral("class Solution {\n    func one() -> Int {\n        1\n    }\n}\n")) == exported);

        const QString answer = QStringLiteral("func f() -> Int {\n    let a = 1\n    let b = 2\n    return a + b\n}\n");
        const QString mine = QStringLiteral("func f() -> Int {\n    let a = 0\n    let b = 2\n    return a * b\n}\n");
        check("Copy the change: the marked lines and what lies between them",
              changedSection(answerLines(mine, answer).lines)
                  == QStringLiteral("    let a = 1\n    let b = 2\n    return a + b\n"));

        const Question* stray = small.question(three);
        const Bank::Lesson* elsewhere = small.lesson(QStringLiteral("elsewhere"));
        check("a question whose lesson the course does not list still has a place, under Other questions",
              stray && stray->lessonKey() == QLatin1String("elsewhere") && elsewhere
                  && elsewhere->section == QLatin1String("other") && idsOf(elsewhere->questions).contains(three));
    }

    // --- K. Descriptions and run output --------------------------------------------------

    void descriptions()
    {
        const QString page = QStringLiteral("https://example.com/page");
        const QString text = QStringLiteral("Write `f`,\nwhich doubles.\n\n**Example 1**\n```swift\nf(1)    // 2\n```\n"
                                            "One and one.\n\n**Limits**\n- `n` is not below zero.\n- It is under 100,\n"
                                            "  and whole.\n\nSee [the page](")
            + page + QStringLiteral(").\n");
        const QList<DescriptionPart> parts = DescriptionPart::read(text);
        const QList<DescriptionPart::Item> items{{std::nullopt, QStringLiteral("`n` is not below zero.")},
                                                 {std::nullopt, QStringLiteral("It is under 100, and whole.")}};
        const bool shaped = parts.size() == 7 && parts[0] == DescriptionPart::paragraph(QStringLiteral("Write `f`, which doubles."))
            && parts[1] == DescriptionPart::label(QStringLiteral("Example 1"))
            && parts[2] == DescriptionPart::code(QStringLiteral("f(1)    // 2"))
            && parts[3] == DescriptionPart::paragraph(QStringLiteral("One and one."))
            && parts[4] == DescriptionPart::label(QStringLiteral("Limits")) && parts[5] == DescriptionPart::list(items)
            && parts[6] == DescriptionPart::paragraph(QStringLiteral("See [the page](") + page + QStringLiteral(")."));
        check("a description is read as its parts: paragraphs, labels, examples as code, and a list", shaped);

        const QString alone = QStringLiteral("    // a comment alone stays where it is");
        check("an example too wide for the room has what it gives on a line of its own, under the call",
              commentsBelow(QStringLiteral("var numbers = [4, 2]\naddZero(&numbers)\nnumbers    // [4, 2, 0]"))
                      == QStringLiteral("var numbers = [4, 2]\naddZero(&numbers)\nnumbers\n// [4, 2, 0]")
                  && commentsBelow(alone) == alone);

        check("a link in a description carries its address, to open in the browser",
              parts.size() == 7 && prose(parts[6].text, 15).contains(QStringLiteral("href=\"") + page + QLatin1Char('"')));

        const QStringList checked{QStringLiteral("Compiling"), QStringLiteral("✓ check 7"),
                                  QStringLiteral("✗ check 8: got 0, wanted 1"), QStringLiteral("one"),
                                  QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
        QStringList never;
        for (int i = 1; i <= 8; ++i)
            never.append(QStringLiteral("error line ") + QString::number(i));
        check("a failed run shows every check's line; one that never reached the checks shows its first six lines",
              printedLines(checked) == checked && printedLines(never) == never.mid(0, 6));
    }

    // --- L. A refresh that brings new text ------------------------------------------------

    void refreshBringsText()
    {
        reset();
        const QString id = onScreen();
        if (p.round_)
            p.round_->setCode(QStringLiteral("typed by hand"));
        p.use(changedCopy(p.bank_, [&](Question& question) {
            if (question.id == id)
                question.prompt = QStringLiteral("Do it.");
            return true;
        }));
        check("new questions from the site: the question on screen becomes their copy, and keeps the code typed",
              p.round_ && p.round_->question().prompt == QLatin1String("Do it.")
                  && p.round_->code() == QLatin1String("typed by hand"));
        p.use(original);
    }

    // --- M. Bringing a kept state up to date ---------------------------------------------

    void keptUpToDate()
    {
        Kept kept = Kept::fresh(p.bank_);
        kept.checked.clear();
        kept.knownTopics = QSet<QString>();
        p.setKept(kept);
        p.checkNewTopics(p.bank_);
        const QStringList live = liveLevels();
        check("a level that is new in the kept copy when the app opens is checked, as when the site sends it",
              p.kept_.checked == QSet<QString>(live.cbegin(), live.cend()) && everyQuestionAsked());
        if (live.isEmpty())
            return;
        p.toggleTopic(live.first());
        p.checkNewTopics(p.bank_);
        check("and a level the learner unchecked stays unchecked", !p.kept_.checked.contains(live.first()));
    }

    // --- N. The LeetCode 75 and a track ---------------------------------------------------

    void tracks()
    {
        const Bank::Track* found = nullptr;
        for (const Bank::Track& track : p.bank_.tracks) {
            if (track.climb().size() >= 3) {
                found = &track;
                break;
            }
        }
        if (!found) {
            skip("going on a track, and what Next does there", "a track with three steps");
            return;
        }
        const Bank::Track t = *found;
        const QStringList steps = t.climb();
        reset();
        p.chooseLeetCode();
        const QList<Question> asked = p.pool();
        check("by the LeetCode 75, the 75 are what is asked",
              !asked.isEmpty() && std::all_of(asked.cbegin(), asked.cend(), [&](const Question& question) {
                  return p.bank_.leetcodeQuestions.contains(question.id);
              }));

        p.goOnTrack(t.number, false);
        check("going on a track puts the Medium itself on screen", onScreen() == t.question);
        QSet<QString> onTrack(steps.cbegin(), steps.cend());
        onTrack.insert(t.question);
        const QStringList pooled = idsOf(p.pool());
        check("on a track, its steps are what is asked", QSet<QString>(pooled.cbegin(), pooled.cend()) == onTrack);
        bool closedRight = true;
        for (const Bank::Track::Lesson& lesson : t.lessons) {
            const bool solved = std::all_of(lesson.steps.cbegin(), lesson.steps.cend(),
                                            [&](const QString& step) { return p.isRight(step); });
            closedRight = closedRight && p.trackFolded().contains(lesson.id) == solved;
        }
        check("coming onto a track, a lesson is closed only when every step in it is in the score", closedRight);

        p.next();
        check("Next on a track opens its lowest step not in the score", onScreen() == steps.at(0));
        settle(passGrade());
        p.next();
        check("and after a first-try pass there, the step after it", onScreen() == steps.at(1));
        p.leaveTrack();
        check("leaving a track keeps the question on screen, and what was solved on it",
              onScreen() == steps.at(1) && !p.track() && p.isRight(steps.at(0)));
        p.goOnTrack(t.number, false);
        check("coming back onto it, the steps solved there are still done", p.nextUp(t) == steps.at(1));
        p.leaveTrack();
        p.choose(Choosing::topics);
        check("choosing by level turns the LeetCode 75 way off",
              !p.kept_.byLeetCode.value_or(false) && p.choosing() == Choosing::topics);
    }

    // --- O. The filter over the LeetCode 75 ----------------------------------------------

    void leetcodeFilter()
    {
        QList<Bank::LeetCode> all;
        for (const Bank::LeetCodeSection& section : p.bank_.leetcode)
            all.append(section.problems);
        const bool withTopics = std::any_of(all.cbegin(), all.cend(), [](const Bank::LeetCode& problem) {
            return problem.topics && !problem.topics->isEmpty();
        });
        if (!withTopics) {
            skip("the filter over the LeetCode 75", "the 75 with their topics");
            return;
        }
        const auto where = [&](const std::function<bool(const Bank::LeetCode&)>& wanted) {
            QSet<qint64> found;
            for (const Bank::LeetCode& problem : all)
                if (wanted(problem))
                    found.insert(problem.number);
            return found;
        };
        const auto hasTopic = [&](const Bank::LeetCode& problem, const std::function<bool(const QString&)>& wanted) {
            const QStringList list = topics(problem.number);
            return std::any_of(list.cbegin(), list.cend(), wanted);
        };

        check("an empty filter shows every one of the 75", numbers(QString()) == where([](const auto&) { return true; }));

        const Bank::LeetCode first = all.first();
        const QString number = QString::number(first.number);
        check("a number shows that problem, matched from its first digit",
              numbers(number).contains(first.number)
                  && (number.size() < 2 || !numbers(number.mid(1)).contains(first.number)));

        check("dp shows the dynamic programming problems, and only them",
              numbers(QStringLiteral("dp")) == where([&](const Bank::LeetCode& problem) {
                  return hasTopic(problem, [](const QString& topic) {
                      return fold(topic) == QLatin1String("dp") || fold(topic) == QLatin1String("dynamic programming");
                  });
              }));

        QString topic;
        for (const Bank::LeetCode& problem : all)
            if (topic.isEmpty() && problem.topics && !problem.topics->isEmpty())
                topic = problem.topics->first();
        check("capitals and accents do not matter",
              !numbers(topic).isEmpty() && numbers(loud(topic)) == numbers(topic));

        const QSet<qint64> trees = where([&](const Bank::LeetCode& problem) {
            return hasTopic(problem, [](const QString& each) { return fold(each).contains(QLatin1String("tree")); })
                || fold(problem.title).contains(QLatin1String("tree"));
        });
        check("a word that ends in s matches without it: trees shows the tree problems",
              numbers(QStringLiteral("trees")) == trees);

        const QSet<qint64> binarySearch = where([&](const Bank::LeetCode& problem) {
            return hasTopic(problem, [](const QString& each) { return fold(each).contains(QLatin1String("binary search")); })
                || fold(problem.title).contains(QLatin1String("binary search"));
        });
        check("words are a phrase first: binary search shows the topic Binary Search, not every binary tree",
              binarySearch.isEmpty() || numbers(QStringLiteral("binary search")) == binarySearch);

        const QSet<qint64> mediumGraphs = where([&](const Bank::LeetCode& problem) {
            return problem.level == QLatin1String("Medium")
                && hasTopic(problem, [](const QString& each) { return fold(each).contains(QLatin1String("graph")); });
        });
        check("a phrase no problem has falls back to each word: medium graphs shows the Medium graph problems",
              numbers(QStringLiteral("medium graphs")) == mediumGraphs);

        check("a filter that matches nothing shows no section",
              p.bank_.leetcodeMatching(QStringLiteral("zqxv nowhere")).isEmpty());
    }

    // --- P. The filter by level and by lesson --------------------------------------------

    void questionFilter()
    {
        if (p.bank_.questions.size() < 2) {
            skip("the filter by level and by lesson", "two questions or more");
            return;
        }
        const QStringList every = idsOf(p.bank_.questions);
        check("by level and by lesson, an empty filter shows every problem", ids(QString()) == every);

        const Bank::Lesson lesson = p.bank_.liveLessons().first();
        const QStringList theirs = idsOf(lesson.questions);
        const auto holdsAll = [](const QStringList& shown, const QStringList& wanted) {
            return std::all_of(wanted.cbegin(), wanted.cend(), [&](const QString& id) { return shown.contains(id); });
        };
        const QStringList fromSecond = lesson.shown.size() > 1 ? ids(lesson.shown.mid(1)) : QStringList();
        check("a lesson's number shows that lesson's problems, matched from its first digit",
              holdsAll(ids(lesson.shown), theirs)
                  && std::none_of(theirs.cbegin(), theirs.cend(), [&](const QString& id) { return fromSecond.contains(id); }));

        const Question named = p.bank_.questions.last();
        check("a problem's name shows that problem", ids(named.title).contains(named.id));
        check("capitals and accents do not matter", ids(loud(named.title)) == ids(named.title));

        bool leetcodeNumber = true;
        for (auto tag = p.bank_.leetcodeOf.cbegin(); tag != p.bank_.leetcodeOf.cend(); ++tag) {
            if (p.bank_.question(tag.key())) {
                leetcodeNumber = ids(QString::number(tag->number)).contains(tag.key());
                break;
            }
        }
        check("a LeetCode number shows the course's problem for it", leetcodeNumber);

        QStringList both;
        for (const Question& question : p.bank_.questions) {
            const QString words = p.bank_.filterFields(question).words.join(QLatin1Char(' '));
            if (words.contains(QLatin1String("binary")) && words.contains(QLatin1String("search")))
                both.append(question.id);
        }
        const char* fallBack = "a phrase no problem has falls back to each word: search binary finds the problems with both words";
        if (both.isEmpty())
            skip("the filter's fall back to each word", "problems with the words binary and search");
        else
            check(fallBack, ids(QStringLiteral("search binary")) == both);

        check("a filter that matches nothing shows no problem", ids(QStringLiteral("zqxv nowhere")).isEmpty());
    }

    // --- Q. A refresh keeps the window ---------------------------------------------------

    void refreshKeepsWindow()
    {
        if (!p.usesBankFile_) {
            skip("a refresh leaves the window as it was", "a questions file named by TAVOLIN_BANK");
            return;
        }
        const QString typed = QStringLiteral("// typed in the editor");
        const QString starter = QStringLiteral("// the new starter\n");
        const auto newStarter = [&](const QString& id) {
            return changedCopy(original, [&](Question& question) {
                if (question.id == id)
                    question.starter = starter;
                return true;
            });
        };
        const auto without = [&](const QString& id) {
            return changedCopy(original, [&](Question& question) { return question.id != id; });
        };

        reset();
        const QString shown = onScreen();
        const QString filter = p.filter_;
        p.choose(Choosing::lessons);
        p.setFilter(QStringLiteral("a"));
        if (p.round_)
            p.round_->setCode(typed);
        p.look(true);
        p.use(newStarter(shown));
        check("a refresh keeps the problem on screen, with the code typed in it and its answer shown, the filter and the way",
              onScreen() == shown && p.round_->code() == typed && p.round_->showsAnswer()
                  && p.filter_ == QLatin1String("a") && p.choosing() == Choosing::lessons);
        p.setFilter(filter);
        p.use(original);

        reset();
        p.use(newStarter(onScreen()));
        check("a refresh puts the new starter in an editor that was never typed in",
              p.round_ && p.round_->code() == starter);
        p.use(original);

        reset();
        if (p.round_)
            p.round_->setCode(typed);
        p.use(newStarter(onScreen()));
        check("and keeps code that was typed in, whatever the starter becomes", p.round_ && p.round_->code() == typed);
        p.use(original);

        reset();
        const QString a = onScreen();
        p.next();
        const QString b = onScreen();
        p.next();
        const QString c = onScreen();
        const std::optional<QString> keptOn = p.use(without(b));
        const bool stayed = !keptOn && onScreen() == c;
        p.back();
        check("a refresh without a problem Back would go to keeps the problem on screen, and Back skips the one removed",
              stayed && onScreen() == a);
        p.use(original);

        reset();
        const Question removed = p.round_ ? p.round_->question() : Question();
        const std::optional<QString> gone = p.use(without(removed.id));
        check("a refresh without the problem on screen opens another problem, and names the one removed",
              p.round_ && onScreen() != removed.id && gone == removed.title);
        p.use(original);
    }
};

QByteArray Practice::smallQuestionsFile()
{
    return QByteArray(smallFile);
}

int Practice::selfTest()
{
    return SelfCheck(*this).run();
}
