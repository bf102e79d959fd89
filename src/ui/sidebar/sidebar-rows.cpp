/*
 * Builds the list blocks the sidebar shows, read fresh from the engine for one redraw: a category
 * head with its member rows for a group or a section, the questions a filter found grouped by
 * part, or a single message. Each builder reads the kept choices (checked topics, off lessons,
 * folded heads), the shares, the running round and the current flash from Practice, and copies
 * them into new shared row objects, so nothing is kept between calls. A head's check comes from
 * counting the live members that are on, through checkState.
 */
#include "ui/sidebar/sidebar-rows.h"

#include "bank/filter.h"
#include "engine/practice.h"
#include "ui/sidebar/category-row.h"
#include "ui/sidebar/found-row.h"
#include "ui/sidebar/text-rows.h"
#include "ui/sidebar/topic-row.h"
#include "ui/sidebar/waiting-row.h"

#include <algorithm>

namespace {

// A head's check: on when every member with questions is on, some when part of them are,
// off when none is or there are none.
CheckMark::State checkState(qsizetype on, qsizetype live)
{
    // Example: 3 of 3 live members on gives on, 1 of 3 gives some, 0 of 3 gives off; a head with
    // no live members is off too.
    if (on == 0 || live == 0)
        return CheckMark::State::off;
    return on == live ? CheckMark::State::on : CheckMark::State::some;
}

// One helper serves all four kinds of row: the member pointer picks the flash's set (groups,
// topics, sections or lessons), and the result is true only while a flash exists and that set
// holds the id.
bool lit(const std::optional<Flash>& flash, QSet<QString> Flash::*touched, const QString& id)
{
    return flash && ((*flash).*touched).contains(id);
}

// Null between rounds; rows compare against this question to mark themselves current.
const Question* onScreen(const Practice& practice)
{
    return practice.round() ? &practice.round()->question() : nullptr;
}

} // namespace

// Levels are on when their id is in kept.checked, the opposite convention to lessons in
// sectionRows.
ListBlock groupRows(const Practice& practice, const Bank::Group& group)
{
    const Kept& kept = practice.kept();
    const QList<Bank::Topic> live = group.live();
    const QList<Bank::Topic> waiting = group.waiting();
    // Only live levels are counted, so levels still without questions never change the head's
    // check.
    const qsizetype on = std::count_if(live.cbegin(), live.cend(),
                                       [&](const Bank::Topic& topic) { return kept.checked.contains(topic.id); });

    auto head = std::make_shared<CategoryRow>();
    head->way = CategoryRow::Way::level;
    head->id = group.id;
    head->name = group.name;
    head->folded = kept.folded.contains(group.id);
    head->live = !live.isEmpty();
    head->state = checkState(on, live.size());
    // The share is lit when the flash touched this group, and its last flag is set when no level
    // is on.
    head->percent = {practice.shareGroup(group.id), lit(practice.flash(), &Flash::groups, group.id), on == 0};
    ListBlock block;
    // The fold key and folded flag come from the head; the body below is filled whether or not the
    // head is folded.
    block.head = {head};
    block.fold = head->foldKey();
    block.folded = head->folded;

    const Question* current = onScreen(practice);
    for (const Bank::Topic& topic : live) {
        auto row = std::make_shared<TopicRow>();
        row->id = topic.id;
        row->name = topic.name;
        row->owner = group.name;
        row->checked = kept.checked.contains(topic.id);
        row->current = current && current->topic == topic.id;
        row->percent = {practice.shareTopic(topic.id), lit(practice.flash(), &Flash::topics, topic.id), !row->checked};
        block.body.append(row);
    }
    // All levels without questions share one waiting row after the live ones; showAll is set only
    // when the group has no live level at all.
    if (!waiting.isEmpty()) {
        auto row = std::make_shared<WaitingRow>();
        row->owner = group.id;
        for (const Bank::Topic& topic : waiting)
            row->names.append(topic.name);
        row->showAll = live.isEmpty();
        block.body.append(row);
    }
    return block;
}

ListBlock sectionRows(const Practice& practice, const Bank::Section& section)
{
    // A missing offLessons set reads as empty, so every lesson counts as on.
    const QSet<QString> off = practice.kept().offLessons.value_or(QSet<QString>());
    const QList<Bank::Lesson> live = section.live();
    const QList<Bank::Lesson> waiting = section.waiting();
    const qsizetype on = std::count_if(live.cbegin(), live.cend(),
                                       [&](const Bank::Lesson& lesson) { return !off.contains(lesson.id); });

    auto head = std::make_shared<CategoryRow>();
    head->way = CategoryRow::Way::lesson;
    head->id = section.id;
    head->name = section.label;
    head->folded = practice.kept().foldedSections.value_or(QSet<QString>()).contains(section.id);
    head->live = !live.isEmpty();
    head->state = checkState(on, live.size());
    head->percent = {practice.shareSection(section.id), lit(practice.flash(), &Flash::sections, section.id), on == 0};
    ListBlock block;
    block.head = {head};
    block.fold = head->foldKey();
    block.folded = head->folded;

    const Question* current = onScreen(practice);
    for (const Bank::Lesson& lesson : live) {
        auto row = std::make_shared<TopicRow>();
        row->way = TopicRow::Way::lesson;
        row->id = lesson.id;
        row->name = lesson.title;
        row->shown = lesson.shown;
        row->checked = !off.contains(lesson.id);
        // Lessons match the round's question by its lessonKey rather than by topic.
        row->current = current && current->lessonKey() == lesson.id;
        row->percent = {practice.shareLesson(lesson.id), lit(practice.flash(), &Flash::lessons, lesson.id), !row->checked};
        block.body.append(row);
    }
    if (!waiting.isEmpty()) {
        auto row = std::make_shared<WaitingRow>();
        row->way = WaitingRow::Way::lesson;
        row->owner = section.id;
        for (const Bank::Lesson& lesson : waiting)
            row->names.append(lesson.shown + QLatin1Char(' ') + lesson.title);
        row->showAll = live.isEmpty();
        block.body.append(row);
    }
    return block;
}

// The first block is a head-only mark row named filtered-top, which the sidebar scrolls to after
// each new filter; an empty result adds a message block after it.
QList<ListBlock> filteredRows(const Practice& practice, const QList<Question>& found, bool byLesson)
{
    const Bank& bank = practice.bank();
    const QSet<QString>& right = practice.kept().right;
    const Question* current = onScreen(practice);
    ListBlock top;
    top.head = {std::make_shared<MarkRow>(QStringLiteral("filtered-top"))};
    QList<ListBlock> blocks{top};
    if (found.isEmpty())
        blocks.append(messageRows(QStringLiteral(
            "No problem matches the filter. The filter finds words of a name, a lesson's number such as 8.2, a "
            "section, Easy or Medium, or a LeetCode number or topic.")));
    // Each part is one block whose head holds every row: the part head, then per group a name row
    // followed by its found rows; the body stays empty.
    for (const FilteredQuestions::Part& part : FilteredQuestions::parts(found, bank, byLesson)) {
        auto head = std::make_shared<PartHead>();
        head->name = part.name;
        ListBlock block;
        block.head = {head};
        for (const FilteredQuestions::Group& group : part.groups) {
            // The part head counts the questions of all its groups, e.g. groups of 2 and 3 give a
            // count of 5.
            head->count += int(group.questions.size());
            block.head.append(std::make_shared<GroupName>(group.name));
            for (const Question& question : group.questions) {
                auto row = std::make_shared<FoundRow>();
                row->id = question.id;
                row->title = question.title;
                // A question with a LeetCode number shows that tag; otherwise the level name
                // appears only when listing by lesson, since by level the grouping already names
                // it.
                const auto tag = bank.leetcodeOf.constFind(question.id);
                if (tag != bank.leetcodeOf.cend())
                    row->tag = *tag;
                else if (byLesson)
                    row->level = levelName(question.level);
                row->lessonShown = bank.lessonShown(question);
                row->lessonTitle = question.lessonTitle;
                row->done = right.contains(question.id);
                row->current = current && current->id == question.id;
                block.head.append(row);
            }
        }
        blocks.append(block);
    }
    return blocks;
}

// The message sits in the head, with an empty body.
ListBlock messageRows(const QString& text)
{
    ListBlock block;
    block.head = {std::make_shared<MessageRow>(text)};
    return block;
}
