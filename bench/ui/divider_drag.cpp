// Dragging the divider between the editor and the views on the 5,000-question bank: a drag of
// 200 pixels, timed per pixel (one iteration), every view it reaches redrawn and painted.
// Target: under 1 ms. Beside it, the same drag in a bare Qt window, for the floor that layout
// and painting alone set on this machine.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_ui --benchmark_filter=DragPerPixel
#include "bank/bank.h"
#include "engine/practice.h"
#include "generated-bank.h"
#include "ui/shell/main-window.h"
#include "ui/work/grip.h"
#include "ui/work/work-area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

constexpr int pixels = 200;

// The processor time of the whole process (painting runs on helper threads too), in ms.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void send(QWidget& grip, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, grip.mapFromGlobal(QPointF(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&grip, &event);
}

void BM_DividerDragPerPixel(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("bank.json"));
    file.open(QIODevice::WriteOnly);
    file.write(bench::generatedBank());
    file.close();
    QProcessEnvironment environment;
    environment.insert("TAVOLIN_BANK", file.fileName());
    environment.insert("TAVOLIN_SUPPORT", dir.path());
    environment.insert("TAVOLIN_SERVER", "http://127.0.0.1:9/");
    Practice practice(environment);
    MainWindow window(practice);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();

    auto* grip = window.findChild<Grip*>();
    auto* work = window.findChild<WorkArea*>();
    if (!grip || !work || !practice.round()) {
        state.SkipWithError("no work area with a question on screen");
        return;
    }
    // One pixel leftwards per iteration: the views grow by 200 points over the whole drag.
    QPoint at = grip->mapToGlobal(grip->rect().center());
    send(*grip, QEvent::MouseButtonPress, at, Qt::LeftButton);
    // Processor time apart: the move itself (the engine's change and each view that follows it),
    // and the layout and painting it leaves to the event loop.
    double moving = 0, painting = 0;
    for (auto _ : state) {
        at.rx() -= 1;
        const double start = cpuMs();
        send(*grip, QEvent::MouseMove, at, Qt::LeftButton);
        const double moved = cpuMs();
        QApplication::processEvents();
        moving += moved - start;
        painting += cpuMs() - moved;
    }
    send(*grip, QEvent::MouseButtonRelease, at, Qt::NoButton);
    state.counters["move_ms"] = moving / pixels;
    state.counters["paint_ms"] = painting / pixels;
    state.counters["views_width"] = practice.paneWidth(work->width());
}
BENCHMARK(BM_DividerDragPerPixel)->Iterations(pixels)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The same drag in a bare Qt window: a plain text editor beside a scroller of word-wrapped
// labels holding the same question, the boundary moved one pixel at a time.
void BM_BareSplitDragPerPixel(benchmark::State& state)
{
    const Bank bank = *Bank::decode(bench::generatedBank());
    const Question& question = bank.questions.first();
    QWidget window;
    auto* editor = new QTextEdit(&window);
    editor->setPlainText(question.starter);
    auto* scroller = new QScrollArea(&window);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (const QString& part : {question.title, question.prompt}) {
        auto* label = new QLabel(part.toHtmlEscaped());
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addStretch();
    scroller->setWidget(content);
    scroller->setWidgetResizable(true);
    window.resize(1040, 900);
    window.show();
    QApplication::processEvents();
    int boundary = 686;
    double moving = 0, painting = 0;
    for (auto _ : state) {
        --boundary;
        const double start = cpuMs();
        editor->setGeometry(0, 0, boundary, 824);
        scroller->setGeometry(boundary, 0, 1040 - boundary, 824);
        const double moved = cpuMs();
        QApplication::processEvents();
        moving += moved - start;
        painting += cpuMs() - moved;
    }
    state.counters["move_ms"] = moving / pixels;
    state.counters["paint_ms"] = painting / pixels;
}
BENCHMARK(BM_BareSplitDragPerPixel)->Iterations(pixels)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
