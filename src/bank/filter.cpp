// Finding questions and LeetCode problems by the words of a filter: the phrase first, then
// each word. Runs on every keystroke over the whole bank, so folding has a plain-ASCII path.

#include "filter.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QString withoutMarks(const QString& text)
{
    const QString split = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(split.size());
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            bare.append(c);
    return bare;
}

bool isDigits(const QString& term, bool dotCounts)
{
    return std::all_of(term.cbegin(), term.cend(), [&](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (dotCounts && c == QLatin1Char('.'));
    });
}

// One folded filter term, classified once rather than for every item it is matched against.
struct Term {
    explicit Term(const QString& text)
        : text(text)
        , numeric(isDigits(text, true))
        , digits(isDigits(text, false))
        // A term of four or more characters that ends in s also matches without it. Whatever
        // contains the term contains its stem, so the stem alone is searched.
        , stem(text.size() > 3 && text.endsWith(QLatin1Char('s')) ? text.chopped(1) : text)
    {
    }
    QString text;
    bool numeric; // digits and dots: matched against a question's numbers
    bool digits;  // digits only: matched against a problem's number
    QString stem;
};

char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Whether text, once folded, contains part (already folded). Plain ASCII is compared in
// place without a folded copy; the first other character sends the text through fold.
// A match found before that character stands: folding never changes plain ASCII letters
// or puts anything between them.
bool foldedContains(const QString& text, const QString& part)
{
    const auto* t = reinterpret_cast<const char16_t*>(text.constData());
    const auto* p = reinterpret_cast<const char16_t*>(part.constData());
    const qsizetype n = text.size(), m = part.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] >= 0x80)
            return fold(text).contains(part);
        if (i + m > n || lowerAscii(t[i]) != p[0])
            continue;
        qsizetype j = 1;
        while (j < m && lowerAscii(t[i + j]) == p[j])
            ++j;
        if (j == m)
            return true;
    }
    return m == 0;
}

bool anyContains(const QStringList& texts, const QString& part)
{
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return foldedContains(t, part); });
}

// A question's numbers and words as the bank holds them, not yet folded: pointers into the
// bank where it can, so that matching the whole bank copies almost nothing.
struct QuestionText {
    QuestionText(const Bank& bank, const Question& question)
        : title(&question.title)
        , level(levelName(question.level))
    {
        // The lesson id itself when there is one: no copy of the key for each question.
        const Bank::Lesson* inBank =
            question.lessonId ? bank.lesson(*question.lessonId) : bank.lesson(question.lessonKey());
        shown = inBank ? inBank->shown : bank.lessonShown(question);
        lessonTitle = inBank ? &inBank->title : &question.lessonTitle;
        const Bank::Topic* inTopic = bank.topic(question.topic);
        const Bank::Group* inGroup = inTopic ? bank.group(inTopic->group) : nullptr;
        groupName = inGroup ? &inGroup->name : nullptr;
        const auto tag = bank.leetcodeOf.constFind(question.id);
        if (tag != bank.leetcodeOf.constEnd())
            leetcodeNumber = QString::number(tag->number);
        const auto found = bank.leetcodeFor.constFind(question.id);
        problem = found == bank.leetcodeFor.constEnd() ? nullptr : &*found;
    }

    // The words in their fixed order: title, lesson shown, lesson title, group, level, the
    // LeetCode number, the problem's title and topics.
    template <typename Visit>
    bool anyWord(const Visit& visit) const
    {
        if (visit(*title) || visit(shown) || visit(*lessonTitle) || visit(groupName ? *groupName : QString())
            || visit(level))
            return true;
        if (!leetcodeNumber.isNull() && visit(leetcodeNumber))
            return true;
        if (!problem)
            return false;
        if (visit(problem->title))
            return true;
        for (const QString& topic : problem->topics.value_or(QStringList()))
            if (visit(topic))
                return true;
        return false;
    }

    bool has(const Term& term) const
    {
        if (term.numeric)
            return shown.startsWith(term.text) || (!leetcodeNumber.isNull() && leetcodeNumber.startsWith(term.text));
        return anyWord([&](const QString& word) { return foldedContains(word, term.stem); });
    }

    const QString* title;
    QString shown;
    const QString* lessonTitle;
    const QString* groupName;
    QString level;
    QString leetcodeNumber;
    const Bank::LeetCode* problem;
};

bool problemHas(const Bank::LeetCode& problem, const QString& sectionName, const Term& term)
{
    const QString number = QString::number(problem.number);
    if (term.digits)
        return number.startsWith(term.text);
    return foldedContains(number, term.stem) || foldedContains(problem.title, term.stem)
        || foldedContains(sectionName, term.stem) || foldedContains(problem.level, term.stem)
        || anyContains(problem.topics.value_or(QStringList()), term.stem);
}

// Phrase first: when any item matches the whole phrase, those items; else the items that
// match every word. matches(i, term) tells whether item i matches one term.
QList<bool> matchAll(qsizetype count, const QStringList& words,
                     const std::function<bool(qsizetype, const Term&)>& matches)
{
    QList<bool> found(count, true);
    if (words.isEmpty())
        return found;
    const Term phrase(words.join(QLatin1Char(' ')));
    bool any = false;
    for (qsizetype i = 0; i < count; ++i)
        any |= (found[i] = matches(i, phrase));
    if (any || words.size() == 1)
        return found;
    QList<Term> terms;
    for (const QString& word : words)
        terms.append(Term(word));
    for (qsizetype i = 0; i < count; ++i)
        found[i] = std::all_of(terms.cbegin(), terms.cend(), [&](const Term& t) { return matches(i, t); });
    return found;
}

} // namespace

// Marks go first, so that a capital with an accent folds like the plain capital (İ as I);
// they go again after folding, in case a folded letter decomposes anew.
QString fold(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    return withoutMarks(withoutMarks(text).toCaseFolded());
}

// Every white space counts, not only ASCII's: a pasted no-break space splits words too.
QStringList Bank::LeetCode::words(const QString& text)
{
    QStringList words;
    QString word;
    for (QChar c : fold(text)) {
        if (!c.isSpace() && c != QLatin1Char(',')) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

bool Bank::LeetCode::has(const QString& term, const QString& sectionName) const
{
    return problemHas(*this, sectionName, Term(term));
}

QString Bank::leetcodeSectionName(const LeetCodeSection& section) const
{
    const Group* named = group(section.section);
    return named ? named->name : section.section;
}

Bank::FilterFields Bank::filterFields(const Question& question) const
{
    const QuestionText text(*this, question);
    FilterFields fields;
    fields.numbers.append(text.shown);
    if (!text.leetcodeNumber.isNull())
        fields.numbers.append(text.leetcodeNumber);
    text.anyWord([&](const QString& word) {
        fields.words.append(fold(word));
        return false;
    });
    return fields;
}

QList<Question> Bank::questionsMatching(const QString& filter) const
{
    const QStringList words = LeetCode::words(filter);
    if (words.isEmpty())
        return questions;
    std::vector<QuestionText> texts;
    texts.reserve(questions.size());
    for (const Question& question : questions)
        texts.emplace_back(*this, question);
    const QList<bool> found =
        matchAll(questions.size(), words, [&](qsizetype i, const Term& term) { return texts[i].has(term); });
    const qsizetype count = std::count(found.cbegin(), found.cend(), true);
    if (count == questions.size())
        return questions; // every one: the bank's own list, not a copy of it
    QList<Question> out;
    out.reserve(count);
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
    const QList<bool> found = matchAll(all.size(), words, [&](qsizetype i, const Term& term) {
        return problemHas(*all[i].first, all[i].second, term);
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

// A group's id settles its part (a lesson's section, a level's group), so each group is placed
// once and every later question of it goes straight in.
QList<FilteredQuestions::Part> FilteredQuestions::parts(const QList<Question>& questions, const Bank& bank,
                                                         bool byLesson)
{
    QList<Part> parts;
    QHash<QString, std::pair<qsizetype, qsizetype>> placed; // group id -> its part and its place there
    for (const Question& question : questions) {
        const QString groupId = byLesson ? question.lessonKey() : question.topic;
        auto at = placed.constFind(groupId);
        if (at == placed.cend()) {
            Part part;
            Group group{groupId, {}, {}};
            if (byLesson) {
                const Bank::Lesson* lesson = bank.lesson(groupId);
                part.id = lesson ? lesson->section : QStringLiteral("other");
                const Bank::Section* section = bank.section(part.id);
                part.name = section ? section->label : QStringLiteral("Other questions");
                group.name = bank.lessonShown(question) + QStringLiteral("  ")
                    + (lesson ? lesson->title : question.lessonTitle);
            } else {
                const Bank::Topic* topic = bank.topic(question.topic);
                part.id = topic ? topic->group : QStringLiteral("other");
                const Bank::Group* named = bank.group(part.id);
                part.name = named ? named->name : QStringLiteral("Other");
                group.name = topic ? topic->name : levelName(question.level);
            }
            auto into = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.id == part.id; });
            if (into == parts.end())
                into = parts.insert(parts.end(), part);
            into->groups.append(group);
            at = placed.insert(groupId, {into - parts.begin(), into->groups.size() - 1});
        }
        parts[at->first].groups[at->second].questions.append(question);
    }
    return parts;
}
