// The rules self-check: how it is played and reported. The statements themselves are in the
// chapter files beside it.
#include "selfcheck.h"

#include "practice.h"

SelfCheck::SelfCheck(Practice& practice) : p(practice) {}

int SelfCheck::run()
{
    const qsizetype count = p.bank().questions.size();
    // With fewer than four questions nothing is played, original stays unset and run answers 1
    // without a summary line.
    if (count < 4) {
        p.printLine(QStringLiteral("The rules need four questions to be played, and there are ")
                    + QString::number(count) + QStringLiteral(". Name a file of questions with TAVOLIN_BANK."));
        return 1;
    }
    // Copied before any chapter changes the bank, so the refresh chapters have the starting bank
    // to come back to.
    original = p.bank();
    // The chapters share p's state and the fields below, so their order matters: scoring runs
    // before checks because it sets q2_, which checks reads.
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
    // Only failed statements count; skipped ones are reported in the summary but leave this number
    // unchanged.
    return failures;
}

// --- The self-check's own operations ---------------------------------------------------------

void SelfCheck::check(const char* statement, bool holds)
{
    // Both prefixes are five characters wide, so the statements line up in one column.
    p.printLine((holds ? QStringLiteral("ok   ") : QStringLiteral("FAIL ")) + QString::fromUtf8(statement));
    if (!holds)
        ++failures;
}

void SelfCheck::skip(const char* statement, const char* what)
{
    p.printLine(QStringLiteral("skip ") + QString::fromUtf8(statement)
                + QStringLiteral(" (these questions cannot play it: it needs ") + QString::fromUtf8(what)
                + QStringLiteral(")"));
    ++skips;
}

// The kept state is set before pickNext, so the question picked follows the fresh learner choosing
// by topic, with no question to avoid.
void SelfCheck::reset()
{
    Kept kept = Kept::fresh(p.bank());
    kept.choosing = Choosing::topics;
    p.setKept(kept);
    p.clearTrail();
    p.setSheet(std::nullopt);
    p.begin(p.pickNext(std::nullopt), false);
}

void SelfCheck::summary()
{
    if (skips > 0) {
        // For example, skips of 1 prints "1 rule was not played: these questions cannot play it."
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

// True only when bank positions rise strictly: a repeated question, or one missing from order
// (read as -1, which is not above the starting -1), gives false; an empty list gives true.
bool SelfCheck::inOrder(const QList<Question>& questions) const
{
    qint64 before = -1;
    for (const Question& question : questions) {
        const qint64 at = p.bank().order.value(question.id, -1);
        if (at <= before)
            return false;
        before = at;
    }
    return true;
}

QStringList SelfCheck::idsOf(const QList<Question>& questions)
{
    QStringList ids;
    for (const Question& question : questions)
        ids.append(question.id);
    return ids;
}

// --- What the statements read ----------------------------------------------------------------

QString SelfCheck::onScreen() const { return p.round() ? p.round()->question().id : QString(); }

void SelfCheck::settle(const Grade& grade)
{
    if (p.round())
        p.settle(p.round(), grade);
}

// Each of these reads false, or an empty string, when no round is on screen.
bool SelfCheck::eventIs(ScoreEvent event) const { return p.round() && p.round()->event() == event; }
bool SelfCheck::phaseIs(Phase phase) const { return p.round() && p.round()->phase() == phase; }
int SelfCheck::overallRight() const { return p.overall().right; }
// Compares sizes only: the pool holds as many questions as the bank.
bool SelfCheck::everyQuestionAsked() const { return p.pool().size() == p.bank().questions.size(); }
QString SelfCheck::levelOnScreen() const { return p.round() ? p.bank().topicOf(p.round()->question()) : QString(); }

QStringList SelfCheck::liveLevels() const
{
    QStringList levels;
    for (const Bank::Topic& topic : p.bank().liveTopics())
        levels.append(topic.id);
    return levels;
}

// Walks the bank in its order; empty when every question has that id or the bank is empty.
QString SelfCheck::firstOtherThan(const QString& id) const
{
    for (const Question& question : p.bank().questions)
        if (question.id != id)
            return question.id;
    return QString();
}

Grade SelfCheck::passGrade() { return Grade{true, QStringLiteral("It passed."), {}}; }
Grade SelfCheck::missGrade() { return Grade{false, QStringLiteral("It failed."), {}}; }
