// tavolin-grade: grades code against one question of a questions file with the grader the
// application uses. Prints the summary and the detail lines (for a failed grade, the lines
// the application prints); exits 0 when it passed, 1 when not, 2 for bad arguments.

#include "bank/bank.h"
#include "grader/grade.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <optional>

namespace {

// What one run grades: the questions file's path, the question's id, the code file's path (empty
// when none is given), and which of the three code sources is used.
struct Request {
    QString bank;
    QString question;
    QString codeFile;
    enum class Code { file, answer, starter } code = Code::file;
};

// A mistaken command line: one line on the error stream, and status 2.
int refuse(const QString& message)
{
    QTextStream(stderr) << "tavolin-grade: " << message << " (see tavolin-grade --help)\n";
    return 2;
}

// The request, or the reason it is not one. Answers --help and --version itself.
std::optional<Request> parse(const QStringList& arguments, QString& error)
{
    // Parses the arguments itself rather than letting the parser exit, so every mistake reaches
    // refuse and status 2.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Grades CODE_FILE (or the question's answer or starter) against the checks of one question of a\n"
        "questions file, with the compiler, sandbox and limits of the app. Prints the summary and the\n"
        "details; exits 0 when it passed, 1 when it did not, 2 for bad arguments.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption bank(QStringLiteral("bank"), QStringLiteral("The questions file."), QStringLiteral("FILE"));
    const QCommandLineOption question(QStringLiteral("question"), QStringLiteral("The question's id."), QStringLiteral("ID"));
    const QCommandLineOption answer(QStringLiteral("answer"), QStringLiteral("Grade the question's own answer."));
    const QCommandLineOption starter(QStringLiteral("starter"), QStringLiteral("Grade the question's starter."));
    parser.addOptions({bank, question, answer, starter});
    parser.addPositionalArgument(QStringLiteral("CODE_FILE"), QStringLiteral("Swift code to grade."), QStringLiteral("[CODE_FILE]"));
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    Request request{parser.value(bank), parser.value(question), parser.positionalArguments().value(0)};
    // Each source counts one: the bools add as 0 or 1. For example, a CODE_FILE with --answer
    // gives 2, and no source at all gives 0; both are refused below.
    const qsizetype codes = parser.positionalArguments().size() + parser.isSet(answer) + parser.isSet(starter);
    // --answer wins over --starter when setting the source, but the count check below refuses
    // giving both.
    if (parser.isSet(answer))
        request.code = Request::Code::answer;
    else if (parser.isSet(starter))
        request.code = Request::Code::starter;
    // The missing bank or question is reported before any count mistake.
    if (request.bank.isEmpty() || request.question.isEmpty())
        error = "--bank and --question are required";
    else if (codes != 1)
        error = "give exactly one of CODE_FILE, --answer and --starter";
    else
        return request;
    return std::nullopt;
}

std::optional<QByteArray> readFile(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    QString error;
    const std::optional<Request> request = parse(app.arguments(), error);
    if (!request)
        return refuse(error);
    // An unreadable bank, or a question it lacks, is reported through refuse, so it exits with
    // status 2 like a bad argument.
    const std::optional<Bank> bank = Bank::read(request->bank, &error);
    if (!bank)
        return refuse(request->bank + ": " + error);
    const Question* question = bank->question(request->question);
    if (!question)
        return refuse("no question " + request->question + " in " + request->bank);

    QString code;
    switch (request->code) {
    case Request::Code::answer: code = question->answer; break;
    case Request::Code::starter: code = question->starter; break;
    // The braces scope text's declaration to this case.
    case Request::Code::file: {
        const std::optional<QByteArray> text = readFile(request->codeFile, error);
        if (!text)
            return refuse(error);
        code = QString::fromUtf8(*text);
    }
    }

    // Only the code and the question are passed here. verify.cpp instead hands gradeChecks a
    // Grader it shares across its workers.
    const Grade grade = gradeChecks(code, *question);
    QTextStream out(stdout);
    out << grade.summary << "\n";
    // A passing grade prints its details as they are. A failing one prints printedLines of them,
    // the lines the application shows a learner.
    for (const QString& line : grade.passed ? grade.details : printedLines(grade.details))
        out << line << "\n";
    return grade.passed ? 0 : 1;
}
