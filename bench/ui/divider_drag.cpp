// Dragging the divider between the editor and the views on the 5,000-question bank: a drag of
// 200 pixels, timed per pixel (one iteration), every view it reaches redrawn and painted.
// Target: under 1 ms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_ui --benchmark_filter=Divider
#include "engine/practice.h"
#include "generated-bank.h"
#include "ui/shell/main-window.h"
#include "ui/work/grip.h"
#include "ui/work/work-area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int pixels = 200;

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
    for (auto _ : state) {
        at.rx() -= 1;
        send(*grip, QEvent::MouseMove, at, Qt::LeftButton);
        QApplication::processEvents(); // lays out and paints what the pixel changed
    }
    send(*grip, QEvent::MouseButtonRelease, at, Qt::NoButton);
    state.counters["views_width"] = practice.paneWidth(work->width());
}
BENCHMARK(BM_DividerDragPerPixel)->Iterations(pixels)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
