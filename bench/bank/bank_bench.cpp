// Reading a large questions file, beside the platform's coder on the same file, and
// filtering it as the learner types.
// Run: build/bench/bench_bank

#include "bank/bank.h"
#include "generated-bank.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

const QByteArray& file()
{
    static const QByteArray bytes = bench::generatedBank();
    return bytes;
}

const Bank& bank()
{
    static const Bank built = *Bank::decode(file());
    return built;
}

// The same file on disk, as the application and the peer read it.
QString filePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QFile out(dir.filePath(QStringLiteral("questions.json")));
        if (!out.open(QIODevice::WriteOnly) || out.write(file()) != file().size())
            std::abort();
        return out.fileName();
    }();
    return path;
}

// The time of each run, wall clock and CPU, in milliseconds.
struct Runs {
    QList<double> wall;
    QList<double> cpu;

    static double median(QList<double> times)
    {
        std::sort(times.begin(), times.end());
        return times.isEmpty() ? 0 : times[times.size() / 2];
    }
};

Runs ours;
Runs peer;

// Our reader from the file to the assembled bank: what start-up waits for. Like the peer's,
// the time leaves out freeing what was read.
void readFile(benchmark::State& state)
{
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        std::optional<Bank> read = Bank::read(filePath());
        ours.cpu.append(double(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC);
        ours.wall.append(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
        state.PauseTiming();
        if (!read)
            state.SkipWithError("the file did not decode");
        read.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(file().size()) / 1e6;
}
BENCHMARK(readFile)->Unit(benchmark::kMillisecond)->Iterations(15);

// Foundation's JSONDecoder on the same file, in a Swift program built with -O; it times its
// own runs, each from the file to the records and the lookup by id.
void swiftPeer(benchmark::State& state)
{
#ifdef TAVOLIN_DECODE_PEER
    QProcess program;
    program.start(QStringLiteral(TAVOLIN_DECODE_PEER), {filePath(), QString::number(state.max_iterations)});
    if (!program.waitForFinished(-1) || program.exitCode() != 0) {
        state.SkipWithError("the Swift peer failed");
        return;
    }
    const QList<QByteArray> lines = program.readAllStandardOutput().trimmed().split('\n');
    qsizetype run = 0;
    for (auto _ : state) {
        const QList<QByteArray> times = lines.value(run++).split(' ');
        peer.wall.append(times.value(0).toDouble());
        peer.cpu.append(times.value(1).toDouble());
        state.SetIterationTime(peer.wall.last() / 1000);
    }
#else
    state.SkipWithError("no Swift compiler was found when the benchmarks were configured");
#endif
}
BENCHMARK(swiftPeer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void printComparison()
{
    if (ours.wall.isEmpty() || peer.wall.isEmpty())
        return;
    const double wall = Runs::median(ours.wall), cpu = Runs::median(ours.cpu);
    const double peerWall = Runs::median(peer.wall), peerCpu = Runs::median(peer.cpu);
    std::printf("\n%d questions, %.1f MB, medians of %lld runs each:\n", int(bank().questions.size()),
                double(file().size()) / 1e6, (long long)ours.wall.size());
    std::printf("  ours (simdjson, decode and assembly): %7.1f ms wall %7.1f ms CPU\n", wall, cpu);
    std::printf("  Swift peer (JSONDecoder and lookup):  %7.1f ms wall %7.1f ms CPU\n", peerWall, peerCpu);
    std::printf("  peer / ours:                          %7.1fx wall %7.1fx CPU\n", peerWall / wall, peerCpu / cpu);
}

void decodeAndAssemble(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Bank::decode(file()));
    state.counters["MB"] = double(file().size()) / 1e6;
    state.counters["questions"] = double(bank().questions.size());
}
BENCHMARK(decodeAndAssemble)->Unit(benchmark::kMillisecond);

// Qt's JSON parser alone on the same text, which the reader used before.
void qtParseOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(file()));
}
BENCHMARK(qtParseOnly)->Unit(benchmark::kMillisecond);

const char* const filters[] = {"binary", "binary search", "pairs binary"};
const char* const leetcodeFilters[] = {"tree", "binary search", "medium graphs"};

void questionsMatching(benchmark::State& state)
{
    const QString filter = QString::fromUtf8(filters[state.range(0)]);
    state.SetLabel(filters[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(bank().questionsMatching(filter));
    state.counters["found"] = double(bank().questionsMatching(filter).size());
}
BENCHMARK(questionsMatching)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void leetcodeMatching(benchmark::State& state)
{
    const QString filter = QString::fromUtf8(leetcodeFilters[state.range(0)]);
    state.SetLabel(leetcodeFilters[state.range(0)]);
    qsizetype found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bank().leetcodeMatching(filter));
    for (const auto& section : bank().leetcodeMatching(filter))
        found += section.problems.size();
    state.counters["found"] = double(found);
}
BENCHMARK(leetcodeMatching)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --write FILE: only writes the generated questions file, for runs of the peer or a
    // profiler on their own.
    if (argc == 3 && QByteArray(argv[1]) == "--write") {
        QFile out(QString::fromLocal8Bit(argv[2]));
        return out.open(QIODevice::WriteOnly) && out.write(file()) == file().size() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    return 0;
}
