#include "app/start-up-heap.h"
#include "app/tavolin-app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QThread>
#include <optional>

namespace {

// --help, --version and mistaken arguments are answered without a window, so they work where
// there is no display. The status to end with, or nothing when the app should start.
std::optional<int> answerArguments(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Practise algorithm questions by writing Swift: each submission is compiled with the question's\n"
        "checks by the real Swift compiler and run in a sandbox. The environment variables it reads are\n"
        "listed in its README."));
    parser.addHelpOption();
    parser.addVersionOption();
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString reason = parsed ? QStringLiteral("it takes no arguments") : parser.errorText();
        QTextStream(stderr) << "tavolin: " << reason << " (see tavolin --help)\n";
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    parser.showVersion();
}

} // namespace

int main(int argc, char** argv)
{
    // The questions file is decoded on a thread of its own into many small strings: on one heap
    // for every thread, reserved at once in huge pages.
    StartUpHeap::prepare();
    QApplication::setApplicationName("Tavolin");
    QApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    if (const std::optional<int> status = answerArguments(argc, argv))
        return *status;
    // Qt takes the first thread that asks for its thread data for its main thread; this one asks
    // before the reader below can.
    QThread::currentThread();
    // The questions file and the font configuration are read while Qt starts up.
    std::future<QuestionsFile> questions = TavolinApp::readQuestions();
    std::future<void> fontConfiguration = TavolinApp::readFontConfiguration();
    QApplication application(argc, argv);
    TavolinApp tavolin(std::move(questions), std::move(fontConfiguration));
    return QApplication::exec();
}
