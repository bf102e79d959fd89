// The track view's lanes on a generated track of 12 lessons and 120 steps with 6 side lanes:
// laying them out from the rows' anchors, and a scroll frame — the lanes and marks of one
// window-high stretch of the content painted again at a new offset, at one and two device
// pixels a point. A frame must stay under 8 ms.
// Run: build/bench/bench_ui --benchmark_filter=Lane

#include "base/verify.h"
#include "generated-track.h"
#include "ui/kit/theme.h"
#include "ui/tracks/lane-layer.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize viewport(340, 900);

// The generated track with the anchors its rows would report (heads 48 points apart from what
// is above them, steps 46), a third of the steps done and a step of the ninth lesson on
// screen, so that the lanes above it are lit.
LaneLayer::Input generatedTrack()
{
    const std::optional<Bank> bank = Bank::decode(bench::generatedTrackBank());
    VERIFY(bank); // the generated questions file decodes
    LaneLayer::Input input;
    input.track = bank->tracksByNumber.value(bench::generatedTrackNumber);
    input.tracksByNumber = bank->tracksByNumber;
    qreal y = 0;
    for (const Bank::Track::Lesson& lesson : input.track.lessons) {
        input.anchors.insert(LaneKey::head(lesson.id), QPointF(22, y += 48));
        for (auto step = lesson.steps.crbegin(); step != lesson.steps.crend(); ++step)
            input.anchors.insert(LaneKey::step(*step), QPointF(LaneLayer::laneX, y += 46));
    }
    const QStringList climb = input.track.climb();
    for (qsizetype s = 0; s < climb.size(); s += 3)
        input.right.insert(climb[s]);
    input.onScreen = QStringLiteral("step8-4");
    for (const Bank::Track::Lesson* lesson = input.track.lesson(*input.onScreen); lesson && !input.lit.contains(lesson->id);
         lesson = input.track.above(lesson->id))
        input.lit.insert(lesson->id);
    input.nextUp = climb.value(1);
    return input;
}

void BM_LaneLayout(benchmark::State& state)
{
    const LaneLayer::Input input = generatedTrack();
    for (auto _ : state) {
        const LaneLayer::Lanes lanes = LaneLayer::draw(input);
        benchmark::DoNotOptimize(lanes.lines.data());
    }
    const QList<LaneLayer::Line> lines = LaneLayer::draw(input).lines;
    state.counters["side lanes"] = double(std::count_if(lines.cbegin(), lines.cend(),
                                                        [](const LaneLayer::Line& line) { return line.path.elementCount() > 2; }));
    state.counters["steps"] = double(input.track.climb().size());
}
BENCHMARK(BM_LaneLayout)->Unit(benchmark::kMicrosecond);

// One frame of scrolling by 40 points: the window-high stretch cleared and its lanes and
// marks painted, laid out again as a conservative bound (a scroll alone keeps the layout).
void BM_LaneScrollFrame(benchmark::State& state)
{
    const qreal ratio = qreal(state.range(0));
    const LaneLayer::Input input = generatedTrack();
    const qreal height = input.anchors.value(LaneKey::step(QStringLiteral("step11-0"))).y() + 40;
    QImage frame(viewport * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    qreal offset = 0;
    for (auto _ : state) {
        offset = offset + 40 > height - viewport.height() ? 0 : offset + 40;
        const LaneLayer::Lanes lanes = LaneLayer::draw(input);
        frame.fill(Theme::side());
        QPainter painter(&frame);
        painter.translate(0, -offset);
        LaneLayer::paint(painter, lanes, QRectF(QPointF(0, offset), QSizeF(viewport)));
    }
    state.counters["points per pixel"] = ratio;
}
BENCHMARK(BM_LaneScrollFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole content's lanes and marks at once, as a fold's animation repaints them.
void BM_LaneWholeContent(benchmark::State& state)
{
    const LaneLayer::Input input = generatedTrack();
    const LaneLayer::Lanes lanes = LaneLayer::draw(input);
    const qreal height = input.anchors.value(LaneKey::step(QStringLiteral("step11-0"))).y() + 40;
    QImage frame(QSize(viewport.width(), int(height)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        frame.fill(Theme::side());
        QPainter painter(&frame);
        LaneLayer::paint(painter, lanes, frame.rect());
    }
    state.counters["marks"] = double(lanes.heads.size() + lanes.steps.size());
}
BENCHMARK(BM_LaneWholeContent)->Unit(benchmark::kMillisecond);

} // namespace
