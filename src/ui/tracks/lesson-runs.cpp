/*
 * Walks a lesson's steps from last to first, putting consecutive steps nested under the same other
 * Medium into one run.
 */
#include "ui/tracks/lesson-runs.h"

QList<LessonRun> lessonRuns(const Bank::Track& track, const Bank::Track::Lesson& lesson)
{
    QList<LessonRun> runs;
    for (auto step = lesson.steps.crbegin(); step != lesson.steps.crend(); ++step) {
        std::optional<qint64> medium;
        if (lesson.kind != QLatin1String("last") && track.nested) {
            const auto entry = track.nested->constFind(*step);
            if (entry != track.nested->cend() && *entry != track.number)
                medium = *entry;
        }
        // For steps a, b, c with b and c under 42, the walk meets c and b first, so the runs are
        // {c, b} under 42, then {a} alone.
        if (medium && !runs.isEmpty() && runs.last().medium == medium)
            runs.last().steps.append(*step);
        else
            runs.append({*step, medium, {*step}});
    }
    return runs;
}
