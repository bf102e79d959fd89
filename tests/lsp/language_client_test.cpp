#include "lsp_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <signal.h>

// The client against the real sourcekit-lsp of the toolchain, shut in as the app runs it.

namespace {

const QString checks = "expect(largest([1, 3, 2]), equals: 3, \"the largest of 1, 3, 2\")\n";

const QString typo = "func largest(_ numbers: [Int]) -> Int {\n"
                     "    var best = numbers[0]\n"
                     "    for n in numbers where n > best { best = n }\n"
                     "    return bst\n"
                     "}\n";
QString fixed()
{
    return QString(typo).replace("return bst", "return best");
}

// A client with its server up and the first diagnostics in.
struct Started {
    LanguageClient client;
    Heard heard {client};

    explicit Started(const QString& code = fixed(), const Question& question = questionWith(checks),
                     LanguageClient::Settings settings = {})
        : client(settings)
    {
        client.open(question, code);
        client.start();
        EXPECT_TRUE(waitUntil([&] { return heard.current(client).has_value(); }));
    }

    // Edits the code and waits for its diagnostics.
    std::optional<Diagnostics> diagnosedAfter(const QString& code)
    {
        client.edit(code);
        waitUntil([&] { return heard.current(client).has_value(); });
        return heard.current(client);
    }
};

TEST(LanguageClient, AnErrorIsMarkedOnItsLineAndGoesWhenMended)
{
    Started started(typo);
    const std::optional<Diagnostics> first = started.heard.current(started.client);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->items.size(), 1);
    EXPECT_EQ(first->items[0], (Diagnostic {3, 11, 3, 14, Diagnostic::Severity::error, "Cannot find 'bst' in scope"}));

    const std::optional<Diagnostics> mended = started.diagnosedAfter(fixed());
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->items, QList<Diagnostic>());

    // Two edits before any answer: only the second one's diagnostics come.
    started.client.edit(typo);
    const int skipped = started.client.version();
    const std::optional<Diagnostics> last = started.diagnosedAfter(fixed().replace("var best", "let best"));
    ASSERT_TRUE(last);
    ASSERT_EQ(last->items.size(), 1);
    EXPECT_EQ(last->items[0].line, 2);
    EXPECT_EQ(last->items[0].message, "Cannot assign to value: 'best' is a 'let' constant");
    for (const Diagnostics& heard : started.heard.diagnostics)
        EXPECT_NE(heard.version, skipped);
    EXPECT_TRUE(started.heard.onlyCurrent);
}

TEST(LanguageClient, CompletionAfterADotOffersTheMembers)
{
    const QString code = "func total(_ numbers: [Int]) -> Int {\n    return numbers.co\n}\n";
    Started started(code);
    const int column = QString("    return numbers.co").size();
    started.client.complete(1, column);
    ASSERT_TRUE(waitUntil([&] { return !started.heard.completions.isEmpty(); }));
    const Completion& completion = started.heard.completions.first();
    EXPECT_EQ(completion.version, started.client.version());
    EXPECT_EQ(completion.line, 1);
    EXPECT_EQ(completion.column, column);
    QStringList labels;
    for (const CompletionItem& item : completion.items)
        labels.append(item.label);
    ASSERT_TRUE(labels.contains("count")) << labels.join(", ").toStdString();
    const CompletionItem& count = completion.items[labels.indexOf("count")];
    EXPECT_EQ(count.insert, "count");
    EXPECT_EQ(count.from, column - 2); // it replaces the "co" typed
    EXPECT_EQ(count.detail, "Int");

    // An answer asked for before an edit is for no one.
    started.client.complete(1, column);
    started.client.edit(code + "\n");
    QTest::qWait(1000);
    EXPECT_EQ(started.heard.completions.size(), 1);
    EXPECT_TRUE(started.heard.onlyCurrent);
}

TEST(LanguageClient, WhatTheChecksCallThatTheCodeLacksIsOneSentence)
{
    const QString biggest = QString(fixed()).replace("largest", "biggest");
    Started started(biggest);
    const QString lacking = "The checks call `largest(_:)`, which your code does not define.";
    ASSERT_TRUE(waitUntil([&] { return started.heard.notes.contains(lacking); }));
    // The checks' own problems are not among the code's.
    EXPECT_EQ(started.heard.current(started.client)->items, QList<Diagnostic>());

    started.client.edit(fixed());
    ASSERT_TRUE(waitUntil([&] { return started.heard.notes.endsWith(QString()); }));

    // Another question: its checks, and its flags in the compilation database.
    started.client.open(questionWith("expect(smallest([2]) == 2, \"smallest\")\n", "MainActor", "5"), fixed());
    ASSERT_TRUE(waitUntil([&] {
        return started.heard.notes.endsWith("The checks call `smallest(_:)`, which your code does not define.");
    }));
    QFile database(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(serverOf(started.client))).symLinkTarget()
                   + "/compile_commands.json");
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    const QJsonArray arguments = QJsonDocument::fromJson(database.readAll()).array()[0].toObject()["arguments"].toArray();
    EXPECT_TRUE(arguments.contains("-default-isolation=MainActor"));
    EXPECT_TRUE(arguments.contains("InferSendableFromCaptures")); // language mode 5 with an isolation
}

TEST(LanguageClient, TheServerIsShutInItsPrivateFolder)
{
    Started started;
    const qint64 pid = serverOf(started.client);
    ASSERT_GT(pid, 0);
    const QString folder = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(folder).permissions() & others, QFile::Permissions());
    EXPECT_TRUE(QFileInfo(folder).permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const char* name : {"Submission.swift", "main.swift", "Expect.swift", "compile_commands.json"})
        EXPECT_TRUE(QFileInfo::exists(folder + '/' + name)) << name;

    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    ASSERT_TRUE(environment.open(QIODevice::ReadOnly));
    EXPECT_TRUE(environment.readAll().split('\0').contains("HOME=" + folder.toUtf8()));
    // It sees no /etc nor /home, and no network device but its own loopback.
    const QString root = QStringLiteral("/proc/%1/root").arg(pid);
    EXPECT_FALSE(QFileInfo::exists(root + "/etc/passwd"));
    EXPECT_FALSE(QFileInfo::exists(root + "/home"));
    QFile devices(QStringLiteral("/proc/%1/net/dev").arg(pid));
    ASSERT_TRUE(devices.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = devices.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3) << "two heads and lo only";
    EXPECT_TRUE(lines[2].trimmed().startsWith("lo:"));
}

TEST(LanguageClient, AKilledServerComesBack)
{
    Started started(fixed());
    const qint64 first = serverOf(started.client);
    ASSERT_GT(first, 0);
    ::kill(pid_t(first), SIGKILL);
    const std::optional<Diagnostics> after = started.diagnosedAfter(typo);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->items.size(), 1);
    EXPECT_EQ(after->items[0].message, "Cannot find 'bst' in scope");
    EXPECT_NE(serverOf(started.client), first);
    EXPECT_EQ(started.heard.offs, QStringList());
}

TEST(LanguageClient, AServerThatStopsAnsweringIsRestartedPastTheLimit)
{
    Started started(fixed(), questionWith(checks), {std::chrono::milliseconds(3000)});
    const qint64 first = serverOf(started.client);
    ASSERT_GT(first, 0);
    ::kill(pid_t(first), SIGSTOP);
    const std::optional<Diagnostics> after = started.diagnosedAfter(typo);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->items.size(), 1);
    EXPECT_FALSE(alive(first));
    EXPECT_EQ(started.heard.offs, QStringList());
}

TEST(LanguageClient, ThreeDeathsInAWindowTurnHelpOffWithOneSentence)
{
    Started started(fixed());
    for (int death = 1; death <= 3; ++death) {
        SCOPED_TRACE(death);
        qint64 pid = 0;
        ASSERT_TRUE(waitUntil([&] { return (pid = serverOf(started.client)) > 0; }));
        ::kill(pid_t(pid), SIGKILL);
        ASSERT_TRUE(waitUntil([&] { return !alive(pid); }));
    }
    const QString off = "Editor help is off: the Swift language server kept stopping.";
    ASSERT_TRUE(waitUntil([&] { return !started.heard.offs.isEmpty(); }));
    EXPECT_EQ(started.heard.offs, QStringList {off});
    EXPECT_EQ(started.client.offSentence(), off);

    // Off stays off and quiet, whatever the editor does.
    const qsizetype heard = started.heard.diagnostics.size();
    started.client.edit(typo);
    started.client.start();
    started.client.complete(0, 0);
    QTest::qWait(1500);
    EXPECT_FALSE(started.client.isRunning());
    EXPECT_EQ(serverOf(started.client), 0);
    EXPECT_EQ(started.heard.diagnostics.size(), heard);

    // Turned off and on again by the learner, it starts afresh.
    started.client.stop();
    EXPECT_EQ(started.heard.offs.last(), QString());
    started.client.start();
    ASSERT_TRUE(waitUntil([&] { return started.heard.current(started.client).has_value(); }));
    EXPECT_EQ(started.heard.current(started.client)->items.size(), 1);
}

TEST(LanguageClient, StoppingEndsTheServer)
{
    Started started;
    const qint64 pid = serverOf(started.client);
    ASSERT_GT(pid, 0);
    started.client.stop();
    EXPECT_TRUE(waitUntil([&] { return !alive(pid); }, 5000));
    EXPECT_FALSE(started.client.isRunning());
    EXPECT_EQ(started.heard.offs, QStringList());
}

} // namespace
