// The self-check's chapters on the learner's boxes: levels checked and unchecked, a question
// opened from the sheet, and levels that are new.
#include "selfcheck.h"

#include "practice.h"

// --- B. Checks -------------------------------------------------------------------------

void SelfCheck::checks()
{
    const Question* q2 = p.bank().question(q2_);
    const QString level = q2 ? p.bank().topicOf(*q2) : QString();
    p.toggleTopic(level);
    if (liveLevels().size() < 2)
        skip("unchecking its level moves on at once", "two levels with questions");
    else
        check("unchecking its level moves on at once", p.round() && levelOnScreen() != level);
    check("and the point stays lost", !p.isRight(q2_));
    check("the score never goes below zero", overallRight() == 0);
    p.toggleTopic(level);
    p.checkNone();
    check("with nothing checked there is no question", !p.round());
    p.toggleTopic(level);
    check("checking a level brings one of its questions", p.round() && levelOnScreen() == level);
    p.checkAll();
}

// --- F. The sheet and the checks -------------------------------------------------------

void SelfCheck::sheetAndChecks()
{
    reset();
    const Question z = p.bank().questions.last();
    const QString zLevel = p.bank().topicOf(z);
    QString m;
    for (const QString& level : liveLevels()) {
        if (level != zLevel) {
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
    p.toggleTopic(zLevel);
    check(first, onScreen() != z.id);
    p.open(z.id);
    p.toggleTopic(m);
    check(second, onScreen() == z.id);
    p.checkAll();
}

// --- M. Bringing a kept state up to date -----------------------------------------------

void SelfCheck::keptUpToDate()
{
    Kept kept = Kept::fresh(p.bank());
    kept.checked.clear();
    kept.knownTopics = QSet<QString>();
    p.setKept(kept);
    p.checkNewTopics(p.bank());
    const QStringList live = liveLevels();
    check("a level that is new in the kept copy when the app opens is checked, as when the site sends it",
          p.kept().checked == QSet<QString>(live.cbegin(), live.cend()) && everyQuestionAsked());
    if (live.isEmpty())
        return;
    p.toggleTopic(live.first());
    p.checkNewTopics(p.bank());
    check("and a level the learner unchecked stays unchecked", !p.kept().checked.contains(live.first()));
}
