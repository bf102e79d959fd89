// The self-check's chapters on a refresh: new text for the question on screen, and the window
// kept as it was.
#include "selfcheck.h"

#include "practice.h"

#include <functional>
#include <limits>

namespace {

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
                if (bank.topicOf(question) == topic.id)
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

} // namespace

// --- L. A refresh that brings new text -------------------------------------------------

void SelfCheck::refreshBringsText()
{
    reset();
    const QString id = onScreen();
    if (p.round())
        p.round()->setCode(QStringLiteral("typed by hand"));
    p.use(changedCopy(p.bank(), [&](Question& question) {
        if (question.id == id)
            question.prompt = QStringLiteral("Do it.");
        return true;
    }));
    check("new questions from the site: the question on screen becomes their copy, and keeps the code typed",
          p.round() && p.round()->question().prompt == QLatin1String("Do it.")
              && p.round()->code() == QLatin1String("typed by hand"));
    p.use(original);
}

// --- Q. A refresh keeps the window -----------------------------------------------------

void SelfCheck::refreshKeepsWindow()
{
    if (!p.usesBankFile()) {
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
    const QString filter = p.filter();
    p.choose(Choosing::lessons);
    p.setFilter(QStringLiteral("a"));
    if (p.round())
        p.round()->setCode(typed);
    p.look(true);
    p.use(newStarter(shown));
    check("a refresh keeps the problem on screen, with the code typed in it and its answer shown, the filter and the way",
          onScreen() == shown && p.round()->code() == typed && p.round()->showsAnswer()
              && p.filter() == QLatin1String("a") && p.choosing() == Choosing::lessons);
    p.setFilter(filter);
    p.use(original);

    reset();
    p.use(newStarter(onScreen()));
    check("a refresh puts the new starter in an editor that was never typed in",
          p.round() && p.round()->code() == starter);
    p.use(original);

    reset();
    if (p.round())
        p.round()->setCode(typed);
    p.use(newStarter(onScreen()));
    check("and keeps code that was typed in, whatever the starter becomes", p.round() && p.round()->code() == typed);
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
    const Question removed = p.round() ? p.round()->question() : Question();
    const std::optional<QString> gone = p.use(without(removed.id));
    check("a refresh without the problem on screen opens another problem, and names the one removed",
          p.round() && onScreen() != removed.id && gone == removed.title);
    p.use(original);
}
