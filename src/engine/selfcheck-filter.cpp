// The self-check's chapters on the filter: over the LeetCode 75, and by level and by lesson.
#include "selfcheck.h"

#include "practice.h"

#include "bank/filter.h"

#include <algorithm>
#include <functional>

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

} // namespace

QSet<qint64> SelfCheck::numbers(const QString& filter) const
{
    QSet<qint64> found;
    for (const Bank::LeetCodeSection& section : p.bank().leetcodeMatching(filter))
        for (const Bank::LeetCode& problem : section.problems)
            found.insert(problem.number);
    return found;
}

QStringList SelfCheck::topics(qint64 number) const
{
    for (const Bank::LeetCodeSection& section : p.bank().leetcode)
        for (const Bank::LeetCode& problem : section.problems)
            if (problem.number == number)
                return problem.topics.value_or(QStringList());
    return {};
}

QStringList SelfCheck::ids(const QString& filter) const { return idsOf(p.bank().questionsMatching(filter)); }

// --- O. The filter over the LeetCode 75 ------------------------------------------------

void SelfCheck::leetcodeFilter()
{
    QList<Bank::LeetCode> all;
    for (const Bank::LeetCodeSection& section : p.bank().leetcode)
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
