// The track view on a generated track of 12 lessons and 120 steps with 6 side lanes: making the
// view to its first frame (under 30 ms), and a scroll frame — one step of the wheel, the rows,
// lanes and marks in sight painted again (under 8 ms).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_ui --benchmark_filter=TrackView

#include "demo-practice.h"
#include "generated-track.h"
#include "ui/sidebar/sidebar.h"
#include "ui/tracks/track-list.h"
#include "ui/tracks/track-view.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The learner on the generated track, a third of the steps done, a step of the ninth lesson on
// screen so that the lanes above it are lit.
struct OnTrack
{
    OnTrack() : practice(bench::demoPractice(dir, bench::generatedTrackBank()))
    {
        Kept kept = practice->kept();
        const QStringList climb = practice->bank().tracksByNumber.value(bench::generatedTrackNumber).climb();
        for (qsizetype s = 0; s < climb.size(); s += 3)
            kept.right.insert(climb[s]);
        practice->setKept(kept);
        practice->goOnTrack(bench::generatedTrackNumber, false);
        practice->open(QStringLiteral("step8-4"));
    }
    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
};

// The view as the sidebar holds it under its 52-point top strip, in a window 900 points high.
std::unique_ptr<TrackView> shown(Practice& practice)
{
    auto view = std::make_unique<TrackView>(practice);
    view->resize(Sidebar::width, 848);
    view->show();
    view->repaint();
    return view;
}

void BM_TrackViewBuild(benchmark::State& state)
{
    OnTrack track;
    for (auto _ : state) {
        std::unique_ptr<TrackView> view = shown(*track.practice);
        state.PauseTiming();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["steps"] = double(track.practice->track()->climb().size());
}
BENCHMARK(BM_TrackViewBuild)->Unit(benchmark::kMillisecond);

// Scrolls down the content and back by a wheel step of 40 points, each frame rendered whole
// into a picture of the view at one or two device pixels a point (a screen without a window
// system has no frames of its own to time).
void BM_TrackViewScrollFrame(benchmark::State& state)
{
    OnTrack track;
    std::unique_ptr<TrackView> view = shown(*track.practice);
    TrackList& list = *view->list();
    QScrollBar& bar = *list.verticalScrollBar();
    const qreal ratio = qreal(state.range(0));
    QImage frame(list.viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    int step = 40;
    for (auto _ : state) {
        if (bar.value() + step > bar.maximum() || bar.value() + step < 0)
            step = -step;
        bar.setValue(bar.value() + step);
        list.viewport()->render(&frame);
    }
    state.counters["content"] = double(bar.maximum() + list.viewport()->height());
    state.counters["marks"] = double(list.lanes().steps.size() + list.lanes().heads.size());
}
BENCHMARK(BM_TrackViewScrollFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
