// tavolin-grade: grades code against one question of a questions file with the grader the
// application uses. Prints the summary and the detail lines (for a failed grade, the lines
// the application prints); exits 0 when it passed, 1 when not, 2 for bad arguments.

#include "bank/bank.h"
#include "grader/grade.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <optional>

namespace {

const char* const usage =
    "usage: tavolin-grade --bank FILE --question ID [CODE_FILE | --answer | --starter]\n"
    "  grades CODE_FILE (or the question's answer or starter) against the question's checks;\n"
    "  exits 0 when it passed, 1 when it did not, 2 for bad arguments\n";

struct Request {
    QString bank;
    QString question;
    QString codeFile;
    enum class Code { file, answer, starter } code = Code::file;
};

int refuse(const QString& message)
{
    QTextStream(stderr) << "tavolin-grade: " << message << "\n" << usage;
    return 2;
}

// The request, or the reason it is not one.
std::optional<Request> parse(const QStringList& arguments, QString& error)
{
    Request request;
    int codes = 0;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--bank" || argument == "--question") {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            (argument == "--bank" ? request.bank : request.question) = arguments[++i];
        } else if (argument == "--answer" || argument == "--starter") {
            request.code = argument == "--answer" ? Request::Code::answer : Request::Code::starter;
            ++codes;
        } else if (argument.startsWith("--")) {
            error = "unknown option " + argument;
            return std::nullopt;
        } else {
            request.codeFile = argument;
            request.code = Request::Code::file;
            ++codes;
        }
    }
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
    QString error;
    const std::optional<Request> request = parse(app.arguments(), error);
    if (!request)
        return refuse(error);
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
    case Request::Code::file: {
        const std::optional<QByteArray> text = readFile(request->codeFile, error);
        if (!text)
            return refuse(error);
        code = QString::fromUtf8(*text);
    }
    }

    const Grade grade = gradeChecks(code, *question);
    QTextStream out(stdout);
    out << grade.summary << "\n";
    for (const QString& line : grade.passed ? grade.details : printedLines(grade.details))
        out << line << "\n";
    return grade.passed ? 0 : 1;
}
