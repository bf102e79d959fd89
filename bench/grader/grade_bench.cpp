// Submit-to-grade time for a small passing question next to the plain floor a learner would
// run by hand (swiftc -swift-version 6 Expect.swift Submission.swift main.swift -o sub &&
// ./sub), all in one run, the rows taking turns. Beside them, each way of building and
// running the same three files without the sandbox, and one compiled program run with and
// without the sandbox, show where the time goes.
//
// TAVOLIN_GRADE_BEFORE may name another tavolin-grade (an older build) to time beside ours.

#include "bank/bank.h"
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

const QString bankFile = QStringLiteral(TAVOLIN_FIXTURES "/bank.json");
const QString questionId = QStringLiteral("sum-all");

const Question& question()
{
    static const Question once = [] {
        const std::optional<Bank> bank = Bank::read(bankFile);
        const Question* found = bank ? bank->question(questionId) : nullptr;
        return found ? *found : Question();
    }();
    return once;
}

// The three files, written once, in a folder of their own.
class Sources {
public:
    Sources()
    {
        for (const auto& [name, text] : {std::pair {QStringLiteral("Expect.swift"), expectSwift()},
                                         std::pair {QStringLiteral("Submission.swift"), question().answer},
                                         std::pair {QStringLiteral("main.swift"), question().checks.value_or(QString())}}) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(text.toUtf8());
        }
    }
    QString path() const { return QFileInfo(folder.path()).canonicalFilePath(); }

private:
    QTemporaryDir folder;
};

const Sources& sources()
{
    static const Sources once;
    return once;
}

const QString swiftc = swiftCompiler().value_or(QString());
const QString files = QStringLiteral("Expect.swift Submission.swift main.swift");

// One shell line in the sources' folder; the run must pass its checks.
void shell(benchmark::State& state, const QString& line)
{
    const Command::Result result = Command::run({"/bin/sh", "-c", line}, sources().path(), 120);
    if (result.status != 0 || !result.stdout.startsWith(QStringLiteral("✓")) || result.stdout.contains(u'✗'))
        state.SkipWithError(("did not pass: " + result.output.left(300)).toStdString().c_str());
}

// The floor: what a learner would type.
void Floor(benchmark::State& state)
{
    for (auto _ : state)
        shell(state, "'" + swiftc + "' -swift-version 6 " + files + " -o sub && ./sub");
}

// The grade as the app makes it, in its own process.
void Grade_InProcess(benchmark::State& state)
{
    for (auto _ : state) {
        const Grade grade = gradeChecks(question().answer, question());
        if (!grade.passed)
            state.SkipWithError("the grade did not pass");
    }
}

// The grade as a whole process, as the command-line grader makes it.
void gradeTool(benchmark::State& state, const QString& tool)
{
    for (auto _ : state) {
        const Command::Result result = Command::run(
            {tool, "--bank", bankFile, "--question", questionId, "--answer"}, sources().path(), 120);
        if (result.status != 0)
            state.SkipWithError(("the grade did not pass: " + result.output.left(300)).toStdString().c_str());
    }
}

void Grade_Tool(benchmark::State& state)
{
    gradeTool(state, QStringLiteral(TAVOLIN_GRADE_TOOL));
}

void Grade_ToolBefore(benchmark::State& state)
{
    gradeTool(state, qEnvironmentVariable("TAVOLIN_GRADE_BEFORE"));
}

// The ways of building and running, each without the sandbox and with the question's flags.
QString questionFlags()
{
    return flags(question().isolation, question().swift).join(u' ');
}

void Way_CompiledWholeModule(benchmark::State& state)
{
    for (auto _ : state)
        shell(state, "'" + swiftc + "' " + questionFlags() + " -wmo " + files + " -o sub && ./sub");
}

void Way_CompiledWholeModuleLld(benchmark::State& state)
{
    for (auto _ : state)
        shell(state, "'" + swiftc + "' " + questionFlags() + " -wmo -use-ld=lld " + files + " -o sub && ./sub");
}

void Way_Immediate(benchmark::State& state)
{
    const QString frontend = frontendOf(swiftc).value_or(Frontend()).program;
    for (auto _ : state)
        shell(state, "'" + frontend + "' -interpret " + files + " " + questionFlags() + " -module-name submission");
}

const auto repeated = [](benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond)->UseRealTime();
};
BENCHMARK(Floor)->Apply(repeated);
BENCHMARK(Grade_InProcess)->Apply(repeated);
BENCHMARK(Grade_Tool)->Apply(repeated);
BENCHMARK(Way_CompiledWholeModule)->Apply(repeated);
BENCHMARK(Way_CompiledWholeModuleLld)->Apply(repeated);
BENCHMARK(Way_Immediate)->Apply(repeated);

// One program compiled once, then only run: shut in as the grader runs it, or directly.
class Compiled {
public:
    Compiled()
    {
        const Command::Result compiled = Command::run(
            {"/bin/sh", "-c", "'" + swiftc + "' -wmo " + files + " -o " + binary()}, sources().path(), 120);
        ok = compiled.status == 0;
    }
    QString binary() const { return folder.filePath("submission"); }
    QString job() const { return QFileInfo(folder.path()).canonicalFilePath(); }

    QTemporaryDir folder;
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
        const auto result = runShutIn(program.job(), {{program.binary()}, program.runtime},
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
    if (qEnvironmentVariableIsSet("TAVOLIN_GRADE_BEFORE"))
        BENCHMARK(Grade_ToolBefore)->Apply(repeated);
    // The rows take turns, so that a busy moment of the machine falls on all of them.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double floor = reporter.medians["Floor"];
    if (floor > 0) {
        std::printf("medians against the floor (%.0f ms):\n", floor);
        for (const auto& [name, median] : reporter.medians) {
            if (name != "Floor" && !name.starts_with("Run_"))
                std::printf("  %-28s %6.0f ms  %.2f of the floor\n", name.c_str(), median, median / floor);
        }
    }
    const double shutIn = reporter.medians["Run_ShutIn"];
    const double direct = reporter.medians["Run_Bare"];
    if (shutIn > 0 && direct > 0)
        std::printf("one compiled program shut in %.1f ms, directly %.1f ms: the sandbox adds %.1f ms\n",
                    shutIn, direct, shutIn - direct);
    benchmark::Shutdown();
    return 0;
}
