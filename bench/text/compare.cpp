#include "text/compare.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Two 400-line texts that differ in every seventh line and in a few moved blocks.
void answerLines(benchmark::State& state)
{
    QStringList mine, answer;
    for (int i = 0; i < 400; ++i) {
        answer.append(QStringLiteral("        let value%1 = numbers[%1] * %2 // step").arg(i).arg(i % 13));
        mine.append(i % 7 == 0 ? QStringLiteral("        var other%1 = 0").arg(i) : answer.back());
    }
    std::rotate(mine.begin() + 100, mine.begin() + 140, mine.begin() + 200);
    const QString a = answer.join(u'\n'), m = mine.join(u'\n');
    for (auto _ : state)
        benchmark::DoNotOptimize(::answerLines(m, a));
    state.SetLabel("400 against 400 lines");
}
BENCHMARK(answerLines)->Unit(benchmark::kMillisecond);

} // namespace
