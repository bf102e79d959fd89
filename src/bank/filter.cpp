// Finding questions and LeetCode problems by the words of a filter: the phrase first, then
// each word. Runs on every keystroke over the whole bank, so folding has a plain-ASCII path.

#include "filter.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isNumeric(const QString& term, bool dotCounts)
{
    return std::all_of(term.cbegin(), term.cend(), [&](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (dotCounts && c == QLatin1Char('.'));
    });
}

// A term of four or more characters that ends in s also matches without it.
QString stem(const QString& term)
{
    return term.size() > 3 && term.endsWith(QLatin1Char('s')) ? term.chopped(1) : term;
}

bool anyContains(const QStringList& words, const QString& part)
{
    return std::any_of(words.cbegin(), words.cend(), [&](const QString& w) { return w.contains(part); });
}

bool questionHas(const Bank::FilterFields& fields, const QString& term)
{
    if (isNumeric(term, true))
        return std::any_of(fields.numbers.cbegin(), fields.numbers.cend(),
                           [&](const QString& n) { return n.startsWith(term); });
    return anyContains(fields.words, stem(term));
}

// Phrase first: when any item matches the whole phrase, those items; else the items that
// match every word. matches(i, term) tells whether item i matches one term.
QList<bool> matchAll(qsizetype count, const QStringList& words,
                     const std::function<bool(qsizetype, const QString&)>& matches)
{
    QList<bool> found(count, true);
    if (words.isEmpty())
        return found;
    const QString phrase = words.join(QLatin1Char(' '));
    bool any = false;
    for (qsizetype i = 0; i < count; ++i)
        any |= (found[i] = matches(i, phrase));
    if (any || words.size() == 1)
        return found;
    for (qsizetype i = 0; i < count; ++i)
        found[i] = std::all_of(words.cbegin(), words.cend(), [&](const QString& w) { return matches(i, w); });
    return found;
}

} // namespace

QString fold(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    const QString split = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(split.size());
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            bare.append(c);
    return bare;
}

QStringList Bank::LeetCode::words(const QString& text)
{
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"));
    return fold(text).split(apart, Qt::SkipEmptyParts);
}

bool Bank::LeetCode::has(const QString& term, const QString& sectionName) const
{
    const QString digits = QString::number(number);
    if (isNumeric(term, false))
        return digits.startsWith(term);
    QStringList fields{digits, fold(title), fold(sectionName), fold(level)};
    for (const QString& topic : topics.value_or(QStringList()))
        fields.append(fold(topic));
    return anyContains(fields, stem(term));
}

QString Bank::leetcodeSectionName(const LeetCodeSection& section) const
{
    const Group* named = group(section.section);
    return named ? named->name : section.section;
}

Bank::FilterFields Bank::filterFields(const Question& question) const
{
    const QString shown = lessonShown(question);
    const Lesson* inBank = lesson(question.lessonKey());
    const Topic* inTopic = topic(question.topic);
    const Group* inGroup = inTopic ? group(inTopic->group) : nullptr;

    FilterFields fields;
    fields.numbers.append(shown);
    fields.words = {fold(question.title), fold(shown), fold(inBank ? inBank->title : question.lessonTitle),
                    inGroup ? fold(inGroup->name) : QString(), fold(levelName(question.level))};
    const auto tag = leetcodeOf.constFind(question.id);
    if (tag != leetcodeOf.constEnd()) {
        fields.numbers.append(QString::number(tag->number));
        fields.words.append(QString::number(tag->number));
    }
    const auto problem = leetcodeFor.constFind(question.id);
    if (problem != leetcodeFor.constEnd()) {
        fields.words.append(fold(problem->title));
        for (const QString& topic : problem->topics.value_or(QStringList()))
            fields.words.append(fold(topic));
    }
    return fields;
}

QList<Question> Bank::questionsMatching(const QString& filter) const
{
    const QStringList words = LeetCode::words(filter);
    if (words.isEmpty())
        return questions;
    QList<FilterFields> fields;
    fields.reserve(questions.size());
    for (const Question& question : questions)
        fields.append(filterFields(question));
    const QList<bool> found = matchAll(questions.size(), words,
                                       [&](qsizetype i, const QString& term) { return questionHas(fields[i], term); });
    QList<Question> out;
    for (qsizetype i = 0; i < questions.size(); ++i)
        if (found[i])
            out.append(questions[i]);
    return out;
}

QList<Bank::LeetCodeSection> Bank::leetcodeMatching(const QString& filter) const
{
    const QStringList words = LeetCode::words(filter);
    if (words.isEmpty())
        return leetcode;
    // The phrase is tried over every problem of every section before any section is cut.
    QList<std::pair<const LeetCode*, QString>> all;
    for (const LeetCodeSection& section : leetcode) {
        const QString name = leetcodeSectionName(section);
        for (const LeetCode& problem : section.problems)
            all.append({&problem, name});
    }
    const QList<bool> found = matchAll(all.size(), words, [&](qsizetype i, const QString& term) {
        return all[i].first->has(term, all[i].second);
    });
    QList<LeetCodeSection> out;
    qsizetype i = 0;
    for (const LeetCodeSection& section : leetcode) {
        LeetCodeSection kept{section.section, {}};
        for (const LeetCode& problem : section.problems)
            if (found[i++])
                kept.problems.append(problem);
        if (!kept.problems.isEmpty())
            out.append(kept);
    }
    return out;
}

QList<FilteredQuestions::Part> FilteredQuestions::parts(const QList<Question>& questions, const Bank& bank,
                                                         bool byLesson)
{
    QList<Part> parts;
    for (const Question& question : questions) {
        Part part;
        Group group;
        if (byLesson) {
            const QString key = question.lessonKey();
            const Bank::Lesson* lesson = bank.lesson(key);
            part.id = lesson ? lesson->section : QStringLiteral("other");
            const Bank::Section* section = bank.section(part.id);
            part.name = section ? section->label : QStringLiteral("Other questions");
            group.id = key;
            group.name = bank.lessonShown(question) + QStringLiteral("  ")
                + (lesson ? lesson->title : question.lessonTitle);
        } else {
            const Bank::Topic* topic = bank.topic(question.topic);
            part.id = topic ? topic->group : QStringLiteral("other");
            const Bank::Group* named = bank.group(part.id);
            part.name = named ? named->name : QStringLiteral("Other");
            group.id = question.topic;
            group.name = topic ? topic->name : levelName(question.level);
        }
        auto into = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.id == part.id; });
        if (into == parts.end()) {
            parts.append(part);
            into = parts.end() - 1;
        }
        auto in = std::find_if(into->groups.begin(), into->groups.end(),
                               [&](const Group& g) { return g.id == group.id; });
        if (in == into->groups.end()) {
            into->groups.append(group);
            in = into->groups.end() - 1;
        }
        in->questions.append(question);
    }
    return parts;
}
