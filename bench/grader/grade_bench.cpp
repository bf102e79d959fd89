// Submit-to-grade time for a small passing question, next to the bare floor: the same three
// files compiled by swiftc with its default flags and run with no sandbox. Our flags without
// the sandbox, and one compiled program run with and without it, show what the sandbox
// itself costs.

#include "bank/question.h"
#include "grader/build.h"
#include "grader/command.h"
#include "grader/grade.h"
#include "grader/sandbox.h"
#include "grader/toolchain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const QString code = QStringLiteral("func total(_ numbers: [Int]) -> Int {\n    numbers.reduce(0, +)\n}\n");
const QString checks = QStringLiteral("expect(total([1, 2, 3]), equals: 6, \"1 + 2 + 3 is 6\")\n"
                                      "expect(total([]), equals: 0, \"nothing adds up to 0\")\n");

Question question()
{
    Question q;
    q.id = QStringLiteral("sum-all");
    q.checks = checks;
    q.isolation = QStringLiteral("MainActor");
    return q;
}

void writeSources(const QTemporaryDir& folder)
{
    for (const auto& [name, text] : {std::pair {QStringLiteral("Expect.swift"), expectSwift()},
                                     std::pair {QStringLiteral("Submission.swift"), code},
                                     std::pair {QStringLiteral("main.swift"), checks}}) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }
}

// Writes the three files into a fresh folder, compiles them with the extra arguments and
// runs the program directly.
void compileAndRunBare(benchmark::State& state, const QStringList& extra)
{
    QTemporaryDir folder;
    writeSources(folder);
    const QString swiftc = swiftCompiler().value_or(QString());
    const Command::Result compiled = Command::run(
        QStringList {swiftc} + extra
            + QStringList {"-o", "submission", "Expect.swift", "Submission.swift", "main.swift"},
        folder.path(), 120);
    const Command::Result ran = Command::run({folder.filePath("submission")}, folder.path(), 12);
    if (compiled.status != 0 || ran.status != 0 || !ran.stdout.startsWith(QStringLiteral("✓")))
        state.SkipWithError("the bare build did not pass");
}

void Grade_Sandboxed(benchmark::State& state)
{
    const Question q = question();
    for (auto _ : state) {
        const Grade grade = gradeChecks(code, q);
        if (!grade.passed)
            state.SkipWithError("the grade did not pass");
    }
}

void Floor_DefaultFlagsNoSandbox(benchmark::State& state)
{
    for (auto _ : state)
        compileAndRunBare(state, {});
}

void OurFlags_NoSandbox(benchmark::State& state)
{
    const Question q = question();
    for (auto _ : state)
        compileAndRunBare(state, flags(q.isolation, q.swift) + speedFlags());
}

BENCHMARK(Grade_Sandboxed)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Floor_DefaultFlagsNoSandbox)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OurFlags_NoSandbox)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond)->UseRealTime();

// One program compiled once, then only run: shut in as the grader runs it, or directly.
class Compiled {
public:
    Compiled()
    {
        writeSources(folder);
        const Command::Result compiled = Command::run(
            QStringList {swiftc} + speedFlags()
                + QStringList {"-o", "submission", "Expect.swift", "Submission.swift", "main.swift"},
            folder.path(), 120);
        ok = compiled.status == 0;
    }
    QString binary() const { return QFileInfo(folder.filePath("submission")).canonicalFilePath(); }
    QString job() const { return QFileInfo(folder.path()).canonicalFilePath(); }

    QTemporaryDir folder;
    QString swiftc = swiftCompiler().value_or(QString());
    QStringList runtime = targetInfo(swiftc).value_or(TargetInfo()).runtimeLibraryPaths;
    bool ok = false;
};

Compiled& compiled()
{
    static Compiled once;
    return once;
}

void Run_ShutIn(benchmark::State& state)
{
    Compiled& program = compiled();
    for (auto _ : state) {
        QString failure;
        const auto result = runShutIn(program.job(), program.binary(), program.runtime,
                                      Grader().sandbox, failure);
        if (!program.ok || !result || result->result.status != 0)
            state.SkipWithError("the shut-in run did not pass");
    }
}

void Run_Bare(benchmark::State& state)
{
    Compiled& program = compiled();
    for (auto _ : state) {
        const Command::Result result = Command::run({program.binary()}, program.job(), 12);
        if (!program.ok || result.status != 0)
            state.SkipWithError("the bare run did not pass");
    }
}

BENCHMARK(Run_ShutIn)->Iterations(5)->Repetitions(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Run_Bare)->Iterations(5)->Repetitions(15)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the medians so that main can print the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The rows take turns, so that a busy moment of the machine falls on all of them.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double grade = reporter.medians["Grade_Sandboxed"];
    const double floor = reporter.medians["Floor_DefaultFlagsNoSandbox"];
    const double bare = reporter.medians["OurFlags_NoSandbox"];
    const double shutIn = reporter.medians["Run_ShutIn"];
    const double direct = reporter.medians["Run_Bare"];
    if (grade > 0 && floor > 0 && bare > 0) {
        std::printf("median grade %.0f ms, floor %.0f ms: grade/floor %.2f\n", grade, floor, grade / floor);
        std::printf("sandbox and grading cost %.0f ms over our flags without it: %.1f%% of the floor\n",
                    grade - bare, 100.0 * (grade - bare) / floor);
    }
    if (shutIn > 0 && direct > 0 && floor > 0)
        std::printf("one run shut in %.1f ms, directly %.1f ms: the sandbox adds %.1f ms, %.1f%% of the floor\n",
                    shutIn, direct, shutIn - direct, 100.0 * (shutIn - direct) / floor);
    benchmark::Shutdown();
    return 0;
}
