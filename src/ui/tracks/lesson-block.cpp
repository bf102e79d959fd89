/*
 * Builds one lesson of the shown track as a list block: a LessonHead with counts and fold state, a
 * LessonWhy row, then the steps grouped by lessonRuns. A run nested under another Medium that the
 * bank knows is framed by head and foot NestBlock rows, and its steps are marked nested. A run
 * whose Medium is missing from the bank is shown as plain steps.
 */
#include "ui/tracks/lesson-block.h"

#include "ui/tracks/lesson-head.h"
#include "ui/tracks/lesson-runs.h"
#include "ui/tracks/lesson-why.h"
#include "ui/tracks/nest-block.h"
#include "ui/tracks/step-row.h"
#include "ui/tracks/track-shown.h"

#include <memory>

namespace {

std::shared_ptr<StepRow> stepRow(const TrackShown& shown, const QString& id, const Bank::Track* medium, bool nested)
{
    const Bank& bank = *shown.bank;
    auto row = std::make_shared<StepRow>();
    row->id = id;
    // The step that is the nested Medium's own question takes that Medium's track title and gets
    // no tag.
    if (medium && medium->question == id) {
        row->medium = true;
        row->title = medium->title;
    } else {
        const Question* question = bank.question(id);
        // A step the bank has no question for is titled by its id.
        row->title = question ? question->title : id;
        const auto tag = bank.leetcodeOf.constFind(id);
        if (tag != bank.leetcodeOf.cend())
            row->tag = *tag;
    }
    // A step with no recorded place gets 1.
    row->place = shown.places.value(id, 1);
    row->done = shown.done(id);
    row->on = shown.lanes.onScreen == id;
    row->next = shown.lanes.nextUp == id;
    row->nested = nested;
    return row;
}

} // namespace

ListBlock lessonBlock(const TrackShown& shown, const Bank::Track::Lesson& lesson, bool first)
{
    auto head = std::make_shared<LessonHead>();
    head->id = lesson.id;
    head->last = lesson.kind == QStringLiteral("last");
    head->number = lesson.number.value_or(QString());
    head->name = lesson.name;
    head->done = shown.doneCount(lesson.steps);
    head->steps = int(lesson.steps.size());
    head->first = first;
    head->folded = shown.lanes.folded.contains(lesson.id);

    ListBlock block;
    block.head = {head};
    // Uses the same fold key the head paints its chevron with.
    block.fold = LessonHead::foldKey(lesson.id);
    block.folded = head->folded;
    block.body.append(std::make_shared<LessonWhy>(lesson.id, lesson.why));
    for (const LessonRun& run : lessonRuns(shown.track(), lesson)) {
        // A run with no medium, or with a number missing from tracksByNumber, leaves medium null.
        const auto nest = run.medium ? shown.bank->tracksByNumber.constFind(*run.medium) : shown.bank->tracksByNumber.cend();
        const Bank::Track* medium = nest != shown.bank->tracksByNumber.cend() ? &*nest : nullptr;
        if (medium)
            block.body.append(std::make_shared<NestBlock>(medium->number, NestBlock::Part::head));
        for (const QString& id : run.steps)
            block.body.append(stepRow(shown, id, medium, medium != nullptr));
        if (medium)
            block.body.append(std::make_shared<NestBlock>(medium->number, NestBlock::Part::foot));
    }
    return block;
}
