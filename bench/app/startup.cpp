// Start-up to the first frame of the window with a question on screen, beside a bare Qt Widgets
// window shown and painted the same way: whole processes on the bundled course and on generated
// banks of 2,000 and 5,000 questions, and in-process parts on the 2,000. Run under xvfb-run for
// a real X server, or as is on the offscreen platform.
#include "app/tavolin-app.h"
#include "engine/practice.h"
#include "generated-bank.h"
#include "ui/shell/main-window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/resource.h>

namespace {

// The generated banks, with a support folder beside them; the 2,000-question bank is named in
// this process's environment for the benchmarks in process.
struct Place
{
    QTemporaryDir dir;
    Place()
    {
        for (const int questions : {2000, 5000}) {
            QFile bank(bankOf(questions));
            bank.open(QIODevice::WriteOnly);
            bank.write(bench::generatedBank(questions));
        }
        qputenv("TAVOLIN_BANK", bankOf(2000).toUtf8());
        qputenv("TAVOLIN_SERVER", "http://127.0.0.1:9/");
        qputenv("TAVOLIN_SUPPORT", support().toUtf8());
        qunsetenv("TAVOLIN_DEMO");
        qunsetenv("TAVOLIN_STEPS");
    }
    QString bankOf(int questions) const { return dir.filePath(QString("questions-%1.json").arg(questions)); }
    QString support() const { return dir.filePath("support"); }
    // No kept state: every start is a first start.
    void freshSupport() const { QDir(support()).removeRecursively(); }
};

const Place& place()
{
    static const Place made;
    return made;
}

// Throws away what an iteration made, outside the timing.
template <typename T>
void dropUntimed(benchmark::State& state, std::unique_ptr<T>& made)
{
    state.PauseTiming();
    made.reset();
    QApplication::processEvents();
    state.ResumeTiming();
}

std::unique_ptr<QMainWindow> bareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel("A bare window"));
    window->resize(1440, 900);
    window->show();
    return window;
}

// Shown, exposed and painted once: the first frame.
void firstFrame(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 5000)
            std::abort();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    window.repaint();
    QApplication::processEvents();
}

void BM_TavolinFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        place().freshSupport();
        state.ResumeTiming();

        auto app = std::make_unique<TavolinApp>();
        firstFrame(app->window());
        if (!app->practice().round())
            state.SkipWithError("no question on screen");
        dropUntimed(state, app);
    }
}
BENCHMARK(BM_TavolinFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// The engine's share of start-up: reading the bank and opening the first question.
void BM_PracticeAlone(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        place().freshSupport();
        state.ResumeTiming();
        auto practice = std::make_unique<Practice>();
        benchmark::DoNotOptimize(practice->round());
        dropUntimed(state, practice);
    }
}
BENCHMARK(BM_PracticeAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

// The window's share: the main window made and drawn on an engine already started.
void BM_WindowOnStartedPractice(benchmark::State& state)
{
    place();
    Practice practice;
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>(practice);
        window->show();
        firstFrame(*window);
        dropUntimed(state, window);
    }
}
BENCHMARK(BM_WindowOnStartedPractice)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareWindowFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = bareWindow();
        firstFrame(*window);
        dropUntimed(state, window);
    }
}
BENCHMARK(BM_BareWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Whole processes, each rendering its window's content once as soon as its event loop runs and
// then printing a line: the real application, and this program as a bare window. Timed from
// launch to that line (the first frame) or to the process's end. The picture goes to a folder
// that does not exist, so the frame is drawn but no PNG is encoded.
enum class Until { firstFrame, exit };

const QString tavolin() { return QCoreApplication::applicationDirPath() + "/../src/app/tavolin"; }

QProcessEnvironment tavolinEnvironment(const QString& bank, const QString& script)
{
    place(); // its support folder
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAVOLIN_BANK", bank);
    environment.insert("TAVOLIN_DEMO", script);
    return environment;
}

// The resident memory of a running process, in MB.
double residentMB(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Processor time, user and system, of every child this process has waited for, in ms.
double childrenCpuMs()
{
    rusage used{};
    getrusage(RUSAGE_CHILDREN, &used);
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(used.ru_utime) + ms(used.ru_stime);
}

struct Run {
    double ms = 0;       // to the first line, or to the end
    double resident = 0; // MB, when the first line came
    double cpu = 0;      // ms of processor time of the whole run, every thread
};

std::optional<Run> runOnce(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                           Until until)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Run run;
    if (until == Until::firstFrame) {
        if (!process.waitForReadyRead(30000))
            return std::nullopt;
        run.ms = double(clock.nsecsElapsed()) / 1e6;
        run.resident = residentMB(process.processId());
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    run.cpu = childrenCpuMs() - cpuBefore;
    if (until == Until::exit)
        run.ms = double(clock.nsecsElapsed()) / 1e6;
    return run;
}

void launch(benchmark::State& state, const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment, Until until)
{
    for (auto _ : state) {
        const std::optional<Run> run = runOnce(program, arguments, environment, until);
        if (!run) {
            state.SkipWithError("the program did not end well");
            return;
        }
        state.SetIterationTime(run->ms / 1000);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The first frames of the three banks, each beside the bare window's, for the table at the end.
struct Comparison {
    double app = 0, bare = 0, resident = 0, appCpu = 0, bareCpu = 0;
};
std::map<std::string, Comparison> compared;

// The application to its first frame on one bank (0 questions: the bundled course), and the bare
// window likewise, taking turns so that both see the same load. Its time is the application's;
// the bare window's and their ratio (of medians) are counters. The application pauses after its
// line, so that its resident memory with the window open can be read. Beside the times, the
// processor time of each whole run: on a machine shared with other work the wall clock waits for
// the processor, and the processor time does not.
void BM_FirstFrame(benchmark::State& state, const std::string& name, int questions)
{
    const QString bank = questions ? place().bankOf(questions) : QStringLiteral(TAVOLIN_COURSE);
    const QProcessEnvironment environment =
        tavolinEnvironment(bank, "picture:/nonexistent/first-frame.png,count,pause:300,quit");
    std::vector<double> app, bare, resident, appCpu, bareCpu;
    for (auto _ : state) {
        const std::optional<Run> alone =
            runOnce(QCoreApplication::applicationFilePath(), {"--bare-window"}, QProcessEnvironment::systemEnvironment(),
                    Until::firstFrame);
        const std::optional<Run> run = runOnce(tavolin(), {}, environment, Until::firstFrame);
        if (!alone || !run) {
            state.SkipWithError("a program did not end well");
            return;
        }
        state.SetIterationTime(run->ms / 1000);
        app.push_back(run->ms);
        bare.push_back(alone->ms);
        resident.push_back(run->resident);
        appCpu.push_back(run->cpu);
        bareCpu.push_back(alone->cpu);
    }
    const Comparison figures{median(app), median(bare), median(resident), median(appCpu), median(bareCpu)};
    compared[name] = figures;
    state.counters["bare ms"] = figures.bare;
    state.counters["ratio"] = figures.app / figures.bare;
    state.counters["resident MB"] = figures.resident;
    state.counters["CPU ratio"] = figures.appCpu / figures.bareCpu;
}
BENCHMARK_CAPTURE(BM_FirstFrame, course, "bundled course", 0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_FirstFrame, 2000, "2,000 questions", 2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_FirstFrame, 5000, "5,000 questions", 5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void printComparison()
{
    if (compared.empty())
        return;
    std::printf("\nFirst frame, medians, application beside a bare Qt Widgets window in turn:\n");
    for (const auto& [name, figures] : compared)
        std::printf("  %-16s %7.1f ms beside %6.1f ms: %4.2fx   resident with the window open %5.1f MB\n"
                    "  %-16s processor time of the whole run %5.1f ms beside %5.1f ms: %4.2fx\n",
                    name.c_str(), figures.app, figures.bare, figures.app / figures.bare, figures.resident, "",
                    figures.appCpu, figures.bareCpu, figures.appCpu / figures.bareCpu);
}

void BM_TavolinProcess(benchmark::State& state, Until until)
{
    launch(state, tavolin(), {}, tavolinEnvironment(place().bankOf(2000), "picture:/nonexistent/first-frame.png,count,quit"),
           until);
}
BENCHMARK_CAPTURE(BM_TavolinProcess, toExit, Until::exit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareWindowProcess(benchmark::State& state, Until until)
{
    launch(state, QCoreApplication::applicationFilePath(), {"--bare-window"}, QProcessEnvironment::systemEnvironment(),
           until);
}
BENCHMARK_CAPTURE(BM_BareWindowProcess, toExit, Until::exit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The bare side of the process comparison: a window shown, pictured once, a line, and gone.
int bareWindowProcess()
{
    const std::unique_ptr<QMainWindow> window = bareWindow();
    QTimer::singleShot(0, [&window] {
        window->centralWidget()->grab().toImage().save("/nonexistent/first-frame.png", "PNG");
        std::puts("pictured");
        std::fflush(stdout);
        QApplication::exit(0);
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--bare-window")
        return bareWindowProcess();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    return 0;
}
