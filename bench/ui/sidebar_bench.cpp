// The sidebar on the generated 5,000-question bank: its first frame by level, by lesson and by
// the LeetCode 75, one keystroke in the filter field to the list redrawn, and a level's check
// box clicked to every share and bar redrawn. Each must stay within a frame (16 ms; 30 ms for
// the first by level and by lesson, 16 ms for the 75).
// Run: build/bench/bench_ui --benchmark_filter=Sidebar

#include "engine/practice.h"
#include "demo-practice.h"
#include "generated-bank.h"
#include "ui/kit/filter-field.h"
#include "ui/sidebar/sidebar-list.h"
#include "ui/sidebar/sidebar.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One engine on the generated bank, in demonstration mode so nothing is written: every group
// open, a third of the questions right, and the way of choosing given.
struct Engine
{
    explicit Engine(Choosing way) : practice(bench::demoPractice(dir, bench::generatedBank()))
    {
        Kept kept = practice->kept();
        kept.folded.clear();
        kept.choosing = way;
        for (qsizetype q = 0; q < practice->bank().questions.size(); q += 3)
            kept.right.insert(practice->bank().questions[q].id);
        practice->setKept(kept);
    }
    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
};

// The sidebar as tall as the window's default height (or as asked), painted at once.
std::unique_ptr<Sidebar> shown(Practice& practice, int height = 900)
{
    auto sidebar = std::make_unique<Sidebar>(practice);
    sidebar->resize(Sidebar::width, height);
    sidebar->show();
    sidebar->repaint();
    return sidebar;
}

void firstFrame(benchmark::State& state, Engine& engine, int height = 900)
{
    for (auto _ : state) {
        std::unique_ptr<Sidebar> sidebar = shown(*engine.practice, height);
        state.PauseTiming();
        sidebar.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["questions"] = double(engine.practice->bank().questions.size());
}

void BM_SidebarFirstFrameByLevel(benchmark::State& state)
{
    Engine engine(Choosing::topics);
    firstFrame(state, engine);
}
BENCHMARK(BM_SidebarFirstFrameByLevel)->Unit(benchmark::kMillisecond);

void BM_SidebarFirstFrameByLesson(benchmark::State& state)
{
    Engine engine(Choosing::lessons);
    firstFrame(state, engine);
}
BENCHMARK(BM_SidebarFirstFrameByLesson)->Unit(benchmark::kMillisecond);

// The LeetCode 75 way: all 75 rows and their sections made and laid out, with a third of
// their questions solved. At the window's height only the rows in sight are painted; at
// 5,000 points every row of the list is.
void BM_SidebarFirstFrameLeetCode(benchmark::State& state)
{
    Engine engine(Choosing::topics);
    engine.practice->chooseLeetCode();
    firstFrame(state, engine, int(state.range(0)));
    qsizetype problems = 0;
    for (const Bank::LeetCodeSection& section : engine.practice->bank().leetcode)
        problems += section.problems.size();
    state.counters["problems"] = double(problems);
}
BENCHMARK(BM_SidebarFirstFrameLeetCode)->Arg(900)->Arg(5000)->Unit(benchmark::kMillisecond);

void press(QWidget& widget, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &down);
    QCoreApplication::sendEvent(&widget, &up);
}

// One letter typed at the end of a filter and taken back, in turns: the matching over the
// whole bank, the rows made and laid out, and the list and the foot painted.
void BM_SidebarFilterKeystroke(benchmark::State& state)
{
    // "search" finds some of the questions, "number" every one of them.
    static const char* const words[] = {"search", "number"};
    const QString word = QString::fromLatin1(words[state.range(0)]);
    const QString stem = word.chopped(1), last = word.right(1);
    Engine engine(Choosing::topics);
    std::unique_ptr<Sidebar> sidebar = shown(*engine.practice);
    auto* text = sidebar->findChild<QLineEdit*>(QStringLiteral("text"));
    text->setText(stem);
    engine.practice->setFilter(stem);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            press(*text, Qt::Key_Backspace, QString());
        else
            press(*text, Qt::Key_A, last);
        typed = !typed;
        sidebar->repaint();
    }
    state.SetLabel(word.toStdString());
    state.counters["found"] = double(engine.practice->bank().questionsMatching(word).size());
}
BENCHMARK(BM_SidebarFilterKeystroke)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A click on the check box of the first group (500 questions): the engine's change, the rows
// made again with every share, and the sidebar painted.
void BM_SidebarToggleLevel(benchmark::State& state)
{
    Engine engine(Choosing::topics);
    std::unique_ptr<Sidebar> sidebar = shown(*engine.practice);
    SidebarList& list = *sidebar->list();
    const QString name = QStringLiteral("Ask questions from ") + engine.practice->bank().groups.first().name;
    QPointF at;
    for (const SidebarList::Control& control : list.controls())
        if (control.zone.name == name)
            at = control.zone.rect.center();
    for (auto _ : state) {
        QMouseEvent down(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(list.viewport(), &down);
        QCoreApplication::sendEvent(list.viewport(), &up);
        sidebar->repaint();
    }
    state.counters["questions"] = double(engine.practice->bank().groups.first().questions().size());
}
BENCHMARK(BM_SidebarToggleLevel)->Unit(benchmark::kMillisecond);

} // namespace
