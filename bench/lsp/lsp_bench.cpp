// Editor help against the same sourcekit-lsp driven directly: the time from an edit to its
// diagnostics and from asking to the completion items, ours (shut in, through
// LanguageClient) beside a bare client of a few lines that talks to an unconfined server in
// a folder of the same files, in one run; then the server's resident memory after ten
// questions opened in turn. Prints the medians and the ratios ours / direct at the end.
// Run: build/bench/bench_lsp

#include "bank/bank.h"
#include "grader/build.h"
#include "grader/grade.h"
#include "lsp/framing.h"
#include "lsp/language-client.h"
#include "lsp/protocol.h"
#include "lsp/toolchain-program.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

// The learner pauses before the next edit; the servers settle in that time.
constexpr int pause = 300;

const QList<Question>& questions()
{
    static const QList<Question> read = [] {
        const std::optional<Bank> bank = Bank::read(QStringLiteral(TAVOLIN_FIXTURES "/bank.json"));
        return bank ? bank->questions.mid(0, 10) : QList<Question>();
    }();
    return read;
}

// The code of an edit: the first question's answer, broken on even edits and whole on odd
// ones, and never twice the same.
QString editNumber(int edit)
{
    QString code = questions().first().answer + QStringLiteral("\n// edit %1\n").arg(edit);
    if (edit % 2 == 0)
        code += QStringLiteral("let broken: Int = \"text\"\n");
    return code;
}

// Where completion is asked for: after "numbers." on an added last line.
QString completionCode()
{
    return questions().first().answer + QStringLiteral("\nlet numbers = [3, 1, 2]\nlet n = numbers.");
}

double milliseconds(Clock::duration elapsed)
{
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Runs the event loop until the signal comes, or at most 30 s; false on the limit.
template <typename Signal>
bool waitFor(const LanguageClient& client, Signal signal, const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer::singleShot(30'000, &loop, [&loop] { loop.exit(1); });
    const auto connection = QObject::connect(&client, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    const bool came = done() || loop.exec() == 0;
    QObject::disconnect(connection);
    return came;
}

void rest()
{
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The sourcekit-lsp under a process (the sandbox's shell), or 0.
qint64 serverUnder(qint64 root)
{
    QList<qint64> family {root};
    for (qsizetype at = 0; at < family.size(); ++at) {
        for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == family[at])
                family.append(name.toLongLong());
        }
    }
    for (qint64 pid : family) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sourcekit-lsp")
            return pid;
    }
    return 0;
}

// Ours, as the editor will use it.
struct Ours {
    LanguageClient client;
    std::optional<Diagnostics> last;
    std::optional<Completion> completion;

    Ours()
    {
        QObject::connect(&client, &LanguageClient::diagnosed, [this](const Diagnostics& d) { last = d; });
        QObject::connect(&client, &LanguageClient::completed, [this](const Completion& c) { completion = c; });
        client.open(questions().first(), editNumber(1));
        client.start();
        diagnosed();
    }

    bool diagnosed()
    {
        return waitFor(client, &LanguageClient::diagnosed,
                       [this] { return last && last->version == client.version(); });
    }

    // The number of problems in the code, once the server reported them.
    std::optional<qsizetype> problemsAfter(const QString& code)
    {
        client.edit(code);
        return diagnosed() ? std::optional(last->items.size()) : std::nullopt;
    }

    std::optional<qsizetype> itemsAt(int line, int column)
    {
        completion.reset();
        client.complete(line, column);
        const bool came = waitFor(client, &LanguageClient::completed, [this] { return completion.has_value(); });
        return came ? std::optional(completion->items.size()) : std::nullopt;
    }

    qint64 server() const { return serverUnder(client.findChild<QProcess*>()->processId()); }
};

// A bare client: the same server unconfined, the same files, blocking reads.
struct Direct {
    QTemporaryDir folder;
    QProcess server;
    QByteArray received;
    int id = 0;
    int version = 0;

    Direct()
    {
        QString failure;
        const std::optional<ToolchainProgram> program = toolchainProgram(QStringLiteral("sourcekit-lsp"), failure);
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(program->path, {});
        const QString compiler = program->toolchain + QStringLiteral("/bin/swiftc");
        QJsonArray arguments {compiler, QStringLiteral("-module-name"), QStringLiteral("submission")};
        for (const QString& flag : flags(std::nullopt, std::nullopt))
            arguments.append(flag);
        const QMap<QString, QString> files = submissionFiles(editNumber(1), questions().first());
        for (auto it = files.begin(); it != files.end(); ++it) {
            write(it.key(), it.value().toUtf8());
            arguments.append(folder.filePath(it.key()));
        }
        QJsonArray database;
        for (const QString& name : files.keys())
            database.append(QJsonObject {{"directory", folder.path()}, {"file", folder.filePath(name)}, {"arguments", arguments}});
        write(QStringLiteral("compile_commands.json"), QJsonDocument(database).toJson());

        ask(QStringLiteral("initialize"), initializeParams(QUrl::fromLocalFile(folder.path()).toString()));
        tell(QStringLiteral("initialized"), {});
        tell(QStringLiteral("textDocument/didOpen"), openedDocument(uri(QStringLiteral("main.swift")), 1, files[QStringLiteral("main.swift")]));
        tell(QStringLiteral("textDocument/didOpen"), openedDocument(uri(QStringLiteral("Submission.swift")), ++version, files[QStringLiteral("Submission.swift")]));
        diagnose();
    }

    ~Direct()
    {
        ask(QStringLiteral("shutdown"), {});
        tell(QStringLiteral("exit"), {});
        server.waitForFinished(5000);
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }

    QString uri(const QString& name) const { return QUrl::fromLocalFile(folder.filePath(name)).toString(); }

    void tell(const QString& method, const QJsonObject& params) { server.write(framed(notification(method, params))); }

    // Sends a request and reads until its answer; answers the server's own requests with null.
    QJsonObject ask(const QString& method, const QJsonObject& params)
    {
        const int asked = ++id;
        server.write(framed(request(asked, method, params)));
        FrameReader reader;
        while (server.waitForReadyRead(30'000)) {
            reader.append(server.readAllStandardOutput());
            while (const std::optional<QByteArray> body = reader.next()) {
                const QJsonObject message = QJsonDocument::fromJson(*body).object();
                if (message.contains("method") && message.contains("id"))
                    server.write(framed(reply(message["id"], QJsonValue::Null)));
                else if (!message.contains("method") && message["id"].toInt() == asked)
                    return message;
            }
        }
        std::abort();
    }

    QJsonObject diagnose()
    {
        return ask(QStringLiteral("textDocument/diagnostic"), aboutDocument(uri(QStringLiteral("Submission.swift"))));
    }

    void edit(const QString& code)
    {
        tell(QStringLiteral("textDocument/didChange"), changedDocument(uri(QStringLiteral("Submission.swift")), ++version, code));
    }

    std::optional<qsizetype> problemsAfter(const QString& code)
    {
        edit(code);
        return diagnose()["result"].toObject()["items"].toArray().size();
    }

    std::optional<qsizetype> itemsAt(int line, int column)
    {
        const QJsonObject answer = ask(QStringLiteral("textDocument/completion"),
                                       aboutPlace(uri(QStringLiteral("Submission.swift")), line, column));
        return answer["result"].toObject()["items"].toArray().size();
    }
};

std::map<std::string, QList<double>> times;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The time from an edit to its diagnostics, in ms; -1 when they did not come or do not fit
// the code (broken on even edits).
template <typename Client>
double diagnosticsAfter(Client& client, int edit)
{
    const auto start = Clock::now();
    const std::optional<qsizetype> problems = client.problemsAfter(editNumber(edit));
    const double taken = milliseconds(Clock::now() - start);
    return problems && (*problems == 0) == (edit % 2 == 1) ? taken : -1;
}

// The time from asking to the items, in ms; -1 when none came.
template <typename Client>
double completionAt(Client& client, int line, int column)
{
    const auto start = Clock::now();
    const std::optional<qsizetype> items = client.itemsAt(line, column);
    const double taken = milliseconds(Clock::now() - start);
    return items.value_or(0) > 0 ? taken : -1;
}

// Both clients up, taking turns (which goes first changes every round), each after the
// learner's pause; the row's time is ours, the direct client's is beside it.
template <typename Measure>
void sideBySide(benchmark::State& state, const std::string& what, const Measure& measure)
{
    Ours ours;
    Direct direct;
    QList<double>& ourTimes = times[what + " ours"];
    QList<double>& directTimes = times[what + " direct"];
    int round = 0;
    for (auto _ : state) {
        double ourTime = 0, directTime = 0;
        for (int turn = 0; turn < 2; ++turn) {
            rest();
            if ((turn + round) % 2 == 0)
                ourTime = measure(ours, round);
            else
                directTime = measure(direct, round);
        }
        if (ourTime < 0 || directTime < 0) {
            state.SkipWithError("an answer did not come, or did not fit the code");
            return;
        }
        ourTimes.append(ourTime);
        directTimes.append(directTime);
        state.SetIterationTime(ourTime / 1000);
        ++round;
    }
    state.counters["direct_ms"] = median(directTimes);
    state.counters["ours_per_direct"] = median(ourTimes) / median(directTimes);
}

void diagnostics(benchmark::State& state)
{
    sideBySide(state, "diagnostics", [](auto& client, int round) { return diagnosticsAfter(client, round + 2); });
}
BENCHMARK(diagnostics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void completion(benchmark::State& state)
{
    const QString code = completionCode();
    const int line = int(code.count(u'\n'));
    const int column = int(code.size() - code.lastIndexOf(u'\n') - 1);
    sideBySide(state, "completion", [&](auto& client, int round) {
        if (round == 0)
            client.problemsAfter(code);
        return completionAt(client, line, column);
    });
}
BENCHMARK(completion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Ten questions opened in turn, each with its starter, each waited for; then the server's
// resident memory, ours and the direct one's after the same ten.
void memoryAfterTenQuestions(benchmark::State& state)
{
    for (auto _ : state) {
        Ours ours;
        Direct direct;
        for (const Question& question : questions()) {
            ours.client.open(question, question.starter);
            ours.diagnosed();
            const QMap<QString, QString> files = submissionFiles(question.starter, question);
            direct.tell(QStringLiteral("textDocument/didChange"),
                        changedDocument(direct.uri(QStringLiteral("main.swift")), ++direct.version, files[QStringLiteral("main.swift")]));
            direct.edit(question.starter);
            direct.diagnose();
        }
        state.counters["ours_MiB"] = double(residentKiB(ours.server())) / 1024;
        state.counters["direct_MiB"] = double(residentKiB(direct.server.processId())) / 1024;
        state.counters["questions"] = double(questions().size());
    }
}
BENCHMARK(memoryAfterTenQuestions)->Unit(benchmark::kSecond)->Iterations(1);

void printComparison()
{
    std::printf("\nmedians of %lld runs each, %d ms of rest before each:\n",
                (long long)times["diagnostics ours"].size(), pause);
    for (const char* what : {"diagnostics", "completion"}) {
        const double ours = median(times[std::string(what) + " ours"]);
        const double direct = median(times[std::string(what) + " direct"]);
        if (ours > 0 && direct > 0)
            std::printf("  %-12s ours %7.1f ms   direct %7.1f ms   ours / direct %5.2f\n", what, ours, direct,
                        ours / direct);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (questions().size() < 10) {
        std::fprintf(stderr, "the fixture bank did not read\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    return 0;
}
