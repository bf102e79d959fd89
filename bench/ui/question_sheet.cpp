// The question sheet on the 5,000-question bank: opening it for a group of 500 questions up to
// its first painted frame, and unfolding a question with a long description up to the frame
// that shows it. Targets: under 30 ms and under 16 ms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_ui --benchmark_filter=Sheet
#include "engine/practice.h"
#include "generated-bank.h"
#include "ui/shell/main-window.h"
#include "ui/sheet/question-details.h"
#include "ui/sheet/question-list.h"
#include "ui/sheet/question-sheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

// About 7,000 characters: paragraphs with inline code, labels, a list and three examples.
QString longDescription()
{
    QString text;
    for (int part = 1; part <= 3; ++part) {
        text += QString("Given an array `numbers` of whole numbers, return the length of the longest run in "
                        "which every number is larger than the one before it. The run need not start at "
                        "the first number, and it may end anywhere. ").repeated(4) + "\n\n";
        text += QString("**Example %1**\n\n```swift\nlongestRun([1, 3, 5, 4, 7])    // 3\n"
                        "longestRun([2, 2, 2, 2, 2])    // 1\nlongestRun([])    // 0\n```\n\n").arg(part);
    }
    text += "**Limits**\n\n";
    for (int item = 0; item < 8; ++item)
        text += "- `numbers.count` is at most 10,000, and every number fits in an `Int` with room to spare.\n";
    return text;
}

// The generated bank with the long description given to the first question, written to a file.
QString bankFile(const QTemporaryDir& dir)
{
    QJsonObject site = QJsonDocument::fromJson(bench::generatedBank()).object();
    QJsonArray questions = site.value("questions").toArray();
    QJsonObject first = questions.at(0).toObject();
    QJsonObject info = first.value("info").toObject();
    info.insert("prompt", longDescription());
    first.insert("info", info);
    questions.replace(0, first);
    site.insert("questions", questions);
    QFile file(dir.filePath("bank.json"));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(site).toJson(QJsonDocument::Compact));
    return file.fileName();
}

// Notes a frame painted by a widget of type T.
template <typename T>
class Painted : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<T*>(object))
            seen = true;
        return false;
    }
};

// Answers false when no frame came within five seconds: what should be painted is out of sight.
template <typename T>
bool waitForFrame(Painted<T>& painted)
{
    painted.seen = false;
    QElapsedTimer waited;
    waited.start();
    while (!painted.seen && waited.elapsed() < 5000)
        QApplication::processEvents();
    return painted.seen;
}

// The whole window on the bank, as the learner has it.
struct Window
{
    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
    std::unique_ptr<MainWindow> window;

    Window()
    {
        QProcessEnvironment environment;
        environment.insert("TAVOLIN_BANK", bankFile(dir));
        environment.insert("TAVOLIN_SUPPORT", dir.path());
        environment.insert("TAVOLIN_SERVER", "http://127.0.0.1:9/");
        practice = std::make_unique<Practice>(environment);
        window = std::make_unique<MainWindow>(*practice);
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!window->windowHandle()->isExposed() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
    }
};

// From setting the subject to the sheet's first frame: the dialog, its head, the list of 500
// rows laid out, and the rows in sight painted.
void BM_SheetOpensOnAGroupOf500(benchmark::State& state)
{
    Window window;
    const SheetSubject subject{SheetSubject::Kind::group, "g0", std::nullopt};
    Painted<QuestionList> painted;
    qApp->installEventFilter(&painted);
    for (auto _ : state) {
        window.practice->setSheet(subject);
        if (!waitForFrame(painted)) {
            state.SkipWithError("the list was not painted");
            break;
        }
        state.PauseTiming();
        window.practice->setSheet(std::nullopt);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&painted);
    state.counters["questions"] = double(QuestionSheet::contents(*window.practice, subject).share.count);
}
BENCHMARK(BM_SheetOpensOnAGroupOf500)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// From the click on a row to the frame that shows its details: the description read and laid
// out, the starter coloured, the rows below moved down.
void BM_SheetUnfoldsALongDescription(benchmark::State& state)
{
    Window window;
    window.practice->setSheet(SheetSubject{SheetSubject::Kind::group, "g0", std::nullopt});
    QApplication::processEvents();
    auto* sheet = window.window->findChild<QuestionSheet*>();
    if (!sheet) {
        state.SkipWithError("no sheet");
        return;
    }
    QuestionList* list = sheet->list();
    // The question with the long description heads the group's second block: bring it into sight.
    const QString id = "q0";
    const QRect row = list->rowRect(id);
    sheet->scroller()->ensureVisible(row.center().x(), row.center().y(), 0, row.height());
    QApplication::processEvents();
    const QPointF middle = row.center();
    const auto click = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, middle, list->mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, list->mapToGlobal(middle), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
        QApplication::sendEvent(list, &release);
    };
    Painted<QuestionDetails> painted;
    qApp->installEventFilter(&painted);
    int height = 0;
    for (auto _ : state) {
        click(); // opens
        if (!waitForFrame(painted)) {
            state.SkipWithError("the details were not painted");
            break;
        }
        state.PauseTiming();
        height = list->details(id)->height();
        click(); // closes
        QApplication::processEvents();
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&painted);
    state.counters["prompt_chars"] = double(window.practice->bank().question(id)->prompt.size());
    state.counters["details_height"] = height;
}
BENCHMARK(BM_SheetUnfoldsALongDescription)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

} // namespace
