// The self-check's chapters on the filter: over the LeetCode 75, and by level and by lesson.
#include "selfcheck.h"

#include "practice.h"

#include "bank/filter.h"

#include <algorithm>

namespace {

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

// Whether some word, folded, holds a filter term or, when the term is longer than three
// characters and ends in s, the term without its s.
bool holdsTerm(const QStringList& words, const QString& term)
{
    const QString stem = term.size() > 3 && term.endsWith(QLatin1Char('s')) ? term.chopped(1) : term;
    return std::any_of(words.cbegin(), words.cend(), [&](const QString& word) { return fold(word).contains(stem); });
}

} // namespace

QSet<qint64> SelfCheck::numbers(const QString& filter) const
{
    QSet<qint64> found;
    for (const Bank::LeetCodeSection& section : p.bank().leetcodeMatching(filter))
        for (const Bank::LeetCode& problem : section.problems)
            found.insert(problem.number);
    return found;
}

QStringList SelfCheck::ids(const QString& filter) const { return idsOf(p.bank().questionsMatching(filter)); }

// --- O. The filter over the LeetCode 75 ------------------------------------------------

void SelfCheck::leetcodeFilter()
{
    // Each problem with its words as the filter's rules list them: the number, the title, the
    // section's name, the level and the topics. What each statement expects is worked out
    // from these words, apart from the filter that is being checked.
    struct Problem {
        qint64 number;
        QStringList words;
        QStringList topics;
    };
    QList<Problem> all;
    for (const Bank::LeetCodeSection& section : p.bank().leetcode) {
        const Bank::Group* group = p.bank().group(section.section);
        const QString sectionName = group ? group->name : section.section;
        for (const Bank::LeetCode& problem : section.problems) {
            const QStringList topics = problem.topics.value_or(QStringList());
            all.append({problem.number,
                        QStringList{QString::number(problem.number), problem.title, sectionName, problem.level} + topics,
                        topics});
        }
    }
    const bool withTopics =
        std::any_of(all.cbegin(), all.cend(), [](const Problem& problem) { return !problem.topics.isEmpty(); });
    if (!withTopics) {
        skip("the filter over the LeetCode 75", "the 75 with their topics");
        return;
    }
    const auto having = [&](const QStringList& terms) {
        QSet<qint64> found;
        for (const Problem& problem : all)
            if (std::all_of(terms.cbegin(), terms.cend(), [&](const QString& term) { return holdsTerm(problem.words, term); }))
                found.insert(problem.number);
        return found;
    };
    // A statement the 75 give nothing to: skipped rather than passed on empty sets.
    const auto checkOn = [&](const char* statement, const QSet<qint64>& wanted, const QString& filter,
                             const char* needs) {
        if (wanted.isEmpty())
            skip(statement, needs);
        else
            check(statement, numbers(filter) == wanted);
    };

    QSet<qint64> every;
    for (const Problem& problem : all)
        every.insert(problem.number);
    check("an empty filter shows every one of the 75", numbers(QString()) == every);

    // The number, and the number without its first digit, each show what begins with it.
    const auto startingWith = [&](const QString& digits) {
        QSet<qint64> found;
        for (const Problem& problem : all)
            if (QString::number(problem.number).startsWith(digits))
                found.insert(problem.number);
        return found;
    };
    const QString number = QString::number(all.first().number);
    const QString tail = number.mid(1);
    check("a number shows that problem, matched from its first digit",
          numbers(number) == startingWith(number) && (tail.isEmpty() || numbers(tail) == startingWith(tail)));

    checkOn("dp shows the dynamic programming problems, and only them", having({QStringLiteral("dp")}),
            QStringLiteral("dp"), "problems with the word dp");

    QString topic;
    for (const Problem& problem : all)
        if (topic.isEmpty() && !problem.topics.isEmpty())
            topic = problem.topics.first();
    check("capitals and accents do not matter", !numbers(topic).isEmpty() && numbers(loud(topic)) == numbers(topic));

    checkOn("a word that ends in s matches without it: trees shows the tree problems", having({QStringLiteral("tree")}),
            QStringLiteral("trees"), "problems with the word tree");

    checkOn("words are a phrase first: binary search shows the topic Binary Search, not every binary tree",
            having({QStringLiteral("binary search")}), QStringLiteral("binary search"),
            "problems with the words binary search together");

    // Each word only counts while no problem has the phrase.
    const bool phrase = !having({QStringLiteral("medium graphs")}).isEmpty();
    checkOn("a phrase no problem has falls back to each word: medium graphs shows the Medium graph problems",
            phrase ? QSet<qint64>() : having({QStringLiteral("medium"), QStringLiteral("graphs")}),
            QStringLiteral("medium graphs"), "Medium problems with the word graph, and none that says medium graphs");

    check("a filter that matches nothing shows no section",
          p.bank().leetcodeMatching(QStringLiteral("zqxv nowhere")).isEmpty());
}

// --- P. The filter by level and by lesson ----------------------------------------------

void SelfCheck::questionFilter()
{
    if (p.bank().questions.size() < 2) {
        skip("the filter by level and by lesson", "two questions or more");
        return;
    }
    const QStringList every = idsOf(p.bank().questions);
    check("by level and by lesson, an empty filter shows every problem", ids(QString()) == every);

    const Bank::Lesson lesson = p.bank().liveLessons().first();
    const QStringList theirs = idsOf(lesson.questions);
    const auto holdsAll = [](const QStringList& shown, const QStringList& wanted) {
        return std::all_of(wanted.cbegin(), wanted.cend(), [&](const QString& id) { return shown.contains(id); });
    };
    const QStringList fromSecond = lesson.shown.size() > 1 ? ids(lesson.shown.mid(1)) : QStringList();
    check("a lesson's number shows that lesson's problems, matched from its first digit",
          holdsAll(ids(lesson.shown), theirs)
              && std::none_of(theirs.cbegin(), theirs.cend(), [&](const QString& id) { return fromSecond.contains(id); }));

    const Question named = p.bank().questions.last();
    check("a problem's name shows that problem", ids(named.title).contains(named.id));
    check("capitals and accents do not matter", ids(loud(named.title)) == ids(named.title));

    bool leetcodeNumber = true;
    for (auto tag = p.bank().leetcodeOf.cbegin(); tag != p.bank().leetcodeOf.cend(); ++tag) {
        if (p.bank().question(tag.key())) {
            leetcodeNumber = ids(QString::number(tag->number)).contains(tag.key());
            break;
        }
    }
    check("a LeetCode number shows the course's problem for it", leetcodeNumber);

    QStringList both;
    for (const Question& question : p.bank().questions) {
        const QString words = p.bank().filterFields(question).words.join(QLatin1Char(' '));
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
