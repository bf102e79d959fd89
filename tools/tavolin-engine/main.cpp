// The engine without a window: plays the script of TAVOLIN_DEMO (or TAVOLIN_STEPS with
// TAVOLIN_SUPPORT) on the questions it loads, e.g. the rules self-check:
//   TAVOLIN_BANK=course.json TAVOLIN_DEMO=selftest tavolin-engine
#include "engine/practice.h"
#include "engine/script.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <future>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tavolin's practice without a window. It plays the script in TAVOLIN_DEMO on a fresh state that is\n"
        "never saved (TAVOLIN_DEMO=selftest plays every rule), or the script in TAVOLIN_STEPS on the state\n"
        "kept in TAVOLIN_SUPPORT, on the questions of TAVOLIN_BANK or else the kept or bundled ones.");
    parser.addHelpOption();
    parser.addVersionOption();
    // A parse error and any positional argument both end with status 2. The message says which one
    // it was.
    const bool parsed = parser.parse(app.arguments());
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString reason = parsed ? QStringLiteral("it takes no arguments") : parser.errorText();
        QTextStream(stderr) << "tavolin-engine: " << reason << " (see tavolin-engine --help)\n";
        return 2;
    }
    // showHelp and showVersion print and exit the process, so nothing below runs for them.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The promise is fulfilled before Practice is made. The future Practice receives is therefore
    // already ready, and the questions are read here before any script plays.
    std::promise<QuestionsFile> questions;
    questions.set_value(QuestionsFile::read(environment, QuestionsFile::bundledCourse()));
    Practice practice(environment, nullptr, nullptr, questions.get_future());
    // With no script in the environment the tool exits at once with status 0.
    if (!practice.script())
        return 0; // nothing to play
    Script script(practice);
    script.start();
    // Runs the event loop while the script plays. The tool's exit status is whatever ends that
    // loop.
    return QCoreApplication::exec();
}
