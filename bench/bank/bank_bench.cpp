// Reading a large questions file and filtering it as the learner types.
// Run: build/bench/bench_bank

#include "bank/bank.h"
#include "generated-bank.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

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

void decodeAndAssemble(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Bank::decode(file()));
    state.counters["MB"] = double(file().size()) / 1e6;
    state.counters["questions"] = double(bank().questions.size());
}
BENCHMARK(decodeAndAssemble)->Unit(benchmark::kMillisecond);

// Qt's JSON parser alone on the same text: the floor under decodeAndAssemble.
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
