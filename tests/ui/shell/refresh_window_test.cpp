/*
 * Checks RefreshWindow two ways: its static mapping from an optional Refreshing to a sentence and
 * a button title, and a live window built over a Practice engine. The fixture points the engine at
 * a local server that cannot answer, and can also give it a question file copied into a temporary
 * directory. Each live test calls refreshNow(), then reads the message label, its ink, the Bar's
 * dim flag and fill, and the button. It ends by dismissing the window with Escape or the button,
 * after which engine.refreshing() must be empty.
 */
#include "engine/practice.h"
#include "ui/find.h"
#include "ui/kit/bar.h"
#include "ui/kit/framed-button-style.h"
#include "ui/kit/styled-button.h"
#include "ui/paint.h"
#include "ui/shell/refresh-window.h"

#include <QFile>
#include <QLabel>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RefreshWindow, MessageAndButtonFollowTheRefresh)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Each row pairs a refresh state with the sentence and button title it must produce: with no
    // refresh the sentence names no site, a running refresh names its site under Cancel, and once
    // ended the outcome text is shown under OK whether or not it failed.
    const struct
    {
        const char* name;
        std::optional<Refreshing> refreshing;
        QString message;
        QString button;
    } cases[] = {
        {"none shown", std::nullopt, "Asking the site for the questions.", "Cancel"},
        {"running", Refreshing{QUuid::createUuid(), "tavolin.app", now, {}, {}, false},
         "Asking tavolin.app for the questions.", "Cancel"},
        {"ended well", Refreshing{QUuid::createUuid(), "tavolin.app", now, now, "2 new questions.", false},
         "2 new questions.", "OK"},
        {"failed", Refreshing{QUuid::createUuid(), "tavolin.app", now, now, "The site did not answer.", true},
         "The site did not answer.", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefreshWindow::message(c.refreshing), c.message);
        EXPECT_EQ(RefreshWindow::buttonTitle(c.refreshing), c.button);
    }
}

// Holds one engine and one window over it, both rebuilt by start(); members are destroyed in
// reverse order, so the window goes before the engine it refers to, and the temporary directory
// goes last.
class RefreshWindowOnEngine : public testing::Test
{
protected:
    // Fonts are registered once, before any window in the suite is built.
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // An engine whose site is a closed local port; with `bankFile`, its questions come from a
    // file named by the environment instead.
    Practice& start(bool bankFile)
    {
        QProcessEnvironment env;
        // The support path lies inside the per-test temporary directory, so every test starts with
        // nothing kept from an earlier one.
        env.insert("TAVOLIN_SUPPORT", dir.filePath("support"));
        env.insert("TAVOLIN_SERVER", "http://127.0.0.1:9/");
        if (bankFile) {
            const QString bank = dir.filePath("questions.json");
            // The fixture bank is copied into the temporary directory, and the copy's path is what
            // the engine is given.
            QFile::copy(QString(TAVOLIN_FIXTURES) + "/bank.json", bank);
            env.insert("TAVOLIN_BANK", bank);
        }
        // The engine is made first because the window is constructed from a reference to it.
        practice = std::make_unique<Practice>(env);
        window = std::make_unique<RefreshWindow>(*practice);
        return *practice;
    }

    // The message's colour is read from its palette's WindowText role, the role the tests compare
    // against the Theme inks.
    QColor messageColour() const { return named<QLabel>(*window, "message")->palette().color(QPalette::WindowText); }

    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;
    std::unique_ptr<RefreshWindow> window;
};

TEST_F(RefreshWindowOnEngine, AFailedRefreshStaysWithItsSentenceInTheStrongerInk)
{
    Practice& engine = start(false);
    window->show();
    engine.refreshNow();
    ASSERT_TRUE(engine.refreshing());
    EXPECT_EQ(named<QLabel>(*window, "message")->text(), "Asking 127.0.0.1 for the questions.");
    EXPECT_EQ(window->button()->text(), "Cancel");
    EXPECT_EQ(messageColour(), Theme::ink2());
    EXPECT_EQ(named<QLabel>(*window, "bytes")->text(), " ") << "no size reported: the row keeps its height";

    // Waits up to fifteen seconds for the unanswered request to end the refresh; until then,
    // `ended` is unset.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.refreshing() && engine.refreshing()->ended; }, 15000));
    EXPECT_TRUE(engine.refreshing()->failed);
    EXPECT_EQ(named<QLabel>(*window, "message")->text(), *engine.refreshing()->outcome);
    EXPECT_EQ(window->button()->text(), "OK");
    // A failed outcome is drawn in Theme::ink(), while a running or successful refresh uses
    // Theme::ink2().
    EXPECT_EQ(messageColour(), Theme::ink());
    // A failed refresh turns the line dim.
    EXPECT_TRUE(only<Bar>(*window)->dim());
    // The line runs on every frame until it is full, drawn dim.
    ASSERT_TRUE(QTest::qWaitFor([&] { return only<Bar>(*window)->fraction() >= 1; }, 3000));
    // Repainting forces a frame at full fill before the grab, so the last column of pixels shows
    // the finished line.
    only<Bar>(*window)->repaint();
    const QImage line = only<Bar>(*window)->grab().toImage();
    EXPECT_EQ(line.pixelColor(line.width() - 1, 1), Theme::ink4());

    QTest::qWait(50);
    EXPECT_TRUE(engine.refreshing()) << "a failure waits for OK";
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(engine.refreshing());
}

TEST_F(RefreshWindowOnEngine, CancelStopsARunningRefresh)
{
    Practice& engine = start(false);
    window->show();
    engine.refreshNow();
    ASSERT_TRUE(engine.refreshing());
    // Cancel on a running refresh ends it at once, with no wait for the request.
    QTest::mouseClick(window->button(), Qt::LeftButton);
    EXPECT_FALSE(engine.refreshing());
}

TEST_F(RefreshWindowOnEngine, AFinishedRefreshShowsItsOutcomeWithOK)
{
    Practice& engine = start(true);
    window->show();
    engine.refreshNow();
    ASSERT_TRUE(engine.refreshing());
    // With a question file, refreshNow() has already ended by the time it returns, so no wait is
    // needed.
    ASSERT_TRUE(engine.refreshing()->ended);
    EXPECT_FALSE(engine.refreshing()->failed);
    EXPECT_EQ(named<QLabel>(*window, "message")->text(), *engine.refreshing()->outcome);
    EXPECT_EQ(messageColour(), Theme::ink2());
    EXPECT_EQ(window->button()->text(), "OK");
    EXPECT_FALSE(only<Bar>(*window)->dim());
    QTest::mouseClick(window->button(), Qt::LeftButton);
    EXPECT_FALSE(engine.refreshing());
}

} // namespace
