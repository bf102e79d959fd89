// Demonstration scripts played on a real engine, the steps that need no window.
#include "engine_support.h"

#include "engine/script.h"

#include "text/export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>

namespace {

// Builds an engine with an empty TAVOLIN_DEMO and a Script on it, recording each printed line, its
// time since the engine was made, and each exit status.
class ScriptTest : public EngineTest {
protected:
    Practice& engine(std::shared_ptr<Grading> grading = nullptr)
    {
        QProcessEnvironment env = environment(fixtureBytes(QStringLiteral("bank.json")));
        env.insert(QStringLiteral("TAVOLIN_DEMO"), QString());
        // The old Script is built on *practice, so it is destroyed before that Practice is
        // replaced.
        script.reset();
        practice = std::make_unique<Practice>(env, std::move(grading));
        script = std::make_unique<Script>(*practice);
        practice->printLine = [this](const QString& line) {
            lines.append(line);
            // Times are measured from clock.start below, so the pause tests count from the
            // engine's creation.
            times.append(clock.elapsed());
        };
        practice->exitWith = [this](int status) { exits.append(status); };
        clock.start();
        return *practice;
    }

    // Runs the event loop until done holds or the time is up.
    static bool waitUntil(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Returns done() once more so a caller can assert on the final state rather than on a
        // timeout.
        return done();
    }

    void play(const QString& steps) { script->demonstrate(steps); }

    std::unique_ptr<Script> script;
    QStringList lines;
    QList<qint64> times;
    QList<int> exits;
    QElapsedTimer clock;
};

// TAVOLIN_DEMO wins when both variables are set, as the flowers case shows. Only steps given by
// TAVOLIN_STEPS are saved, with current naming the question left on screen.
TEST_F(ScriptTest, StartUpPlaysTheDemonstrationOrTheStepsOnTheRealState)
{
    struct Case {
        const char* demo;  // TAVOLIN_DEMO, when set
        const char* steps; // TAVOLIN_STEPS, when set
        const char* onScreen;
        bool saved;
    };
    const Case cases[] = {
        {"open:koko,count", nullptr, "koko", false},
        {nullptr, "open:koko,count", "koko", true},
        {"open:flowers,count", "open:koko,count", "flowers", false},
    };
    for (const Case& c : cases) {
        lines.clear();
        // Removing the support folder keeps a file saved by an earlier case from passing for this
        // case's save.
        QDir(path(QStringLiteral("support"))).removeRecursively();
        QProcessEnvironment env = environment(fixtureBytes(QStringLiteral("bank.json")));
        if (c.demo)
            env.insert(QStringLiteral("TAVOLIN_DEMO"), QString::fromUtf8(c.demo));
        if (c.steps)
            env.insert(QStringLiteral("TAVOLIN_STEPS"), QString::fromUtf8(c.steps));
        script.reset();
        practice = std::make_unique<Practice>(env);
        practice->printLine = [this](const QString& line) { lines.append(line); };
        script = std::make_unique<Script>(*practice);
        script->start();

        // start plays the steps later, so the event loop runs until count's two lines arrive.
        ASSERT_TRUE(waitUntil([&] { return lines.size() == 2; }, 5000)) << c.onScreen;
        EXPECT_EQ(lines.last(), QStringLiteral("on screen: ") + QString::fromUtf8(c.onScreen));
        const std::optional<Kept> kept = Kept::read(practice->file());
        EXPECT_EQ(kept.has_value(), c.saved) << c.onScreen;
        if (kept && c.saved) {
            EXPECT_EQ(kept->current, QString::fromUtf8(c.onScreen));
        }
    }
}

TEST_F(ScriptTest, CountSaysTheQuestionsWhatIsOnScreenAndWhatTheFilterMatches)
{
    Practice& p = engine();

    // After the filter is set, count adds a matching line; none empties the screen, and filter
    // alone clears the filter so the last count has no matching line.
    play(QStringLiteral("open:flowers,count,filter:binary search,count,none,filter,count"));

    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("questions: 16"), QStringLiteral("on screen: flowers"),
                         QStringLiteral("questions: 16"), QStringLiteral("on screen: flowers"),
                         QStringLiteral("matching \"binary search\": ") + QString::number(p.bank().questionsMatching(QStringLiteral("binary search")).size()),
                         QStringLiteral("questions: 16"), QStringLiteral("on screen: nothing"),
                     }));
}

TEST_F(ScriptTest, APauseDefersOnlyTheStepsAfterIt)
{
    engine();

    // Nothing prints at once; the first count comes after at least 300 ms, and the second at least
    // 200 ms after the first and 500 ms after the start.
    play(QStringLiteral("pause:300,count,pause:200,count"));
    EXPECT_TRUE(lines.isEmpty());

    ASSERT_TRUE(waitUntil([&] { return lines.size() == 4; }, 5000));
    EXPECT_GE(times.at(0), 300);
    EXPECT_GE(times.at(2), 500);
    EXPECT_GE(times.at(2) - times.at(1), 200);
}

TEST_F(ScriptTest, APauseWithoutAWholeNumberWaitsASecond)
{
    engine();

    // A pause whose value is not a whole number waits 1000 ms.
    play(QStringLiteral("pause:soon,count"));

    ASSERT_TRUE(waitUntil([&] { return !lines.isEmpty(); }, 5000));
    EXPECT_GE(times.first(), 1000);
}

TEST_F(ScriptTest, AFilterKeepsItsColonsAndAloneClearsIt)
{
    Practice& p = engine();

    // Only the first colon separates the step from its value, so the filter is a:b.
    play(QStringLiteral("filter:a:b"));
    EXPECT_EQ(p.filter(), QStringLiteral("a:b"));
    play(QStringLiteral("filter"));
    EXPECT_EQ(p.filter(), QString());
}

TEST_F(ScriptTest, TrackOpensTheTopOrKeepsAStepOnScreen)
{
    struct Case {
        const char* script;
        const char* onScreen;
        std::optional<qint64> track;
    };
    // track:198 opens the track's top question, here house-robber, and keep leaves flowers on
    // screen. A missing or non-numeric value sets no track, and leave clears the track but keeps
    // the question.
    const Case cases[] = {
        {"open:flowers,track:198", "house-robber", 198},
        {"open:flowers,track:198:keep", "flowers", 198},
        {"open:flowers,track:eleven", "flowers", std::nullopt},
        {"open:flowers,track", "flowers", std::nullopt},
        {"open:flowers,track:198,leave", "house-robber", std::nullopt},
    };
    for (const Case& c : cases) {
        Practice& p = engine();
        play(QString::fromUtf8(c.script));
        EXPECT_EQ(onScreen(), QString::fromUtf8(c.onScreen)) << c.script;
        EXPECT_EQ(p.kept().track, c.track) << c.script;
    }
}

TEST_F(ScriptTest, SheetNamesItsSubjectAndAnyOtherKindIsATopic)
{
    struct Case {
        const char* script;
        std::optional<SheetSubject> sheet;
    };
    // An unknown kind reads as a topic, a lesson may also name a question, and a kind with no name
    // opens no sheet.
    const Case cases[] = {
        {"sheet:whatever:arrays-easy", SheetSubject{SheetSubject::Kind::topic, "arrays-easy", std::nullopt}},
        {"sheet:lesson:sums:pivot-index", SheetSubject{SheetSubject::Kind::lesson, "sums", QStringLiteral("pivot-index")}},
        {"sheet:group:arrays", SheetSubject{SheetSubject::Kind::group, "arrays", std::nullopt}},
        {"sheet:section:basics", SheetSubject{SheetSubject::Kind::section, "basics", std::nullopt}},
        {"sheet:topic", std::nullopt},
    };
    for (const Case& c : cases) {
        Practice& p = engine();
        play(QString::fromUtf8(c.script));
        EXPECT_EQ(p.sheet(), c.sheet) << c.script;
    }
}

TEST_F(ScriptTest, FoldLeavesAFoldedSectionFolded)
{
    Practice& p = engine();

    // A second fold on a folded section leaves it folded; fold is not a toggle.
    play(QStringLiteral("fold:basics,fold:basics"));

    EXPECT_EQ(p.kept().foldedSections, (QSet<QString>{QStringLiteral("basics")}));
}

TEST_F(ScriptTest, SubmitSendsTheStarterOrTheAnswerAndNothingWithoutAQuestion)
{
    struct Case {
        const char* script;
        QStringList codes;
    };
    const QByteArray bytes = fixtureBytes(QStringLiteral("bank.json"));
    const std::optional<Bank> bank = Bank::decode(bytes);
    ASSERT_TRUE(bank);
    const Question* flowers = bank->question(QStringLiteral("flowers"));
    ASSERT_TRUE(flowers);
    // submit sends the starter code, submit:answer the answer, and with no question on screen
    // grading receives nothing.
    const Case cases[] = {
        {"open:flowers,submit", {flowers->starter}},
        {"open:flowers,submit:answer", {flowers->answer}},
        {"none,submit", {}},
        {"none,submit:answer", {}},
    };
    for (const Case& c : cases) {
        auto grading = std::make_shared<ScriptedGrading>();
        engine(grading);
        play(QString::fromUtf8(c.script));
        // Work on the global pool and queued events finish before the codes grading received are
        // read.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_EQ(grading->codes, c.codes) << c.script;
    }
}

TEST_F(ScriptTest, XcodeWritesTheExportIntoNewFolders)
{
    Practice& p = engine();
    const QString target = path(QStringLiteral("out/deeper/main.swift"));

    // The target's folders do not exist yet, so the step must create them before writing.
    play(QStringLiteral("open:flowers,code:answer,xcode:") + target);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(p.round());
    EXPECT_EQ(QString::fromUtf8(file.readAll()), xcodeFile(p.round()->question(), p.round()->question().answer));
}

TEST_F(ScriptTest, XcodeWritesNothingWithoutAQuestion)
{
    engine();
    play(QStringLiteral("none,xcode:") + path(QStringLiteral("none/main.swift")));

    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none/main.swift"))));
}

TEST_F(ScriptTest, KeptFieldsSetDirectlyAndTheExample)
{
    Practice& p = engine();

    // pane values that are not finite numbers (wide, nan, inf) are ignored, so 420 stays.
    play(QStringLiteral("closed,pane:420,pane:wide,pane:nan,pane:inf,example"));

    EXPECT_FALSE(p.kept().sidebarOpen);
    EXPECT_EQ(p.kept().paneWidth, 420.0);
    // Every live lesson: two questions in the score and a third seen twice.
    const Kept& kept = p.kept();
    qint64 n = 0;
    for (const Bank::Lesson& lesson : p.bank().liveLessons()) {
        for (qsizetype j = 0; j < std::min<qsizetype>(3, lesson.questions.size()); ++j) {
            const QString& id = lesson.questions.at(j).id;
            EXPECT_EQ(kept.seen.value(id), j < 2 ? 1 : 2) << id.toStdString();
            // last must number the lesson questions 1, 2, 3, … in the order liveLessons gives
            // them, so n tracks the expected value.
            EXPECT_EQ(kept.last.value(id), ++n) << id.toStdString();
            EXPECT_EQ(kept.right.contains(id), j < 2) << id.toStdString();
        }
    }
    EXPECT_EQ(kept.tick, n + 2);
}

TEST_F(ScriptTest, MalformedStepsAreSkippedAndQuitEnds)
{
    engine();
    QStringList window;
    script->windowStep = [&](const QStringList& words) { window.append(words.join(QLatin1Char('|'))); };

    // Empty, unknown and incomplete steps are skipped. count prints its two lines, picture, size
    // and stress reach windowStep split at colons, and quit exits once with 0.
    play(QStringLiteral(",bogus:1,open,by,,track::,count,picture,picture:/tmp/a:b.png,size:1200x800,stress,quit"));

    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(window, (QStringList{QStringLiteral("picture|/tmp/a:b.png"), QStringLiteral("size|1200x800"),
                                   QStringLiteral("stress")}));
    EXPECT_EQ(exits, QList<int>{0});
}

} // namespace
