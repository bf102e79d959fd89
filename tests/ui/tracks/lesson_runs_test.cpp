/*
 * Checks lessonRuns, which groups a lesson's steps, given lowest first, into runs listed highest
 * first. Neighbouring steps nested under the same other Medium share one run, named by its highest
 * step and carrying that Medium's number. Every other step forms a run of its own with no number.
 */
#include "ui/tracks/lesson-runs.h"

#include <gtest/gtest.h>

namespace {

using Lesson = Bank::Track::Lesson;

TEST(LessonRuns, GroupOnlyNeighboursNestedUnderOneOtherMedium)
{
    // Every step here is nested under 200, except m1 under 300 and "own" under 100, the track's
    // own number.
    const QHash<QString, qint64> nested = {{"n1", 200}, {"n2", 200}, {"n3", 200}, {"m1", 300}, {"own", 100}};
    const struct {
        const char* name;
        QString kind;
        QStringList steps; // lowest first
        bool withNested;
        QList<LessonRun> runs; // highest first
    } cases[] = {
        {"a plain step between two nested ones makes two nest blocks", "", {"n1", "p", "n2"}, true,
         {{"n2", 200, {"n2"}}, {"p", {}, {"p"}}, {"n1", 200, {"n1"}}}},
        {"neighbours under one Medium share a run, highest first", "", {"p", "n1", "n2", "n3"}, true,
         {{"n3", 200, {"n3", "n2", "n1"}}, {"p", {}, {"p"}}}},
        {"neighbours under different Mediums do not", "", {"n1", "m1"}, true,
         {{"m1", 300, {"m1"}}, {"n1", 200, {"n1"}}}},
        {"plain steps never share a run", "", {"p", "q"}, true,
         {{"q", {}, {"q"}}, {"p", {}, {"p"}}}},
        {"the track's own number marks nothing", "", {"own", "n1"}, true,
         {{"n1", 200, {"n1"}}, {"own", {}, {"own"}}}},
        {"the last steps are never nested", "last", {"n1", "n2"}, true,
         {{"n2", {}, {"n2"}}, {"n1", {}, {"n1"}}}},
        {"a track without a nested map nests nothing", "", {"n1", "n2"}, false,
         {{"n2", {}, {"n2"}}, {"n1", {}, {"n1"}}}},
        {"a lesson without steps has no runs", "", {}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Number 100 equals the number "own" maps to, which is why that step forms a plain run.
        Bank::Track track{.number = 100, .question = "top", .title = {}, .says = {}, .lessons = {}, .nested = {}};
        if (c.withNested)
            track.nested = nested;
        const Lesson lesson{.id = "L", .kind = c.kind, .number = {}, .name = {}, .why = {}, .standsOn = {}, .steps = c.steps};
        EXPECT_EQ(lessonRuns(track, lesson), c.runs);
    }
}

} // namespace
