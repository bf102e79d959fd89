// The track view's lanes on a generated track of 12 lessons and 120 steps with 6 side lanes:
// laying them out from the rows' anchors, and a scroll frame — the lanes and marks of one
// window-high stretch of the content painted again at a new offset, at one and two device
// pixels a point. A frame must stay under 8 ms.
// Run: build/bench/bench_ui --benchmark_filter=Lane

#include "ui/kit/theme.h"
#include "ui/tracks/lane-layer.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int lessonCount = 12;
constexpr int stepsPerLesson = 10;
constexpr QSize viewport(340, 900);

// Each lesson stands on the next; six of them also stand on one further down, which makes
// the side lanes. Every fifth step is the top of another Medium nested in the track; the
// question on screen is in the ninth lesson, so the lanes above it are lit.
LaneLayer::Input generatedTrack()
{
    LaneLayer::Input input;
    Bank::Track& track = input.track;
    track.number = 1;
    track.question = QStringLiteral("top");
    track.nested = QHash<QString, qint64>();
    const QList<QPair<int, int>> skips = {{0, 2}, {1, 3}, {3, 5}, {5, 8}, {7, 10}, {8, 11}};
    qreal y = 0;
    for (int l = 0; l < lessonCount; ++l) {
        Bank::Track::Lesson lesson;
        lesson.id = QStringLiteral("lesson%1").arg(l);
        if (l + 1 < lessonCount)
            lesson.standsOn << QStringLiteral("lesson%1").arg(l + 1);
        for (const auto& [from, to] : skips)
            if (from == l)
                lesson.standsOn << QStringLiteral("lesson%1").arg(to);
        for (int s = 0; s < stepsPerLesson; ++s)
            lesson.steps << QStringLiteral("step%1-%2").arg(l).arg(s);
        input.anchors.insert(LaneKey::head(lesson.id), QPointF(22, y += 48));
        for (auto step = lesson.steps.crbegin(); step != lesson.steps.crend(); ++step) {
            input.anchors.insert(LaneKey::step(*step), QPointF(30, y += 46));
            if (input.right.size() < 40)
                input.right.insert(*step);
        }
        for (int s = 0; s < stepsPerLesson; s += 5) {
            const qint64 medium = 100 + l * stepsPerLesson + s;
            track.nested->insert(lesson.steps[s], medium);
            Bank::Track nested;
            nested.number = medium;
            nested.question = lesson.steps[s];
            input.tracksByNumber.insert(medium, nested);
        }
        if (l <= 8)
            input.lit.insert(lesson.id);
        track.lessons << lesson;
    }
    input.onScreen = QStringLiteral("step8-4");
    input.nextUp = QStringLiteral("step11-0");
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
