#include "engine/site.h"
#include "http-server.h"
#include "refresh-files.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Way = HttpServer::Reply::Way;

namespace {

const QByteArray threeQuestions = questionsFile(numbered(1, 3));

// Runs the event loop until the request answers, or gives up after a while.
std::optional<SiteAnswer> awaitAnswer(SiteRequest* request, std::chrono::milliseconds patience = 10s)
{
    std::optional<SiteAnswer> got;
    QEventLoop loop;
    QObject::connect(request, &SiteRequest::answered, &loop, [&](const SiteAnswer& answer) {
        got = answer;
        loop.quit();
    });
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    loop.exec();
    return got;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void spin(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

struct AnswerCase {
    const char* name;
    HttpServer::Reply reply;
    SiteRequest::Limits limits;
    // What comes back: a reason for failed, "same", or the number of questions of a new bank.
    QString reason;
    bool same = false;
    qsizetype questions = 0;
    std::optional<QString> etag;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class SiteAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(SiteAnswers, EachAnswerOfTheSiteBecomesOneCase)
{
    const AnswerCase& c = GetParam();
    HttpServer server;
    server.script({c.reply});
    QNetworkAccessManager network;

    const std::optional<SiteAnswer> answer = awaitAnswer(ask(network, server.url(), QStringLiteral("\"v0\""), {}, c.limits));

    ASSERT_TRUE(answer) << "no answer";
    if (!c.reason.isEmpty()) {
        ASSERT_TRUE(answer->failed());
        EXPECT_EQ(answer->failed()->reason, c.reason);
    } else if (c.same) {
        EXPECT_TRUE(answer->same());
    } else {
        ASSERT_TRUE(answer->fresh());
        EXPECT_EQ(answer->fresh()->bank.questions.size(), c.questions);
        EXPECT_EQ(answer->fresh()->body, c.reply.body);
        EXPECT_EQ(answer->fresh()->etag, c.etag);
    }
}

HttpServer::Reply reply(int status, QByteArray body, Way way = Way::whole, QList<QPair<QByteArray, QByteArray>> headers = {})
{
    return {status, headers, body, way, 0};
}

const SiteRequest::Limits usual;
const SiteRequest::Limits quick{300ms, usual.bytes};
const SiteRequest::Limits oneMegabyte{usual.time, 1024 * 1024};
const QByteArray twoMegabytes = questionsFile({{"big", "Big", QString(2 * 1024 * 1024, u'x')}});

AnswerCase failing(const char* name, HttpServer::Reply reply, QString reason, SiteRequest::Limits limits = usual)
{
    AnswerCase c{name, reply, limits, {}, false, 0, std::nullopt};
    c.reason = reason;
    return c;
}

AnswerCase fresh(const char* name, HttpServer::Reply reply, std::optional<QString> etag)
{
    AnswerCase c{name, reply, usual, {}, false, 0, std::nullopt};
    c.questions = 3;
    c.etag = etag;
    return c;
}

AnswerCase unchanged(const char* name, HttpServer::Reply reply)
{
    AnswerCase c{name, reply, usual, {}, false, 0, std::nullopt};
    c.same = true;
    return c;
}

INSTANTIATE_TEST_SUITE_P(Refresh, SiteAnswers, testing::Values(
    fresh("ok_with_tag", reply(200, threeQuestions, Way::whole, {{"ETag", "\"v1\""}}), QStringLiteral("\"v1\"")),
    fresh("ok_without_tag", reply(200, threeQuestions), std::nullopt),
    fresh("ok_without_length", reply(200, threeQuestions, Way::unsized, {{"ETag", "W/\"x\""}}), QStringLiteral("W/\"x\"")),
    unchanged("not_modified", reply(304, {})),
    failing("not_found", reply(404, "missing"), QStringLiteral("The site answered 404.")),
    failing("server_error", reply(500, "oops"), QStringLiteral("The site answered 500.")),
    failing("not_a_questions_file", reply(200, "{\"groups\": 3}"), QStringLiteral("The questions file the site sent could not be read.")),
    failing("reset_mid_body", reply(200, threeQuestions, Way::reset), QStringLiteral("Connection closed.")),
    failing("never_answers", reply(200, {}, Way::silent), QStringLiteral("The request timed out."), quick),
    failing("too_large_by_length", reply(200, twoMegabytes), QStringLiteral("The questions file the site sent is larger than 1 MB."), oneMegabyte),
    failing("too_large_unsized", reply(200, twoMegabytes, Way::unsized), QStringLiteral("The questions file the site sent is larger than 1 MB."), oneMegabyte)),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SiteRequestHeaders, AsksForTheFileAsItIsAndSendsAKeptTag)
{
    struct Case {
        QString server;
        std::optional<QString> tag;
        QByteArray path;
        std::optional<QByteArray> ifNoneMatch;
    };
    HttpServer http;
    http.script({reply(304, {})});
    const QString root = http.url().toString();
    const QList<Case> cases{
        {root, QStringLiteral("\"abc\""), "/assets/practice/mac.json", "\"abc\""},
        {root, std::nullopt, "/assets/practice/mac.json", std::nullopt},
        {root, QString(), "/assets/practice/mac.json", std::nullopt},
        {root + "base", std::nullopt, "/base/assets/practice/mac.json", std::nullopt},
        {root + "base/", std::nullopt, "/base/assets/practice/mac.json", std::nullopt},
    };
    QNetworkAccessManager network;
    for (const Case& c : cases) {
        http.requests.clear();
        ASSERT_TRUE(awaitAnswer(ask(network, QUrl(c.server), c.tag)));
        ASSERT_EQ(http.requests.size(), 1);
        const HttpServer::Request& got = http.requests.first();
        EXPECT_EQ(got.method, "GET");
        EXPECT_EQ(got.path, c.path);
        EXPECT_EQ(got.headers.value("accept-encoding"), "identity");
        EXPECT_EQ(got.headers.contains("if-none-match"), c.ifNoneMatch.has_value()) << c.server.toStdString();
        if (c.ifNoneMatch) {
            EXPECT_EQ(got.headers.value("if-none-match"), *c.ifNoneMatch);
        }
    }
}

TEST(SiteRequestFaults, ARefusedConnectionFailsWithTheSystemsDescription)
{
    quint16 port = 0;
    {
        HttpServer closed; // takes a free port, then gives it back
        port = quint16(closed.url().port());
    }
    QNetworkAccessManager network;
    const auto answer = awaitAnswer(ask(network, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), {}));
    ASSERT_TRUE(answer && answer->failed());
    EXPECT_EQ(answer->failed()->reason, "Connection refused.");
}

TEST(SiteRequestFaults, AnAnswerThatIsNotHttpIsNoAnswer)
{
    QTemporaryDir site;
    QDir(site.path()).mkpath("assets/practice");
    write(site.filePath("assets/practice/mac.json"), threeQuestions);
    QNetworkAccessManager network;
    const auto answer = awaitAnswer(ask(network, QUrl::fromLocalFile(site.path() + "/"), {}));
    ASSERT_TRUE(answer && answer->failed());
    EXPECT_EQ(answer->failed()->reason, "The site sent no answer.");
}

TEST(SiteRequestProgress, CountsTheBytesOfASlowBodyAgainstItsLength)
{
    HttpServer http;
    HttpServer::Reply slow = reply(200, threeQuestions, Way::held);
    slow.held = 100;
    http.script({slow});
    QNetworkAccessManager network;
    SiteRequest* watched = nullptr;
    SiteRequest* request = ask(network, http.url(), {}, [&](SiteRequest* r) { watched = r; });

    QEventLoop loop;
    QObject::connect(request, &SiteRequest::progressed, &loop, [&](qint64 received) {
        if (received >= 100)
            loop.quit();
    });
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_EQ(watched, request);
    EXPECT_EQ(request->received(), 100);
    EXPECT_EQ(request->expected(), threeQuestions.size());
    http.release();
    const auto answer = awaitAnswer(request);
    ASSERT_TRUE(answer && answer->fresh());
    EXPECT_EQ(answer->fresh()->body, threeQuestions);
}

TEST(SiteRequestProgress, ABodyWithoutLengthHasNoExpectedSize)
{
    HttpServer http;
    http.script({reply(200, threeQuestions, Way::unsized)});
    QNetworkAccessManager network;
    SiteRequest* request = ask(network, http.url(), {});
    qint64 expected = 0;
    QObject::connect(request, &SiteRequest::progressed, [&](qint64, qint64 total) { expected = total; });
    ASSERT_TRUE(awaitAnswer(request));
    EXPECT_EQ(expected, -1);
}

TEST(SiteRequestCancel, ACancelledRequestNeverAnswers)
{
    HttpServer http;
    HttpServer::Reply slow = reply(200, threeQuestions, Way::held);
    slow.held = 10;
    http.script({slow});
    QNetworkAccessManager network;
    QPointer<SiteRequest> request = ask(network, http.url(), {});
    bool answered = false;
    QObject::connect(request, &SiteRequest::answered, [&] { answered = true; });
    spin(200ms);
    request->cancel();
    http.release();
    spin(300ms);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(request.isNull()) << "a cancelled request cleans itself up";
}

// --- The kept copy --------------------------------------------------------------------

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(KeptCopy, ANewFileIsKeptWithItsTagAndATaglessOneKeepsTheOldTag)
{
    struct Case {
        const char* name;
        std::optional<QString> etag;
        QByteArray tagAfter;
    };
    const QList<Case> cases{
        {"with tag", QStringLiteral("\"new\""), "\"new\""},
        {"without tag", std::nullopt, "\"old\""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString bankFile = dir.filePath("mac.json"), bankTag = dir.filePath("mac.json.etag");
        write(bankFile, "old body");
        write(bankTag, "\"old\"");
        EXPECT_TRUE(keep({Bank::empty(), threeQuestions, c.etag}, bankFile, bankTag)) << c.name;
        EXPECT_EQ(contents(bankFile), threeQuestions) << c.name;
        EXPECT_EQ(contents(bankTag), c.tagAfter) << c.name;
        EXPECT_EQ(keptTag(bankFile, bankTag), QString::fromUtf8(c.tagAfter)) << c.name;
    }
}

TEST(KeptCopy, AFileThatCannotBeWrittenIsNotTaggedAndTheOldTagGoes)
{
    QTemporaryDir dir;
    const QString bankFile = dir.filePath("mac.json"), bankTag = dir.filePath("mac.json.etag");
    ASSERT_TRUE(QDir().mkpath(bankFile)); // a folder where the copy should be
    write(bankTag, "\"old\"");
    EXPECT_FALSE(keep({Bank::empty(), threeQuestions, QStringLiteral("\"new\"")}, bankFile, bankTag));
    EXPECT_FALSE(QFile::exists(bankTag));
}

TEST(KeptCopy, TheTagCountsOnlyWhileTheCopyExists)
{
    QTemporaryDir dir;
    const QString bankFile = dir.filePath("mac.json"), bankTag = dir.filePath("mac.json.etag");
    write(bankTag, "\"t\"");
    EXPECT_EQ(keptTag(bankFile, bankTag), std::nullopt) << "no copy";
    write(bankFile, threeQuestions);
    EXPECT_EQ(keptTag(bankFile, bankTag), QStringLiteral("\"t\""));
    QFile::remove(bankTag);
    EXPECT_EQ(keptTag(bankFile, bankTag), std::nullopt) << "no tag file";
}

} // namespace
