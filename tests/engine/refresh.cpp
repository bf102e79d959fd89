/*
 * Tests refreshing the question bank, either from a scripted local HTTP server or from a file
 * named by TAVOLIN_BANK. Each test builds a Practice over a temporary support folder; SiteSetup
 * seeds that folder with a kept copy and its ETag, while FileSetup points Practice at a file whose
 * modification time the test controls. Replies arrive asynchronously, so the helpers run the Qt
 * event loop until a condition holds. The tests cover the outcome sentences, which files are kept,
 * the timing of the refresh window and progress line, and how a new bank is taken into use: the
 * trail, the round on screen, tracks and checked levels.
 */
#include "engine/practice.h"
#include "child-test.h"
#include "http-server.h"
#include "refresh-files.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>

using namespace std::chrono_literals;
using Way = HttpServer::Reply::Way;

namespace {

// --- Helpers ------------------------------------------------------------------------------

void spin(std::chrono::milliseconds time)
{
    // A local event loop delivers queued network and timer events; the single-shot timer ends it
    // after the given time.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done holds, or gives up after a while.
bool until(const std::function<bool()>& done, std::chrono::milliseconds patience = 10s)
{
    // The deadline uses the steady clock, so wall-clock changes do not cut the wait short or
    // stretch it. The condition is checked before each 5 ms spin, so a condition that already
    // holds returns at once.
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        spin(5ms);
    }
    return true;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A fatal assertion in a void helper returns only from this helper, so the calling test keeps
    // running after a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Ids come out in bank order, so comparisons against lists also check that order.
QStringList ids(const Bank& bank)
{
    QStringList all;
    for (const Question& question : bank.questions)
        all.append(question.id);
    return all;
}

// Question ids of the trail's rounds, oldest first.
QStringList trailIds(const Practice& practice)
{
    QStringList all;
    for (const auto& round : practice.trail())
        all.append(round->question().id);
    return all;
}

HttpServer::Reply reply(int status, QByteArray body, Way way = Way::whole,
                        QList<QPair<QByteArray, QByteArray>> headers = {})
{
    // The members follow the Reply's aggregate order; the final member starts at zero, and the
    // tests that hold a body back set held afterwards.
    return {status, headers, body, way, 0};
}

// Compared with bank A, bank B drops q3 and adds q4, so a refresh from A to B reports one added,
// one removed and 3 in all.
const QByteArray bankA = questionsFile(numbered(1, 3));
const QByteArray bankB = questionsFile({{"q1", "Question 1"}, {"q2", "Question 2"}, {"q4", "Question 4"}});
// Every failed refresh from the site is expected to begin with this sentence, which names the
// server's host.
const QString unreachable = QStringLiteral("127.0.0.1 could not be reached, so the questions on this Mac stay as they were. ");

// An engine whose folder holds the kept copy of bank A with the tag "a", asking the
// scripted server. The start-up check has reached the server when it is made.
struct SiteSetup {
    // Members are destroyed in reverse order, so the Practice goes before the server and the
    // folder it uses.
    QTemporaryDir dir;
    HttpServer http;
    std::unique_ptr<Practice> practice;

    // The copy and tag are written before the Practice exists because its start-up check reads
    // them. The first scripted reply answers that start-up check, and any later replies answer
    // further requests in order.
    explicit SiteSetup(const QList<HttpServer::Reply>& replies)
    {
        write(dir.filePath("mac.json"), bankA);
        write(dir.filePath("mac.json.etag"), "\"a\"");
        http.script(replies);
        QProcessEnvironment environment;
        environment.insert("TAVOLIN_SUPPORT", dir.path());
        environment.insert("TAVOLIN_SERVER", http.url().toString());
        practice = std::make_unique<Practice>(environment);
        EXPECT_TRUE(until([&] { return http.requests.size() == 1; }));
    }

    QString bankFile() const { return dir.filePath("mac.json"); }
    QString bankTag() const { return dir.filePath("mac.json.etag"); }

    // Asks on request and waits for the outcome.
    void refreshNow()
    {
        practice->refreshNow();
        // The refresh counts as finished only once a Refreshing exists and is marked ended,
        // because a refresh on request shows its window before the answer lands.
        EXPECT_TRUE(until([&] { return practice->refreshing() && practice->refreshing()->ended; }));
    }
};

// --- The sentence after a refresh -----------------------------------------------------------

TEST(RefreshOutcome, SaysWhatWasAddedAndRemoved)
{
    // Each case builds the old and new banks from numbered ranges; gone is the title of the
    // removed question that was on screen, if any.
    struct Case {
        int oldFirst, oldLast, newFirst, newLast;
        std::optional<QString> gone;
        QString sentence;
    };
    // Worked first case: old q1..q75 and new q4..q76 give one added (q76) and three removed
    // (q1..q3), leaving 76 - 4 + 1 = 73.
    const QList<Case> cases{
        {1, 75, 4, 76, {}, "1 problem added and 3 problems removed: 73 problems in all."},
        {1, 3, 1, 3, {}, "The 3 problems are the same ones, with the site's latest text."},
        {1, 3, 1, 5, {}, "2 problems added: 5 problems in all."},
        {1, 3, 2, 3, QStringLiteral("Question 1"),
         "1 problem removed: 2 problems in all. The problem on screen, Question 1, was removed, so the next problem is open."},
    };
    for (const Case& c : cases) {
        // The generated files are assumed to decode, so the result is dereferenced without a
        // check.
        const Bank old = *Bank::decode(questionsFile(numbered(c.oldFirst, c.oldLast)));
        const Bank fresh = *Bank::decode(questionsFile(numbered(c.newFirst, c.newLast)));
        EXPECT_EQ(Practice::outcome(old, fresh, c.gone), c.sentence);
    }
}

// --- Refresh on request, from the site ---------------------------------------------------

struct AskCase {
    // One answer from the site to a refresh on request, with everything the test expects to see
    // afterwards.
    const char* name;
    HttpServer::Reply reply;
    QString outcome;
    bool failed;
    QStringList questions; // the bank afterwards
    QByteArray copy;       // the kept copy afterwards
    QByteArray tag;        // the kept tag afterwards
};

// Parameter values print as their names only, which keeps failure messages short.
void PrintTo(const AskCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefreshNow : public testing::TestWithParam<AskCase> {};

TEST_P(RefreshNow, EachAnswerEndsInItsSentenceAndLeavesTheFilesAsItSays)
{
    const AskCase& c = GetParam();
    // The 304 answers the start-up check and leaves bank A in place; the case's own reply then
    // answers the refresh on request.
    SiteSetup setup({reply(304, {}), c.reply});
    Practice& practice = *setup.practice;
    // The 300 ms time limit lets the never_answers case time out quickly; the byte limit stays at
    // its default.
    practice.setSiteLimits({300ms, SiteRequest::Limits().bytes});
    // q2 exists in both banks, so the round on screen and its typed code are expected to survive
    // every outcome.
    practice.open("q2");
    practice.round()->setCode("typed");
    // Rounds whose questions leave the bank are expected to drop out of the trail; for bank B the
    // q3 rounds go.
    QStringList trail; // the rounds whose questions the bank still has afterwards
    for (const QString& id : trailIds(practice)) {
        if (c.questions.contains(id))
            trail.append(id);
    }

    setup.refreshNow();

    ASSERT_TRUE(practice.refreshing());
    EXPECT_EQ(practice.refreshing()->source, "127.0.0.1");
    EXPECT_EQ(practice.refreshing()->outcome, c.outcome);
    EXPECT_EQ(practice.refreshing()->failed, c.failed);
    EXPECT_EQ(ids(practice.bank()), c.questions);
    EXPECT_EQ(contents(setup.bankFile()), c.copy);
    EXPECT_EQ(contents(setup.bankTag()), c.tag);
    EXPECT_EQ(trailIds(practice), trail);
    // The refresh on request sends the kept tag, so the site can answer 304 when nothing changed.
    EXPECT_EQ(setup.http.requests.last().headers.value("if-none-match"), "\"a\"");
    ASSERT_TRUE(practice.round());
    EXPECT_EQ(practice.round()->question().id, "q2");
    EXPECT_EQ(practice.round()->code(), "typed");
}

// In the failing cases the kept copy and tag stay those of bank A, even when the reply carried its
// own ETag, as server_error does. new_without_tag is expected to take the new copy while the tag
// file keeps "a". new_without_length sends a body with no declared size.
INSTANTIATE_TEST_SUITE_P(Refresh, RefreshNow, testing::Values(
    AskCase{"new_with_tag", reply(200, bankB, Way::whole, {{"ETag", "\"b\""}}),
            "1 problem added and 1 problem removed: 3 problems in all.", false, {"q1", "q2", "q4"}, bankB, "\"b\""},
    AskCase{"new_without_tag", reply(200, bankB),
            "1 problem added and 1 problem removed: 3 problems in all.", false, {"q1", "q2", "q4"}, bankB, "\"a\""},
    AskCase{"new_without_length", reply(200, bankB, Way::unsized, {{"ETag", "\"c\""}}),
            "1 problem added and 1 problem removed: 3 problems in all.", false, {"q1", "q2", "q4"}, bankB, "\"c\""},
    AskCase{"same", reply(304, {}),
            "The questions on this Mac are the latest: 3 problems.", false, {"q1", "q2", "q3"}, bankA, "\"a\""},
    AskCase{"not_found", reply(404, "gone"),
            unreachable + "The site answered 404.", true, {"q1", "q2", "q3"}, bankA, "\"a\""},
    AskCase{"server_error", reply(500, "oops", Way::whole, {{"ETag", "\"e\""}}),
            unreachable + "The site answered 500.", true, {"q1", "q2", "q3"}, bankA, "\"a\""},
    AskCase{"not_a_questions_file", reply(200, "<html>", Way::whole, {{"ETag", "\"h\""}}),
            unreachable + "The questions file the site sent could not be read.", true, {"q1", "q2", "q3"}, bankA, "\"a\""},
    AskCase{"reset_mid_body", reply(200, bankB, Way::reset),
            unreachable + "Connection closed.", true, {"q1", "q2", "q3"}, bankA, "\"a\""},
    AskCase{"never_answers", reply(200, {}, Way::silent),
            unreachable + "The request timed out.", true, {"q1", "q2", "q3"}, bankA, "\"a\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefreshWindow, ASuccessClosesItselfAndAFailureStays)
{
    struct Case {
        HttpServer::Reply reply;
        bool stays;
    };
    // A 304 ends in success and a 404 in failure; each case gets its own server and folder.
    for (const Case& c : {Case{reply(304, {}), false}, Case{reply(404, {}), true}}) {
        SiteSetup setup({reply(304, {}), c.reply});
        setup.refreshNow();
        // Just after ending, both windows still show. About 2.6 s after the end, only the failure
        // is expected to remain, and closeRefresh removes it.
        spin(100ms);
        EXPECT_TRUE(setup.practice->refreshing()) << "the sentence stays to be read";
        spin(2500ms);
        EXPECT_EQ(bool(setup.practice->refreshing()), c.stays);
        setup.practice->closeRefresh();
        EXPECT_FALSE(setup.practice->refreshing());
    }
}

TEST(RefreshWindow, ASecondRequestWhileShownDoesNothing)
{
    SiteSetup setup({reply(304, {}), reply(404, {})});
    setup.refreshNow();
    // The window is copied by value so the comparison below sees whether a second request altered
    // it.
    const Refreshing shown = *setup.practice->refreshing();
    setup.practice->refreshNow();
    spin(100ms);
    EXPECT_EQ(setup.practice->refreshing(), shown);
    // Two requests means the start-up check plus the first refresh; the second refreshNow sent
    // nothing.
    EXPECT_EQ(setup.http.requests.size(), 2);
}

// A body held back after 400,000 of its 1,200,000 bytes.
HttpServer::Reply heldBody()
{
    // The server sends the first 400,000 bytes and then waits for release, so a known size and a
    // partial count can be observed.
    HttpServer::Reply held = reply(200, QByteArray(1'200'000, ' '), Way::held);
    held.held = 400'000;
    return held;
}

TEST(RefreshWindow, TheLineAndTheCounterFollowTheTime)
{
    SiteSetup setup({reply(304, {}), heldBody()});
    Practice& practice = *setup.practice;
    const QDateTime before = QDateTime::currentDateTime();
    // With no refresh shown, the line is 0 and there is no byte counter.
    EXPECT_EQ(practice.refreshLine(before), 0) << "no refresh shown";
    EXPECT_EQ(practice.refreshBytes(), std::nullopt);

    practice.refreshNow();
    // Times are measured from the refresh's own start through refreshLine's argument, so the
    // expected values do not depend on how long the test really takes.
    const QDateTime began = practice.refreshing()->began;
    const auto at = [&](int ms) { return practice.refreshLine(began.addMSecs(ms)); };
    // While no size is known the line creeps towards 90%, never ahead of 0.9 s for the width.
    EXPECT_NEAR(at(450), 0.9 * (1 - std::exp(-0.45 / 2.5)), 1e-9);
    // At 1 s the creep exponent is -1/2.5 = -0.4; by 60 s the line sits just below 0.9.
    EXPECT_NEAR(at(1000), 0.9 * (1 - std::exp(-0.4)), 1e-9);
    EXPECT_NEAR(at(60'000), 0.9 * (1 - std::exp(-24.0)), 1e-9);

    // The counter shows once the 400,000 bytes have arrived and the 1,200,000 total is known.
    ASSERT_TRUE(until([&] { return practice.refreshBytes() == QStringLiteral("0.4 of 1.2 MB"); }))
        << practice.refreshBytes().value_or("none").toStdString();
    // With a size the line follows the bytes, up to 95%.
    EXPECT_NEAR(at(10'000), 400'000.0 / 1'200'000.0, 1e-9);
    EXPECT_NEAR(at(150), 0.15 / 0.9, 1e-9);

    // Once ended, only the time bound applies: 0.45 / 0.9 = 0.5 at 450 ms, and the line is full by
    // 2 s.
    practice.finish("done");
    EXPECT_NEAR(at(450), 0.5, 1e-9);
    EXPECT_EQ(at(2000), 1.0);
    EXPECT_EQ(practice.refreshBytes(), std::nullopt) << "an ended refresh shows no counter";
    practice.closeRefresh();
}

TEST(RefreshWindow, ClosingWhileRunningDropsTheAnswer)
{
    // Only the first 10 bytes go out before the server holds the rest, so the answer is still in
    // flight when the window closes.
    HttpServer::Reply slowNew = reply(200, bankB, Way::held, {{"ETag", "\"b\""}});
    slowNew.held = 10;
    SiteSetup setup({reply(304, {}), slowNew});
    Practice& practice = *setup.practice;
    practice.refreshNow();
    // Waiting for the second request makes sure the close happens while the refresh is really
    // running.
    ASSERT_TRUE(until([&] { return setup.http.requests.size() == 2; }));

    practice.closeRefresh();
    EXPECT_FALSE(practice.refreshing());
    // Releasing after the close lets the full new bank arrive; bank, copy and tag are all expected
    // to stay those of bank A.
    setup.http.release();
    spin(300ms);

    EXPECT_EQ(ids(practice.bank()), QStringList({"q1", "q2", "q3"}));
    EXPECT_EQ(contents(setup.bankFile()), bankA);
    EXPECT_EQ(contents(setup.bankTag()), "\"a\"");
    EXPECT_FALSE(practice.refreshing());
}

// --- The background check ------------------------------------------------------------------

TEST(RefreshBank, ANewFileIsTakenQuietlyAndAnythingElseChangesNothing)
{
    struct Case {
        const char* name;
        HttpServer::Reply reply;
        QStringList questions;
        QByteArray copy;
    };
    const QList<Case> cases{
        {"new", reply(200, bankB, Way::whole, {{"ETag", "\"b\""}}), {"q1", "q2", "q4"}, bankB},
        {"same", reply(304, {}), {"q1", "q2", "q3"}, bankA},
        {"failed", reply(500, {}), {"q1", "q2", "q3"}, bankA},
        {"unreadable", reply(200, "[]"), {"q1", "q2", "q3"}, bankA},
    };
    for (const Case& c : cases) {
        // Only one reply is scripted because the start-up check is itself the background check
        // under test.
        SiteSetup setup({c.reply});
        // A new bank shows when it lands; an answer that changes nothing gets time to land.
        until([&] { return ids(setup.practice->bank()) == c.questions; }, 5s);
        spin(300ms);
        EXPECT_EQ(ids(setup.practice->bank()), c.questions) << c.name;
        EXPECT_EQ(contents(setup.bankFile()), c.copy) << c.name;
        // A background check never opens the refresh window, whatever the answer.
        EXPECT_FALSE(setup.practice->refreshing()) << c.name << ": nothing is shown";
    }
}

TEST(RefreshBank, AnAnswerArrivingAfterARefreshOnRequestBeganIsDropped)
{
    HttpServer::Reply slowNew = reply(200, bankB, Way::held, {{"ETag", "\"b\""}});
    slowNew.held = 10;
    // Here the start-up check is the slow one, and the refresh on request gets the 304 while the
    // first answer is still held.
    SiteSetup setup({slowNew, reply(304, {})});
    Practice& practice = *setup.practice;

    setup.refreshNow();
    // The held start-up answer completes only after the refresh on request has ended, and it is
    // expected to be ignored.
    setup.http.release();
    spin(300ms);

    EXPECT_EQ(practice.refreshing()->outcome, "The questions on this Mac are the latest: 3 problems.");
    EXPECT_EQ(ids(practice.bank()), QStringList({"q1", "q2", "q3"}));
    EXPECT_EQ(contents(setup.bankFile()), bankA);
}

TEST(RefreshBank, DemonstrationModeNeverAsks)
{
    QTemporaryDir dir;
    HttpServer http;
    http.script({reply(200, bankB)});
    QProcessEnvironment environment;
    environment.insert("TAVOLIN_SUPPORT", dir.path());
    environment.insert("TAVOLIN_SERVER", http.url().toString());
    // With the demonstration variable present, neither a background check nor a refresh on request
    // reaches the server, nothing is shown, and the empty folder leaves the bank empty.
    environment.insert("TAVOLIN_DEMO", "");
    Practice practice(environment);
    practice.refreshBank();
    practice.refreshNow();
    spin(300ms);
    EXPECT_TRUE(http.requests.isEmpty());
    EXPECT_FALSE(practice.refreshing());
    EXPECT_TRUE(practice.bank().questions.isEmpty());
}

// --- The kept copy and its tag -------------------------------------------------------------

TEST(RefreshKeptCopy, ACopyThatDoesNotDecodeIsAskedForWithoutItsTag)
{
    QTemporaryDir dir;
    // Half of bank A cannot decode, so the kept copy is treated as unusable.
    write(dir.filePath("mac.json"), bankA.left(bankA.size() / 2)); // damaged on disk
    write(dir.filePath("mac.json.etag"), "\"a\"");
    HttpServer http;
    http.script({reply(200, bankA, Way::whole, {{"ETag", "\"a\""}}), reply(304, {})});
    QProcessEnvironment environment;
    environment.insert("TAVOLIN_SUPPORT", dir.path());
    environment.insert("TAVOLIN_SERVER", http.url().toString());
    Practice practice(environment);

    ASSERT_TRUE(until([&] { return !practice.bank().questions.isEmpty(); })) << "the site sent the file whole";
    // The start-up check left out the tag of the copy that would not decode, so the site had to
    // send the whole file.
    EXPECT_FALSE(http.requests.first().headers.contains("if-none-match"));
    EXPECT_EQ(contents(dir.filePath("mac.json")), bankA);

    practice.refreshNow();
    ASSERT_TRUE(until([&] { return practice.refreshing() && practice.refreshing()->ended; }));
    // After the whole file is kept, the next refresh sends its tag again.
    EXPECT_EQ(http.requests.last().headers.value("if-none-match"), "\"a\"") << "the copy kept now decodes";
}

// Run by the test below in a child process whose files cannot grow past 16 KB: the site's new
// file cannot be kept, though its tag could be. Skipped otherwise.
TEST(RefreshChild, AFileTooLargeToKeep)
{
    // The parent test sets this variable to the folder the child should use; in any other run the
    // test skips.
    const QString folder = qEnvironmentVariable("TAVOLIN_REFRESH_LIMITED");
    if (folder.isEmpty())
        GTEST_SKIP() << "only run as a child";
    // The size limit applies to this child process, so every write it makes is capped at 16 KB.
    limitFileSize(16 * 1024);
    const QByteArray large = questionsFile(numbered(1, 300));
    HttpServer http;
    http.script({reply(200, large, Way::whole, {{"ETag", "\"b\""}}), reply(304, {})});
    QProcessEnvironment environment;
    environment.insert("TAVOLIN_SUPPORT", folder);
    environment.insert("TAVOLIN_SERVER", http.url().toString());
    Practice practice(environment);

    // The 300 questions are expected in the bank even though the file could not be written.
    ASSERT_TRUE(until([&] { return practice.bank().questions.size() == 300; })) << "in use, though not kept";
    practice.refreshBank();
    ASSERT_TRUE(until([&] { return http.requests.size() == 2; }));
    // With no copy kept, the next check must not send a tag.
    EXPECT_FALSE(http.requests.last().headers.contains("if-none-match")) << "the next refresh asks for the whole file";
}

TEST(RefreshKeptCopy, AFileThatCannotBeWrittenTakesTheOldTagWithIt)
{
    QTemporaryDir dir;
    write(dir.filePath("mac.json"), bankA);
    write(dir.filePath("mac.json.etag"), "\"a\"");
    // childTest runs the named test in a child process with the variable pointing at this folder.
    std::unique_ptr<QProcess> child(childTest("RefreshChild.AFileTooLargeToKeep", "TAVOLIN_REFRESH_LIMITED", dir.path()));
    ASSERT_TRUE(child->waitForFinished(60000));
    const QByteArray said = child->readAllStandardOutput();
    // The exit code and the PASSED line are both checked, because a failure inside the child would
    // not otherwise fail this test.
    EXPECT_EQ(child->exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();

    // The child's failed write is expected to leave the seeded bank A intact and to have deleted
    // the old tag file.
    EXPECT_EQ(contents(dir.filePath("mac.json")), bankA) << "the old copy stays whole";
    EXPECT_FALSE(QFile::exists(dir.filePath("mac.json.etag"))) << "no tag names a file that is not there";
}

// --- A questions file named by the environment -------------------------------------------

struct FileSetup {
    // Members are destroyed in reverse order, so the Practice goes before the file it reads.
    QTemporaryDir dir;
    HttpServer http; // must never be asked
    std::unique_ptr<Practice> practice;
    // Base modification time; each put without sameDate moves it 60 s later, so every such write
    // looks changed.
    QDateTime stamp = QDateTime(QDate(2026, 1, 1), QTime(12, 0));

    explicit FileSetup(const QByteArray& questions)
    {
        // The file exists before the Practice is built, so the first read finds it.
        put(questions);
        QProcessEnvironment environment;
        environment.insert("TAVOLIN_SUPPORT", dir.path());
        environment.insert("TAVOLIN_SERVER", http.url().toString());
        environment.insert("TAVOLIN_BANK", path());
        practice = std::make_unique<Practice>(environment);
    }

    QString path() const { return dir.filePath("bank.json"); }

    // Writes the file with a modification date of its own, or the last one when same.
    void put(const QByteArray& questions, bool sameDate = false)
    {
        write(path(), questions);
        if (!sameDate)
            stamp = stamp.addSecs(60);
        // Setting the file time needs an open handle, and it is set after the write so the write
        // does not overwrite it.
        QFile file(path());
        file.open(QIODevice::ReadWrite);
        file.setFileTime(stamp, QFileDevice::FileModificationTime);
    }
};

TEST(RefreshFromFile, TheBackgroundWayRereadsOnlyAChangedDate)
{
    FileSetup setup(bankA);
    Practice& practice = *setup.practice;

    // Writing bank B under the same time as bank A hides the change from the background check.
    setup.put(bankB, true);
    practice.refreshBank();
    EXPECT_EQ(ids(practice.bank()), QStringList({"q1", "q2", "q3"})) << "same date: not read";

    // A new time with unreadable content leaves the bank as it was.
    setup.put("not json");
    practice.refreshBank();
    EXPECT_EQ(ids(practice.bank()), QStringList({"q1", "q2", "q3"})) << "unreadable: kept as it was";

    // Bank B keeps the time of the failed write yet is read, so a failed read does not mark that
    // time as seen.
    setup.put(bankB, true);
    practice.refreshBank();
    EXPECT_EQ(ids(practice.bank()), QStringList({"q1", "q2", "q4"})) << "tried again after a failure";

    spin(100ms);
    EXPECT_TRUE(setup.http.requests.isEmpty());
    EXPECT_FALSE(practice.refreshing());
}

TEST(RefreshFromFile, OnRequestTheFileIsReadAndNamed)
{
    FileSetup setup(bankA);
    Practice& practice = *setup.practice;

    // The file is read on request whatever its time; "{}" fails, and the outcome names the file by
    // its base name.
    setup.put("{}");
    practice.refreshNow();
    ASSERT_TRUE(practice.refreshing());
    EXPECT_EQ(practice.refreshing()->source, "bank.json");
    EXPECT_EQ(practice.refreshing()->outcome, "The file bank.json could not be read, so the questions stay as they were.");
    EXPECT_TRUE(practice.refreshing()->failed);
    practice.closeRefresh();

    setup.put(bankB);
    practice.refreshNow();
    EXPECT_EQ(practice.refreshing()->outcome, "1 problem added and 1 problem removed: 3 problems in all.");
    EXPECT_FALSE(practice.refreshing()->failed);
    practice.closeRefresh();

    // bank B was already taken in on request, so this background check leaves it as it is.
    practice.refreshBank();
    EXPECT_EQ(ids(practice.bank()), QStringList({"q1", "q2", "q4"}));
    EXPECT_TRUE(setup.http.requests.isEmpty());
}

// --- Taking a new bank into use -------------------------------------------------------------

QList<FileQuestion> withStarter(QList<FileQuestion> list, const QString& id, const QString& starter, const QString& prompt)
{
    // Works on its own copy of the list and returns it, setting the starter and prompt of the
    // matching question only.
    for (FileQuestion& question : list) {
        if (question.id == id) {
            question.starter = starter;
            question.prompt = prompt;
        }
    }
    return list;
}

TEST(RefreshUse, TheRoundOnScreenKeepsTypedCodeAndUntouchedEditorsTakeTheNewStarter)
{
    FileSetup setup(bankA);
    Practice& practice = *setup.practice;
    // q1's round is left untouched in its editor, while q2's round gets typed code and shows its
    // answer.
    practice.open("q1");
    const Round* untouched = practice.round();
    practice.open("q2");
    practice.round()->setCode("typed");
    practice.round()->setShowsAnswer(true);
    const Round* typed = practice.round();

    QList<FileQuestion> changed = withStarter(numbered(1, 3), "q1", "// new start 1\n", "New prompt 1.");
    changed = withStarter(changed, "q2", "// new start 2\n", "New prompt 2.");
    // The new file keeps the same three ids but changes q1's and q2's starters and prompts.
    setup.put(questionsFile(changed));
    practice.refreshNow();

    EXPECT_EQ(practice.refreshing()->outcome, "The 3 problems are the same ones, with the site's latest text.");
    // Rounds are compared by address, so this checks that the same object remains on screen, not
    // just the same question.
    ASSERT_EQ(practice.round(), typed) << "the same round stays on screen";
    EXPECT_EQ(typed->code(), "typed");
    EXPECT_TRUE(typed->showsAnswer());
    EXPECT_EQ(typed->question().prompt, "New prompt 2.");
    // The untouched round picks up the new starter as its code, while the typed round keeps its
    // code but shows the new prompt.
    EXPECT_EQ(untouched->code(), "// new start 1\n");
    EXPECT_EQ(untouched->question().prompt, "New prompt 1.");
    EXPECT_EQ(practice.kept().current, "q2");
}

TEST(RefreshUse, RemovedQuestionsLeaveTheTrail)
{
    struct Case {
        const char* name;
        // Each case opens questions, steps back, applies a bank without the removed ones, then
        // checks the trail, the round on screen and the title reported as gone.
        QStringList opened;  // in order; then Back `backs` times
        int backs;
        QStringList removed;
        QStringList trail;   // afterwards; "new" stands for a newly chosen round
        QString onScreen;
        std::optional<QString> gone;
    };
    // For example, in on_screen_with_a_later_round two Backs from q3 land on q1. Removing q1 moves
    // the screen to the next kept round, q2, and reports "Question 1".
    const QList<Case> cases{
        {"behind_the_screen", {"q1", "q2", "q3"}, 0, {"q2"}, {"q1", "q3"}, "q3", std::nullopt},
        {"on_screen_with_a_later_round", {"q1", "q2", "q3"}, 2, {"q1"}, {"q2", "q3"}, "q2", "Question 1"},
        {"on_screen_without_a_later_round", {"q1", "q2", "q3"}, 0, {"q3"}, {"q1", "q2", "new"}, "new", "Question 3"},
    };
    for (const Case& c : cases) {
        // A fresh setup per case keeps one case's trail from leaking into the next.
        FileSetup setup(questionsFile(numbered(1, 4)));
        Practice& practice = *setup.practice;
        practice.open(c.opened.first());
        for (const QString& id : c.opened.mid(1))
            practice.open(id);
        for (int i = 0; i < c.backs; ++i)
            practice.back();
        QList<FileQuestion> left;
        for (const FileQuestion& question : numbered(1, 4)) {
            if (!c.removed.contains(question.id))
                left.append(question);
        }
        const Bank fresh = *Bank::decode(questionsFile(left));
        // use returns the title of the removed question that was on screen, or nothing when the
        // screen's question survived.
        const std::optional<QString> gone = practice.use(fresh);

        ASSERT_TRUE(practice.round()) << c.name;
        const QString shown = practice.round()->question().id;
        QStringList trail = trailIds(practice);
        // The chosen round is not predictable. The test checks only that it avoids removed
        // questions and is the newest entry, then relabels it "new" for the trail comparison.
        if (c.onScreen == "new") {
            EXPECT_FALSE(c.removed.contains(shown)) << c.name;
            EXPECT_EQ(practice.at(), trail.size() - 1) << c.name;
            trail.last() = "new";
        } else {
            EXPECT_EQ(shown, c.onScreen) << c.name;
        }
        EXPECT_EQ(trail, c.trail) << c.name;
        // at() must index the round on screen, and the kept current question must follow it.
        EXPECT_EQ(practice.trail().at(practice.at()).get(), practice.round()) << c.name;
        EXPECT_EQ(practice.kept().current, shown) << c.name;
        EXPECT_EQ(gone, c.gone) << c.name;
    }
}

TEST(RefreshUse, BackSkipsTheRemovedQuestion)
{
    FileSetup setup(questionsFile(numbered(1, 3)));
    Practice& practice = *setup.practice;
    practice.open("q1");
    practice.open("q2");
    practice.open("q3");
    // Removing q2, which is behind the screen, reports nothing, and Back then skips straight from
    // q3 to q1.
    EXPECT_EQ(practice.use(*Bank::decode(questionsFile({{"q1", "Question 1"}, {"q3", "Question 3"}}))), std::nullopt);
    EXPECT_EQ(practice.round()->question().id, "q3");
    practice.back();
    EXPECT_EQ(practice.round()->question().id, "q1");
}

TEST(RefreshUse, ATrackThatIsGoneIsLeft)
{
    // Track 11 names q3 and walks through q1 and q2 in one lesson.
    const QJsonArray tracks{QJsonObject{
        {"number", 11}, {"question", "q3"}, {"title", "Question 3"}, {"says", "Climb."},
        {"lessons", QJsonArray{QJsonObject{{"id", "scan"}, {"kind", "last"}, {"name", "Scanning"},
                                           {"why", "First."}, {"standsOn", QJsonArray{}},
                                           {"steps", QJsonArray{"q1", "q2"}}}}},
    }};
    FileSetup setup(questionsFile(numbered(1, 3), tracks));
    Practice& practice = *setup.practice;
    practice.goOnTrack(11, false);
    ASSERT_EQ(practice.kept().track, 11);

    practice.use(*Bank::decode(questionsFile(numbered(1, 3), tracks)));
    EXPECT_EQ(practice.kept().track, 11) << "a track still there is kept";

    // A bank without that track clears the kept track and records it in leftTrack, while the round
    // on screen stays.
    practice.use(*Bank::decode(questionsFile(numbered(1, 3))));
    EXPECT_EQ(practice.kept().track, std::nullopt);
    EXPECT_EQ(practice.leftTrack(), 11);
    EXPECT_TRUE(practice.round()) << "the question on screen stays";
}

TEST(RefreshUse, AnEmptyBankGivesWayToAChosenQuestionAndNewLevelsAreChecked)
{
    // The support folder starts empty, so there is no kept copy and no round until the first
    // download lands.
    QTemporaryDir dir;
    HttpServer http;
    http.script({reply(200, bankA, Way::whole, {{"ETag", "\"a\""}})});
    QProcessEnvironment environment;
    environment.insert("TAVOLIN_SUPPORT", dir.path());
    environment.insert("TAVOLIN_SERVER", http.url().toString());
    Practice practice(environment);
    EXPECT_FALSE(practice.round()) << "no copy kept yet";

    ASSERT_TRUE(until([&] { return !practice.bank().questions.isEmpty(); }));
    ASSERT_TRUE(practice.round());
    // The level of the downloaded questions is checked once the bank first arrives.
    EXPECT_TRUE(practice.kept().checked.contains("scan-easy"));
    EXPECT_EQ(contents(dir.filePath("mac.json")), bankA);
    EXPECT_EQ(contents(dir.filePath("mac.json.etag")), "\"a\"");

    QList<FileQuestion> more = numbered(1, 3);
    // m1 has an empty starter and the medium topic, which brings a level the earlier bank lacked.
    more.append({"m1", "Medium 1", "", "scan-medium"});
    practice.use(*Bank::decode(questionsFile(more)));
    EXPECT_TRUE(practice.kept().checked.contains("scan-medium")) << "a level new in the bank is checked";
}

} // namespace
