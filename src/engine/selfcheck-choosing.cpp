// The self-check's chapters on choosing the next question: the bank's order, the return of a
// miss, and the two ways of choosing.
#include "selfcheck.h"

#include "practice.h"

#include <algorithm>
#include <limits>

// --- C. Everything once ----------------------------------------------------------------

void SelfCheck::everythingOnce()
{
    reset();
    QStringList noted;
    for (qsizetype i = 0; i < p.bank().questions.size(); ++i) {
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
          noted == idsOf(p.bank().questions));
}

// --- D. The return of a miss -----------------------------------------------------------

void SelfCheck::missReturns()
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

// --- I. Ways of choosing ---------------------------------------------------------------

void SelfCheck::waysOfChoosing()
{
    p.setKept(Kept::fresh(p.bank()));
    p.clearTrail();
    check("questions are chosen by level unless the learner says otherwise",
          p.choosing() == Choosing::topics && everyQuestionAsked());

    Kept byLessons = p.kept();
    byLessons.choosing = Choosing::lessons;
    p.setKept(byLessons);
    check("every question is under a lesson of the course, in the course's order", underLessons());

    p.begin(p.pickNext(std::nullopt), false);
    qint64 lowest = std::numeric_limits<qint64>::max();
    for (const Question& question : p.bank().questions)
        lowest = std::min(lowest, p.bank().lessonNumber(question));
    check("questions never seen come in the course's order of lessons",
          p.round() && p.bank().lessonNumber(p.round()->question()) == lowest);

    const QString lesson = p.round() ? p.round()->question().lessonKey() : QString();
    p.toggleLesson(lesson);
    bool noneOfIt = true;
    for (const Question& question : p.pool())
        noneOfIt = noneOfIt && question.lessonKey() != lesson;
    check("turning a lesson off moves on at once, and none of its questions is asked",
          p.round() && p.round()->question().lessonKey() != lesson && noneOfIt);
    p.toggleLesson(lesson);

    sectionBox();

    p.checkNone();
    check("None turns every lesson off, and nothing is asked", p.pool().isEmpty() && !p.round());
    p.checkAll();
    check("All turns them on again", everyQuestionAsked() && p.round());
    p.choose(Choosing::topics);
    check("by level, the levels' boxes are what count, kept apart from the lessons'",
          p.choosing() == Choosing::topics && everyQuestionAsked());
    Kept unchecked = p.kept();
    unchecked.checked.clear();
    p.setKept(unchecked);
    check("by level, no level checked means nothing asked, whatever the lessons", p.pool().isEmpty());
    p.choose(Choosing::lessons);
    check("back by lesson, the lessons' boxes count again", everyQuestionAsked());

    bool ordered = true;
    for (const Bank::Topic& topic : p.bank().liveTopics())
        ordered = ordered && inOrder(topic.questions);
    for (const Bank::Lesson& each : p.bank().liveLessons())
        ordered = ordered && inOrder(each.questions);
    check("the questions of every level and of every lesson are in the bank's order", ordered);
}

// The course as assembly lays it out: the lessons climb by number within each section, the
// sections come in the order the climbing lessons first meet them, "Other questions" last,
// and every question sits once in the lesson its key names. Sections may interleave numbers.
bool SelfCheck::underLessons() const
{
    const QList<Bank::Section>& sections = p.bank().sections;
    bool ordered = true;
    qint64 sectionStart = std::numeric_limits<qint64>::min();
    QStringList placed;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const Bank::Section& section = sections[s];
        if (section.lessons.isEmpty())
            return false; // a section is only ever made for a lesson
        if (section.id == QLatin1String("other") && section.number == std::numeric_limits<qint64>::max()) {
            ordered = ordered && s == sections.size() - 1;
        } else {
            ordered = ordered && section.lessons.first().number >= sectionStart;
            sectionStart = section.lessons.first().number;
        }
        qint64 lessonNumber = std::numeric_limits<qint64>::min();
        for (const Bank::Lesson& lesson : section.lessons) {
            ordered = ordered && lesson.number >= lessonNumber && lesson.section == section.id;
            lessonNumber = lesson.number;
            for (const Question& question : lesson.questions) {
                ordered = ordered && question.lessonKey() == lesson.id;
                placed.append(question.id);
            }
        }
    }
    QStringList every = idsOf(p.bank().questions);
    placed.sort();
    every.sort();
    return ordered && placed == every;
}

void SelfCheck::sectionBox()
{
    const Bank::Section* twoLessons = nullptr;
    for (const Bank::Section& section : p.bank().sections) {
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
        const QSet<QString> offLessons = p.kept().offLessons.value_or(QSet<QString>());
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
