/*
 * Turns the engine's bank, filter and kept progress into the LeetCode 75 blocks of the sidebar
 * list. leetCodeList returns either one of two messages or one block per section the filter
 * leaves. leetCodeSectionRows builds a section's head with its counts, then a body with one Easy
 * or Medium row per problem, closed by a gap row. The solved and current flags are read from the
 * kept right set and the running round at call time, so the rows must be rebuilt to show later
 * answers.
 */
#include "ui/tracks/leetcode-list.h"

#include "engine/practice.h"
#include "ui/sidebar/sidebar-rows.h"
#include "ui/sidebar/text-rows.h"
#include "ui/tracks/easy-row.h"
#include "ui/tracks/leetcode-section-head.h"
#include "ui/tracks/medium-row.h"

#include <algorithm>

namespace {

// Height of the gap row that closes each section's body.
constexpr qreal sectionBottom = 4;

// Fills the fields every problem row has.
template <typename T>
std::shared_ptr<T> problemRow(const Practice& practice, const Bank::LeetCode& problem)
{
    auto row = std::make_shared<T>();
    row->number = problem.number;
    row->title = problem.title;
    row->question = problem.question;
    // A problem without a question is never solved or current; the optional is tested before it is
    // dereferenced.
    row->solved = problem.question && practice.kept().right.contains(*problem.question);
    // Current only while a round is running and its question's id equals this problem's question.
    row->current = problem.question && practice.round() && practice.round()->question().id == *problem.question;
    return row;
}

Row mediumRow(const Practice& practice, const Bank::LeetCode& problem)
{
    auto row = problemRow<MediumRow>(practice, problem);
    // A Medium with no track in the bank keeps its default progress. Otherwise progress counts how
    // many of the track's climb ids are in the right set, so 3 right out of a climb of 8 gives {3,
    // 8}.
    const auto track = practice.bank().tracksByNumber.constFind(problem.number);
    if (track != practice.bank().tracksByNumber.cend()) {
        const QStringList climb = track->climb();
        const QSet<QString>& right = practice.kept().right;
        const auto done = std::count_if(climb.cbegin(), climb.cend(), [&](const QString& id) { return right.contains(id); });
        row->progress = MediumRow::Progress{int(done), int(climb.size())};
    }
    return row;
}

} // namespace

QList<ListBlock> leetCodeList(const Practice& practice)
{
    const Bank& bank = practice.bank();
    // An empty bank gives one message naming the server host.
    if (bank.leetcode.isEmpty())
        return {messageRows(QStringLiteral("The LeetCode 75 and their tracks come with the next questions from ")
                            + practice.server().host() + QLatin1Char('.'))};
    const QList<Bank::LeetCodeSection> sections = bank.leetcodeMatching(practice.filter());
    // Sections arrive already narrowed by the filter; if none are left, a message replaces an
    // empty list.
    if (sections.isEmpty())
        return {messageRows(QStringLiteral("No problem of the 75 matches the filter. The filter finds a number, words of a "
                                           "name, or a topic: dp, binary search, trees, graphs."))};
    // Any words in the filter open every section, so a kept fold never hides a match.
    const bool open = !Bank::LeetCode::words(practice.filter()).isEmpty();
    QList<ListBlock> blocks;
    for (const Bank::LeetCodeSection& section : sections)
        blocks.append(leetCodeSectionRows(practice, section, open));
    return blocks;
}

ListBlock leetCodeSectionRows(const Practice& practice, const Bank::LeetCodeSection& section, bool open)
{
    const QSet<QString>& right = practice.kept().right;
    auto head = std::make_shared<LeetCodeSectionHead>();
    head->section = section.section;
    head->name = practice.bank().leetcodeSectionName(section);
    // With no kept folds at all, value_or gives an empty set and the section shows unfolded.
    head->folded = !open && practice.kept().foldedLeetCode.value_or(QSet<QString>()).contains(section.section);
    for (const Bank::LeetCode& problem : section.problems) {
        // Problems without a question count toward neither withQuestion nor solved, which lets the
        // head show "later".
        if (!problem.question)
            continue;
        ++head->withQuestion;
        head->solved += right.contains(*problem.question);
    }
    ListBlock block;
    block.head = {head};
    block.fold = head->foldKey();
    block.folded = head->folded;
    // Every problem gets a body row, with or without a question. Only a level of exactly "Easy"
    // makes an EasyRow; any other level makes a Medium row.
    for (const Bank::LeetCode& problem : section.problems)
        block.body.append(problem.level == QLatin1String("Easy") ? Row(problemRow<EasyRow>(practice, problem))
                                                                 : mediumRow(practice, problem));
    block.body.append(std::make_shared<GapRow>(sectionBottom));
    return block;
}
