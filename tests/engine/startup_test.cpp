#include "engine_support.h"

#include <QDir>
#include <QStandardPaths>
#include <future>

namespace {

const QSet<QString> live{"arrays-easy", "arrays-medium", "search-easy", "search-medium"};

QByteArray state(const std::function<void(Kept&)>& change)
{
    Kept kept;
    kept.checked = live;
    kept.knownTopics = live;
    kept.tick = 7;
    change(kept);
    return kept.encode();
}

struct Start {
    const char* name;
    std::optional<QByteArray> file; // practice.json as left by the last run
    QString onScreen;
    qint64 tick;
    QSet<QString> checked;
    std::optional<qint64> track;
    QSet<QString> trackFolded;
};

class StartUp : public EngineTest, public testing::WithParamInterface<Start> {};

TEST_P(StartUp, FromTheKeptFile)
{
    const Start& c = GetParam();
    QProcessEnvironment env = environment(fixtureBytes(QStringLiteral("bank.json")));
    QDir().mkpath(path(QStringLiteral("support")));
    if (c.file)
        writeFile(path(QStringLiteral("support/practice.json")), *c.file);

    Practice p(env);

    EXPECT_EQ(p.round() ? p.round()->question().id : QString(), c.onScreen);
    EXPECT_EQ(p.kept().current, c.onScreen);
    EXPECT_EQ(p.kept().tick, c.tick);
    EXPECT_EQ(p.kept().checked, c.checked);
    EXPECT_EQ(p.kept().knownTopics, live);
    EXPECT_EQ(p.kept().track, c.track);
    EXPECT_EQ(p.trackFolded(), c.trackFolded);
    EXPECT_EQ(p.at(), 0);
    EXPECT_FALSE(p.demo());
    EXPECT_EQ(Kept::read(p.file()), p.kept()) << "opening the first round saves";
}

INSTANTIATE_TEST_SUITE_P(
    KeptFile, StartUp,
    testing::Values(
        Start{"missing", std::nullopt, "sum-all", 1, live, {}, {}},
        Start{"notJson", QByteArray("{\"made\":1,"), "sum-all", 1, live, {}, {}},
        Start{"wrongType", QByteArray(state([](::Kept& k) { k.current = "koko"; }).replace("\"tick\":7", "\"tick\":\"7\"")),
              "sum-all", 1, live, {}, {}},
        Start{"resumesTheQuestionLeftOnScreen", state([](::Kept& k) { k.current = "koko"; }), "koko", 7, live, {}, {}},
        Start{"currentGone", state([](::Kept& k) { k.current = "no-such-question"; }), "sum-all", 8, live, {}, {}},
        Start{"currentNoLongerAsked",
              state([](::Kept& k) { k.current = "koko"; k.checked = {"arrays-easy"}; }),
              "sum-all", 8, {"arrays-easy"}, {}, {}},
        Start{"onATrack",
              state([](::Kept& k) { k.current = "koko"; k.track = 875; k.right = {"binary-search-word", "guess-number"}; }),
              "koko", 7, live, 875, {"koko-halves"}},
        Start{"trackGone", state([](::Kept& k) { k.current = "koko"; k.track = 4242; }), "koko", 7, live, {}, {}},
        Start{"writtenBeforeKnownTopics",
              state([](::Kept& k) { k.current = "sum-all"; k.checked = {"arrays-easy"}; k.knownTopics.reset(); }),
              "sum-all", 7, {"arrays-easy"}, {}, {}},
        Start{"levelsNewToTheLearnerAreChecked",
              state([](::Kept& k) { k.current = "sum-all"; k.checked = {}; k.knownTopics = QSet<QString>(); }),
              "sum-all", 7, live, {}, {}}),
    [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

// Starts up reading the questions file itself, or, as the application does, handed it read on
// another thread.
std::unique_ptr<Practice> startUp(const QProcessEnvironment& env, bool readElsewhere)
{
    if (!readElsewhere)
        return std::make_unique<Practice>(env);
    return std::make_unique<Practice>(env, nullptr, nullptr, std::async(std::launch::async, QuestionsFile::read, env, QString()));
}

TEST_F(EngineTest, QuestionsFileNamedByTheEnvironment)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> named; // none: TAVOLIN_BANK names a file that is not there
        std::optional<QByteArray> keptCopy;
        qsizetype questions;
        bool loadError;
    };
    const QByteArray fixture = fixtureBytes(QStringLiteral("bank.json"));
    const QByteArray small = bankJson({{"a", "t-easy", "l", 1}});
    const Case cases[] = {
        {"named file", fixture, small, 16, false},
        {"named file missing, kept copy ignored", std::nullopt, fixture, 0, true},
        {"named file broken", QByteArray("{\"groups\":[]}"), fixture, 0, true},
    };
    for (const Case& c : cases)
    for (const bool readElsewhere : {false, true}) {
        SCOPED_TRACE(readElsewhere ? "read on another thread" : "read by the engine");
        QTemporaryDir folder;
        QProcessEnvironment env;
        env.insert(QStringLiteral("TAVOLIN_SUPPORT"), folder.path());
        env.insert(QStringLiteral("TAVOLIN_SERVER"), QStringLiteral("http://127.0.0.1:9/"));
        env.insert(QStringLiteral("TAVOLIN_BANK"), folder.filePath(QStringLiteral("named.json")));
        if (c.named)
            writeFile(folder.filePath(QStringLiteral("named.json")), *c.named);
        if (c.keptCopy)
            writeFile(folder.filePath(QStringLiteral("mac.json")), *c.keptCopy);

        const std::unique_ptr<Practice> made = startUp(env, readElsewhere);
        const Practice& p = *made;
        EXPECT_EQ(p.bank().questions.size(), c.questions) << c.name;
        EXPECT_EQ(p.loadError().has_value(), c.loadError) << c.name;
        if (c.loadError) {
            EXPECT_FALSE(p.loadError()->isEmpty()) << c.name;
            EXPECT_EQ(p.round(), nullptr) << c.name;
            EXPECT_EQ(p.at(), -1) << c.name;
            EXPECT_FALSE(p.kept().current) << c.name;
        }
    }
}

TEST_F(EngineTest, KeptCopyOfTheSitesFile)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> keptCopy;
        qsizetype questions;
    };
    const Case cases[] = {
        {"read", fixtureBytes(QStringLiteral("bank.json")), 16},
        {"not fetched yet", std::nullopt, 0},
        {"broken", QByteArray("not json"), 0},
    };
    for (const Case& c : cases)
    for (const bool readElsewhere : {false, true}) {
        SCOPED_TRACE(readElsewhere ? "read on another thread" : "read by the engine");
        QTemporaryDir folder;
        QProcessEnvironment env;
        env.insert(QStringLiteral("TAVOLIN_SUPPORT"), folder.filePath(QStringLiteral("made/on/start")));
        env.insert(QStringLiteral("TAVOLIN_SERVER"), QStringLiteral("http://127.0.0.1:9/"));
        if (c.keptCopy) {
            QDir().mkpath(folder.filePath(QStringLiteral("made/on/start")));
            writeFile(folder.filePath(QStringLiteral("made/on/start/mac.json")), *c.keptCopy);
        }
        const std::unique_ptr<Practice> made = startUp(env, readElsewhere);
        const Practice& p = *made;
        EXPECT_EQ(p.bank().questions.size(), c.questions) << c.name;
        EXPECT_FALSE(p.loadError()) << c.name << ": no message for the kept copy";
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("made/on/start"))).isDir()) << c.name;
        EXPECT_EQ(p.file(), folder.filePath(QStringLiteral("made/on/start/practice.json")));
        EXPECT_EQ(p.bankFile(), folder.filePath(QStringLiteral("made/on/start/mac.json")));
        EXPECT_EQ(p.bankTag(), folder.filePath(QStringLiteral("made/on/start/mac.json.etag")));
    }
}

// Before the site's file has ever been kept, or when its copy is damaged, the engine starts on
// the course that ships with the program; a kept copy wins, and a file the learner names is
// never swapped for it.
TEST_F(EngineTest, BundledCourseUntilTheSitesFileIsKept)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> keptCopy;
        bool named;
        qsizetype questions;
        bool error;
    };
    const QByteArray bundled = fixtureBytes(QStringLiteral("selfcheck-small.json"));
    const qsizetype bundledQuestions = Bank::decode(bundled)->questions.size();
    const Case cases[] = {
        {"not fetched yet", std::nullopt, false, bundledQuestions, false},
        {"kept copy damaged", QByteArray("{\"questions\": ["), false, bundledQuestions, false},
        {"kept copy wins", fixtureBytes(QStringLiteral("bank.json")), false, 16, false},
        {"a named file that is missing", std::nullopt, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("course.json")), bundled);
        QProcessEnvironment env;
        env.insert(QStringLiteral("TAVOLIN_SUPPORT"), folder.path());
        env.insert(QStringLiteral("TAVOLIN_SERVER"), QStringLiteral("http://127.0.0.1:9/"));
        if (c.named)
            env.insert(QStringLiteral("TAVOLIN_BANK"), folder.filePath(QStringLiteral("missing.json")));
        if (c.keptCopy)
            writeFile(folder.filePath(QStringLiteral("mac.json")), *c.keptCopy);

        std::promise<QuestionsFile> read;
        read.set_value(QuestionsFile::read(env, folder.filePath(QStringLiteral("course.json"))));
        const Practice p(env, nullptr, nullptr, read.get_future());
        EXPECT_EQ(p.bank().questions.size(), c.questions);
        EXPECT_EQ(p.loadError().has_value(), c.error);
        EXPECT_EQ(p.round() != nullptr, c.questions > 0);
    }
}

TEST_F(EngineTest, ServerAddress)
{
    QProcessEnvironment plain = environment(bankJson({{"a", "t-easy", "l", 1}}));
    plain.remove(QStringLiteral("TAVOLIN_SERVER"));
    const QUrl builtIn = Practice(plain).server();
    struct Case {
        std::optional<QString> value;
        QUrl server;
    };
    const Case cases[] = {
        {QStringLiteral("http://127.0.0.1:8080/site/"), QUrl(QStringLiteral("http://127.0.0.1:8080/site/"))},
        {QStringLiteral("http://exa mple.com/"), builtIn},
        {QString(), builtIn},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = environment(bankJson({{"a", "t-easy", "l", 1}}));
        env.remove(QStringLiteral("TAVOLIN_SERVER"));
        if (c.value)
            env.insert(QStringLiteral("TAVOLIN_SERVER"), *c.value);
        Practice p(env);
        EXPECT_EQ(p.server(), c.server) << c.value.value_or("absent").toStdString();
    }
    EXPECT_EQ(builtIn.scheme(), QStringLiteral("https")) << "the built-in address is a secure one";
    EXPECT_FALSE(builtIn.host().isEmpty());
}

TEST(Folder, SupportFolderOrTheUsersDataFolder)
{
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("Tavolin"));
    QProcessEnvironment env;
    EXPECT_EQ(Practice::folder(env), data);
    env.insert(QStringLiteral("TAVOLIN_SUPPORT"), QString());
    EXPECT_EQ(Practice::folder(env), data) << "an empty value counts as unset";
    env.insert(QStringLiteral("TAVOLIN_SUPPORT"), QStringLiteral("/tmp/elsewhere"));
    EXPECT_EQ(Practice::folder(env), QStringLiteral("/tmp/elsewhere"));
}

// Resuming the question left on screen changes nothing, so the kept file is not written again
// (a rewrite would drop the key this version does not know).
TEST_F(EngineTest, AStartThatChangesNothingLeavesTheKeptFileAsItWas)
{
    QProcessEnvironment env = environment(fixtureBytes(QStringLiteral("bank.json")));
    QDir().mkpath(path(QStringLiteral("support")));
    QByteArray saved = state([](Kept& k) { k.current = "koko"; k.right = {"koko"}; });
    saved.insert(1, "\"keptByALaterVersion\":true,");
    writeFile(path(QStringLiteral("support/practice.json")), saved);

    Practice p(env);
    const auto onDisk = [&p] {
        QFile file(p.file());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_EQ(p.round()->question().id, QStringLiteral("koko"));
    EXPECT_EQ(onDisk(), saved);

    p.setSidebarOpen(false);
    EXPECT_EQ(Kept::read(p.file()), p.kept()) << "a change is saved";
    EXPECT_FALSE(onDisk().contains("keptByALaterVersion"));
}

TEST_F(EngineTest, DemonstrationStartsFreshAndWritesNothing)
{
    QProcessEnvironment env = environment(fixtureBytes(QStringLiteral("bank.json")));
    QDir().mkpath(path(QStringLiteral("support")));
    const QByteArray saved = state([](Kept& k) { k.current = "koko"; k.right = {"koko"}; });
    writeFile(path(QStringLiteral("support/practice.json")), saved);
    env.insert(QStringLiteral("TAVOLIN_DEMO"), QString());

    Practice p(env);
    EXPECT_TRUE(p.demo());
    EXPECT_EQ(p.script(), QString());
    EXPECT_TRUE(p.kept().right.isEmpty()) << "the kept file is not read";
    EXPECT_EQ(p.round()->question().id, QStringLiteral("sum-all"));
    p.settle(p.round(), pass());
    p.next();
    p.toggleTopic(QStringLiteral("arrays-easy"));
    QFile file(p.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

TEST_F(EngineTest, WhichScriptStartUpPlays)
{
    struct Case {
        std::optional<QString> demo, steps;
        bool support;
        std::optional<QString> script;
        bool demoMode;
    };
    const Case cases[] = {
        {"selftest", "quit", true, "selftest", true},
        {std::nullopt, "quit", true, "quit", false},
        {std::nullopt, std::nullopt, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = environment(bankJson({{"a", "t-easy", "l", 1}}));
        if (c.demo)
            env.insert(QStringLiteral("TAVOLIN_DEMO"), *c.demo);
        if (c.steps)
            env.insert(QStringLiteral("TAVOLIN_STEPS"), *c.steps);
        Practice p(env);
        EXPECT_EQ(p.script(), c.script);
        EXPECT_EQ(p.demo(), c.demoMode);
    }
}

TEST_F(EngineTest, AnEmptyBankStartsWithNoQuestion)
{
    Practice& p = start(bankJson({}));
    EXPECT_EQ(p.round(), nullptr);
    EXPECT_EQ(p.at(), -1);
    EXPECT_TRUE(p.trail().isEmpty());
    EXPECT_FALSE(p.kept().current);
    EXPECT_FALSE(p.loadError());
}

} // namespace
