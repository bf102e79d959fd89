// Next and every sidebar redraw read these; they must stay well under a millisecond for a
// bank of 5,000 questions and a learner who has seen every one of them.
#include "engine/practice.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The big bank has 5,000 questions spread round-robin over 10 groups and 100 lessons, so each
// lesson holds 50 questions and each group 500.
constexpr int questionCount = 5000;
constexpr int groupCount = 10;
constexpr int lessonCount = 100;

// Builds the bank text in memory, with no randomness. Question q goes to lesson q % 100 and to
// level group-(q % 10)-easy, or -medium when q % 3 is 0. For example, q = 4 lands in lesson-4 and
// group-4-easy, and q = 3 lands in group-3-medium. Lessons fall ten to a section: lesson 37 is in
// section-3.
QByteArray bigBank()
{
    QJsonArray groups, course, questions;
    for (int g = 0; g < groupCount; ++g) {
        const QString id = QStringLiteral("group-%1").arg(g);
        groups.append(QJsonObject{{"id", id}, {"name", id},
                                  {"topics", QJsonArray{QJsonObject{{"id", id + "-easy"}, {"name", "Easy"}},
                                                        QJsonObject{{"id", id + "-medium"}, {"name", "Medium"}}}}});
    }
    for (int l = 0; l < lessonCount; ++l)
        course.append(QJsonObject{{"id", QStringLiteral("lesson-%1").arg(l)}, {"number", l + 1},
                                  {"title", QStringLiteral("Lesson %1").arg(l)},
                                  {"section", QStringLiteral("section-%1").arg(l / 10)},
                                  {"sectionNumber", l / 10 + 1}, {"sectionLabel", QStringLiteral("Section %1").arg(l / 10)}});
    for (int q = 0; q < questionCount; ++q) {
        const int lesson = q % lessonCount;
        const QString topic = QStringLiteral("group-%1-%2").arg(q % groupCount).arg(q % 3 ? "easy" : "medium");
        questions.append(QJsonObject{
            {"id", QStringLiteral("question-%1").arg(q)},
            {"info", QJsonObject{{"lesson", lesson + 1}, {"lessonId", QStringLiteral("lesson-%1").arg(lesson)},
                                 {"lessonTitle", "Lesson"}, {"title", QStringLiteral("Question %1").arg(q)},
                                 {"prompt", "Write it."}, {"topic", topic}}},
            {"starter", "// start\n"},
            {"answer", "// answer\n"}});
    }
    return QJsonDocument(QJsonObject{{"groups", groups}, {"course", course}, {"questions", questions}})
        .toJson(QJsonDocument::Compact);
}

// One engine on the big bank, in demonstration mode so nothing is written, with every
// question seen and a third of them right.
struct Engine {
    // Writes the bank into the engine's own folder, builds the engine on it, then replaces its
    // kept state with a trail where every question was seen. Question q is seen 1 + q % 3 times
    // and was last seen at q. It counts as right when q % 3 is 0, which is exactly the medium
    // third.
    Engine()
    {
        QFile file(dir.filePath(QStringLiteral("bank.json")));
        file.open(QIODevice::WriteOnly);
        file.write(bigBank());
        file.close();
        QProcessEnvironment env;
        env.insert(QStringLiteral("TAVOLIN_SUPPORT"), dir.path());
        env.insert(QStringLiteral("TAVOLIN_BANK"), file.fileName());
        env.insert(QStringLiteral("TAVOLIN_DEMO"), QString());
        practice = std::make_unique<Practice>(env);
        Kept kept = practice->kept();
        for (int q = 0; q < questionCount; ++q) {
            const QString id = QStringLiteral("question-%1").arg(q);
            kept.seen.insert(id, 1 + q % 3);
            kept.last.insert(id, q);
            if (q % 3 == 0)
                kept.right.insert(id);
        }
        // The tick is 5,000, one past the highest last value (4,999) given to any question.
        kept.tick = questionCount;
        practice->setKept(kept);
    }
    // The folder is declared before the engine, so it is built first (the constructor writes into
    // it) and destroyed after the engine is gone.
    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
};

// Each benchmark shares this one engine, built on first use. A benchmark that changes the kept
// state must put it back, or the later ones would measure a different learner.
Engine& engine()
{
    static Engine shared;
    return shared;
}

// setKept takes a whole Kept, so the way of choosing is changed on a copy and written back.
void setWay(Practice& practice, Choosing way)
{
    Kept kept = practice.kept();
    kept.choosing = way;
    practice.setKept(kept);
}

void pickNextByLevel(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    setWay(practice, Choosing::topics);
    // The id of the question the engine has open is passed to pickNext on every iteration. round()
    // is dereferenced here, so the engine must have a round open.
    const std::optional<QString> onScreen = practice.round()->question().id;
    for (auto _ : state)
        benchmark::DoNotOptimize(practice.pickNext(onScreen));
}
BENCHMARK(pickNextByLevel)->Unit(benchmark::kMicrosecond);

void pickNextByLessons(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    setWay(practice, Choosing::lessons);
    const std::optional<QString> onScreen = practice.round()->question().id;
    for (auto _ : state)
        benchmark::DoNotOptimize(practice.pickNext(onScreen));
    // Returns the shared engine to choosing by topics, the way pickNextByLevel left it.
    setWay(practice, Choosing::topics);
}
BENCHMARK(pickNextByLessons)->Unit(benchmark::kMicrosecond);

void pool(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    for (auto _ : state)
        benchmark::DoNotOptimize(practice.pool());
}
BENCHMARK(pool)->Unit(benchmark::kMicrosecond);

// With one level unchecked the pool is a filtered copy rather than the bank's own list.
void poolOfSomeLevels(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    const Kept all = practice.kept();
    Kept some = all;
    // Unchecking group-0-easy drops the questions with q % 10 == 0 and q % 3 != 0. That is 500
    // minus the 167 multiples of 30, so 333 of the 5,000.
    some.checked.remove(QStringLiteral("group-0-easy"));
    practice.setKept(some);
    for (auto _ : state)
        benchmark::DoNotOptimize(practice.pool());
    // Puts every level back as checked for the benchmarks that follow.
    practice.setKept(all);
}
BENCHMARK(poolOfSomeLevels)->Unit(benchmark::kMicrosecond);

// A learner who has seen nothing yet: every candidate ties on rank, so by lessons the
// lesson numbers decide.
void pickNextNeverSeenByLessons(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    const Kept all = practice.kept();
    // With a fresh state for this bank and no question on screen, pickNext ranks candidates that
    // have never been seen.
    Kept fresh = Kept::fresh(practice.bank());
    fresh.choosing = Choosing::lessons;
    practice.setKept(fresh);
    for (auto _ : state)
        benchmark::DoNotOptimize(practice.pickNext(std::nullopt));
    // Restores the full trail that overall and the sidebar shares read.
    practice.setKept(all);
}
BENCHMARK(pickNextNeverSeenByLessons)->Unit(benchmark::kMicrosecond);

void overall(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    for (auto _ : state)
        benchmark::DoNotOptimize(practice.overall());
}
BENCHMARK(overall)->Unit(benchmark::kMicrosecond);

// What a sidebar redraw asks: the share of every group, level, section and lesson.
void everySidebarShare(benchmark::State& state)
{
    Practice& practice = *engine().practice;
    const Bank& bank = practice.bank();
    // Assuming the bank gathers lessons by their section field, each pass makes 141 calls: 10
    // groups, 20 levels, 10 sections, 100 lessons and overall.
    for (auto _ : state) {
        for (const Bank::Group& group : bank.groups) {
            benchmark::DoNotOptimize(practice.shareGroup(group.id));
            for (const Bank::Topic& topic : group.topics)
                benchmark::DoNotOptimize(practice.shareTopic(topic.id));
        }
        for (const Bank::Section& section : bank.sections) {
            benchmark::DoNotOptimize(practice.shareSection(section.id));
            for (const Bank::Lesson& lesson : section.lessons)
                benchmark::DoNotOptimize(practice.shareLesson(lesson.id));
        }
        benchmark::DoNotOptimize(practice.overall());
    }
}
BENCHMARK(everySidebarShare)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The Qt application object exists before any benchmark first builds the shared engine.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
