// Start-up to the first frame of the window with a question on screen, on a 2,000-question
// bank, beside a bare Qt Widgets window shown and painted the same way. Run under xvfb-run
// for a real X server, or as is on the offscreen platform.
#include "app/tavolin-app.h"
#include "engine/practice.h"
#include "ui/shell/main-window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// A course of 100 lessons in 4 levels, 20 questions each, with prompts and code of a
// realistic length.
QByteArray bigBank(int questions)
{
    const QStringList levels{"arrays-easy", "arrays-medium", "graphs-easy", "graphs-medium"};
    QJsonArray topics, course, items;
    for (const QString& level : levels)
        topics.append(QJsonObject{{"id", level}, {"name", level}});
    for (int i = 0; i < questions; ++i) {
        const int lesson = i / 20;
        const QString lessonId = "lesson-" + QString::number(lesson);
        if (i % 20 == 0)
            course.append(QJsonObject{{"id", lessonId}, {"number", lesson + 1}, {"title", "Lesson " + QString::number(lesson)},
                                      {"section", "s" + QString::number(lesson / 25)}, {"sectionNumber", lesson / 25 + 1},
                                      {"sectionLabel", "Section " + QString::number(lesson / 25)}});
        const QString level = levels.at(i % levels.size());
        const QString id = "q" + QString::number(i);
        items.append(QJsonObject{
            {"id", id},
            {"info", QJsonObject{{"lesson", lesson + 1}, {"lessonId", lessonId}, {"lessonTitle", "Lesson"},
                                 {"title", "Question " + QString::number(i)},
                                 {"prompt", "Write `solve(_:)`, which returns the sum of the numbers of an array.\n\n"
                                            "**Example 1**\n\n```\nsolve([1, 2, 3]) // 6\n```\n"},
                                 {"topic", level}, {"difficulty", level.endsWith("easy") ? "easy" : "medium"}}},
            {"starter", "func solve(_ numbers: [Int]) -> Int {\n    0\n}\n"},
            {"answer", "func solve(_ numbers: [Int]) -> Int {\n    numbers.reduce(0, +)\n}\n"},
            {"checks", "expect(solve([1, 2, 3]) == 6)\n"}});
    }
    const QJsonObject site{{"groups", QJsonArray{QJsonObject{{"id", "g"}, {"name", "G"}, {"topics", topics}}}},
                           {"course", course},
                           {"questions", items},
                           {"tracks", QJsonArray{}},
                           {"leetcode", QJsonArray{}}};
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

// The bank every benchmark here starts on, named in this process's environment, with a support
// folder beside it.
struct Place
{
    QTemporaryDir dir;
    Place()
    {
        QFile bank(dir.filePath("questions.json"));
        bank.open(QIODevice::WriteOnly);
        bank.write(bigBank(2000));
        bank.close();
        qputenv("TAVOLIN_BANK", bank.fileName().toUtf8());
        qputenv("TAVOLIN_SERVER", "http://127.0.0.1:9/");
        qputenv("TAVOLIN_SUPPORT", support().toUtf8());
        qunsetenv("TAVOLIN_DEMO");
        qunsetenv("TAVOLIN_STEPS");
    }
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

// Qt's JSON parse of the same file, alone: the part of the engine's share that no code of
// ours can shorten.
void BM_QtJsonParseOfTheBank(benchmark::State& state)
{
    QFile file(place().dir.filePath("questions.json"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(BM_QtJsonParseOfTheBank)->Unit(benchmark::kMillisecond)->Iterations(10);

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

void launch(benchmark::State& state, const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment, Until until)
{
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (until == Until::firstFrame) {
            if (!process.waitForReadyRead(30000))
                state.SkipWithError("the program printed nothing");
            state.PauseTiming();
        }
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            state.SkipWithError("the program did not end well");
        if (until == Until::firstFrame)
            state.ResumeTiming();
    }
}

void BM_TavolinProcess(benchmark::State& state, Until until)
{
    place(); // its bank and support folder, in the environment the program inherits
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAVOLIN_DEMO", "picture:/nonexistent/first-frame.png,count,quit");
    launch(state, QCoreApplication::applicationDirPath() + "/../src/app/tavolin", {}, environment, until);
}
BENCHMARK_CAPTURE(BM_TavolinProcess, toFirstFrame, Until::firstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_TavolinProcess, toExit, Until::exit)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareWindowProcess(benchmark::State& state, Until until)
{
    launch(state, QCoreApplication::applicationFilePath(), {"--bare-window"}, QProcessEnvironment::systemEnvironment(),
           until);
}
BENCHMARK_CAPTURE(BM_BareWindowProcess, toFirstFrame, Until::firstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_BareWindowProcess, toExit, Until::exit)->Unit(benchmark::kMillisecond)->Iterations(20);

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
    return 0;
}
