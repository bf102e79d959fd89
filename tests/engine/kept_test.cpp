/*
 * Tests the saved practice state, Kept: its JSON round trip, how strictly it is read, the fresh
 * state for a bank, and saving to disk. Saving is tested in child processes of this test program,
 * which childTest starts for a single SaveChild test. One child is killed in the middle of its
 * saves, and another runs under a file-size limit; either way the file must still read whole.
 * Other tests cover leftover copies removed at start and a failed save that keeps its score in
 * memory.
 */
#include "child-test.h"
#include "engine_support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>

namespace {

// Every field gets a value other than its default, so a round trip checks each one.
Kept everything()
{
    Kept kept;
    kept.made = 1;
    kept.checked = {"a-easy", "b-medium"};
    kept.right = {"q1", "q2"};
    kept.seen = {{"q1", 2}, {"q3", 1}};
    kept.last = {{"q1", 5}, {"q3", 4}};
    kept.tick = 5;
    kept.sidebarOpen = false;
    kept.folded = {"a"};
    kept.paneWidth = 401;
    kept.current = "q3";
    kept.choosing = Choosing::lessons;
    kept.offLessons = QSet<QString>{"sums"};
    // Set to an empty set rather than left unset, so the round trip has to keep an empty set apart
    // from an absent one.
    kept.foldedSections = QSet<QString>();
    kept.knownTopics = QSet<QString>{"a-easy", "b-medium", "b-easy"};
    kept.byLeetCode = true;
    kept.track = 198;
    kept.foldedLeetCode = QSet<QString>{"arrays"};
    return kept;
}

// A state big enough that writing it takes a while.
Kept big(int variant)
{
    Kept kept = everything();
    // 20000 entries in each of three collections. The variant goes into the ids, so big(1) and
    // big(2) differ and a read shows which one was written.
    for (int i = 0; i < 20000; ++i) {
        const QString id = QStringLiteral("question-%1-%2").arg(variant).arg(i);
        kept.seen.insert(id, i);
        kept.last.insert(id, i);
        kept.right.insert(id);
    }
    return kept;
}

TEST(KeptJson, RoundTrips)
{
    Practice::folder(QProcessEnvironment()); // keeps the linker honest about the engine
    const Bank bank = *Bank::decode(fixtureBytes(QStringLiteral("bank.json")));
    // Covers the fresh state, the fully set state and a default-built Kept.
    for (const Kept& kept : {Kept::fresh(bank), everything(), Kept()}) {
        const QByteArray data = kept.encode();
        EXPECT_FALSE(data.contains('\n')) << "compact";
        EXPECT_EQ(Kept::decode(data), kept) << data.toStdString();
    }
    // A fresh state leaves out all of these optional keys.
    const QByteArray fresh = Kept::fresh(bank).encode();
    for (const char* absent : {"paneWidth", "current", "choosing", "offLessons", "foldedSections", "byLeetCode",
                               "track", "foldedLeetCode"})
        EXPECT_FALSE(fresh.contains(absent)) << absent;
}

TEST(KeptJson, FreshStateForABank)
{
    const Bank bank = *Bank::decode(fixtureBytes(QStringLiteral("bank.json")));
    const Kept kept = Kept::fresh(bank);
    const QSet<QString> live{"arrays-easy", "arrays-medium", "search-easy", "search-medium"};
    EXPECT_EQ(kept.made, 1);
    EXPECT_EQ(kept.checked, live);
    EXPECT_EQ(kept.knownTopics, live);
    // A fresh state folds each group of the bank.
    EXPECT_EQ(kept.folded, (QSet<QString>{"arrays", "search"}));
    EXPECT_TRUE(kept.right.isEmpty() && kept.seen.isEmpty() && kept.last.isEmpty());
    EXPECT_EQ(kept.tick, 0);
    EXPECT_TRUE(kept.sidebarOpen);
    EXPECT_FALSE(kept.choosing || kept.current || kept.track || kept.offLessons);
}

TEST(KeptJson, ReadsStrictly)
{
    // The base object has no closing brace; each case supplies the rest of the object.
    const QByteArray base = R"({"made":1,"checked":["a"],"right":[],"seen":{"q":2},"last":{"q":1},"tick":3,)"
                            R"("sidebarOpen":true,"folded":[])";
    struct Case {
        const char* name;
        QByteArray rest; // the end of the object
        bool reads;
    };
    const Case cases[] = {
        {"required keys only", "}", true},
        {"unknown keys ignored", R"(,"later":{"x":[1]}})", true},
        {"null optional is absent", R"(,"current":null,"track":null})", true},
        {"choosing lessons", R"(,"choosing":"lessons"})", true},
        {"choosing topics", R"(,"choosing":"topics"})", true},
        {"choosing anything else", R"(,"choosing":"levels"})", false},
        {"integer with a fraction", R"(,"track":1.5})", false},
        {"string for a flag", R"(,"byLeetCode":"true"})", false},
        {"number in a set", R"(,"offLessons":["a",1]})", false},
        {"object for a set", R"(,"foldedLeetCode":{}})", false},
        {"string for a width", R"(,"paneWidth":"400"})", false},
        {"not an object", "]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kept::decode(base + c.rest).has_value(), c.reads) << c.name;

    EXPECT_EQ(Kept::decode(base + R"(,"choosing":"lessons"})")->choosing, Choosing::lessons);
    EXPECT_EQ(Kept::decode(base + R"(,"current":null})")->current, std::nullopt);

    const Kept whole = everything();
    const QJsonObject object = QJsonDocument::fromJson(whole.encode()).object();
    // Each required key must be present and not null; removing or nulling any one of them makes
    // decoding fail.
    for (const char* name : {"made", "checked", "right", "seen", "last", "tick", "sidebarOpen", "folded"}) {
        const QString key = QString::fromLatin1(name);
        QJsonObject without = object;
        without.remove(key);
        EXPECT_FALSE(Kept::decode(QJsonDocument(without).toJson())) << "missing " << key.toStdString();
        QJsonObject nulled = object;
        nulled.insert(key, QJsonValue::Null);
        EXPECT_FALSE(Kept::decode(QJsonDocument(nulled).toJson())) << "null " << key.toStdString();
    }
    // Counts in seen must be whole numbers.
    QJsonObject fraction = object;
    fraction.insert(QStringLiteral("seen"), QJsonObject{{"q", 1.5}});
    EXPECT_FALSE(Kept::decode(QJsonDocument(fraction).toJson()));
}

// Run by the tests below in a child process of this program; skipped otherwise.
TEST(SaveChild, WritesUntilKilled)
{
    // Outside a child, the variable is unset and the test skips itself.
    const QString path = qEnvironmentVariable("TAVOLIN_SAVE_LOOP");
    if (path.isEmpty())
        GTEST_SKIP() << "only run as a child";
    const Kept states[] = {big(1), big(2)};
    // Saves the two big states in turn without end. The line is printed after the first save
    // completes, so the parent knows a full save happened before it starts timing the kill.
    for (int i = 0;; ++i) {
        states[i % 2].write(path);
        if (i == 0) {
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
        }
    }
}

TEST(SaveChild, WritesPastTheFileSizeLimit)
{
    const QString path = qEnvironmentVariable("TAVOLIN_SAVE_LIMITED");
    if (path.isEmpty())
        GTEST_SKIP() << "only run as a child";
    // 64 KiB is far smaller than the encoded form of a big state, so the write has to fail without
    // ending the process.
    limitFileSize(64 * 1024);
    EXPECT_FALSE(big(3).write(path)) << "the write cannot succeed";
}

TEST_F(EngineTest, ASaveKilledMidwayLeavesAWholeFile)
{
    const QString path = this->path(QStringLiteral("practice.json"));
    const Kept before = everything();
    ASSERT_TRUE(before.write(path));
    // The file may hold the state written before any child ran or either of the child's two
    // states, but nothing else.
    const QList<Kept> whole{before, big(1), big(2)};
    // Kill the writer at different moments of its saves; whatever the moment, the file
    // reads whole.
    for (int delay : {0, 3, 11, 17, 29, 47}) {
        // The child runs WritesUntilKilled on this fixture's file.
        std::unique_ptr<QProcess> writer(childTest(QStringLiteral("SaveChild.WritesUntilKilled"), "TAVOLIN_SAVE_LOOP", path));
        ASSERT_TRUE(writer->waitForStarted());
        QByteArray said;
        // Waits until the child reports its first complete save, so the kill falls among its later
        // saves.
        while (!said.contains("writing\n")) {
            ASSERT_TRUE(writer->waitForReadyRead(30000)) << "the writer never wrote";
            said += writer->readAllStandardOutput();
        }
        QThread::msleep(delay);
        // Kills the child outright, so it cannot finish the save it is in.
        writer->kill();
        writer->waitForFinished();
        const std::optional<Kept> read = Kept::read(path);
        ASSERT_TRUE(read) << "after " << delay << " ms";
        EXPECT_TRUE(whole.contains(*read));
    }
}

TEST_F(EngineTest, CopiesLeftByKilledSavesAreRemovedAtStartOnceOld)
{
    struct Leftover {
        const char* name;
        int age; // seconds
        bool removed;
    };
    // In these cases, only a name of practice.json plus a six-character suffix, at least 11
    // seconds old, is removed. A copy with age 0 is kept, as are a shorter suffix, an extra part
    // and another base name.
    const Leftover files[] = {
        {"practice.json.AbC123", 60, true},
        {"practice.json.zz9Q0x", 11, true},
        {"practice.json.AbC124", 0, false},  // a save may still be renaming it
        {"practice.json.AbC12", 60, false},  // not a save's copy
        {"practice.json.bak", 60, false},
        {"practice.json.AbC123.x", 60, false},
        {"questions.json.AbC123", 60, false},
    };
    const QString support = path(QStringLiteral("support"));
    QDir().mkpath(support);
    ASSERT_TRUE(everything().write(QDir(support).filePath(QStringLiteral("practice.json"))));
    for (const Leftover& leftover : files) {
        QFile file(QDir(support).filePath(QString::fromUtf8(leftover.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Flushing before setting the time keeps a later write from moving the modification time.
        ASSERT_TRUE(file.write("{}") == 2 && file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-leftover.age),
                                     QFileDevice::FileModificationTime));
    }
    // Starting the engine is what runs the cleanup.
    startFixture();
    EXPECT_TRUE(QFile::exists(QDir(support).filePath(QStringLiteral("practice.json"))));
    for (const Leftover& leftover : files) {
        SCOPED_TRACE(leftover.name);
        EXPECT_EQ(QFile::exists(QDir(support).filePath(QString::fromUtf8(leftover.name))), !leftover.removed);
    }
}

TEST_F(EngineTest, AFailedWriteLeavesThePreviousFile)
{
    const QString path = this->path(QStringLiteral("practice.json"));
    ASSERT_TRUE(everything().write(path));
    std::unique_ptr<QProcess> writer(childTest(QStringLiteral("SaveChild.WritesPastTheFileSizeLimit"), "TAVOLIN_SAVE_LIMITED", path));
    ASSERT_TRUE(writer->waitForFinished());
    // A skipped test also exits 0, so the output has to show that one test passed, meaning the
    // child really ran the test.
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardOutput().toStdString();
    EXPECT_TRUE(writer->readAllStandardOutput().contains("[  PASSED  ] 1 test"));
    EXPECT_EQ(Kept::read(path), everything());
}

TEST_F(EngineTest, AFailedSaveChangesNothingInMemoryAndTheNextSaveRetries)
{
    Practice& p = startFixture();
    const QString folder = QFileInfo(p.file()).path();
    // A file now stands where the support folder was, so every save into it fails.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writeFile(folder, "a file where the folder was");

    p.settle(p.round(), pass());
    EXPECT_TRUE(p.isRight(QStringLiteral("sum-all"))) << "the score stands though it could not be saved";
    // The score stands in memory, but nothing readable was written.
    EXPECT_FALSE(Kept::read(p.file()));

    QFile::remove(folder);
    QDir().mkpath(folder);
    // With the folder back, the test expects the next step to save again, and the file to match
    // the state in memory.
    p.next();
    EXPECT_EQ(Kept::read(p.file()), p.kept());
    EXPECT_TRUE(Kept::read(p.file())->right.contains(QStringLiteral("sum-all")));
}

} // namespace
