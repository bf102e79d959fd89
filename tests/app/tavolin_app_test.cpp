#include "app/tavolin-app.h"
#include "engine/practice.h"
#include "engine/script.h"
#include "ui/shell/main-window.h"
#include "ui/shell/root-view.h"
#include "ui/kit/theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The application as main() makes it, on the test bank and a support folder of its own.
TEST(TavolinApp, OpensOneDarkWindowOnTheQuestions)
{
    QTemporaryDir dir;
    qputenv("TAVOLIN_SUPPORT", dir.filePath("support").toUtf8());
    qputenv("TAVOLIN_SERVER", "http://127.0.0.1:9/");
    qputenv("TAVOLIN_BANK", TAVOLIN_FIXTURES "/bank.json");
    qunsetenv("TAVOLIN_DEMO");
    qunsetenv("TAVOLIN_STEPS");

    TavolinApp app;
    MainWindow& window = app.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.windowTitle(), "Tavolin");
    EXPECT_EQ(window.centralWidget()->size(), QSize(1440, 900));
    EXPECT_EQ(window.centralWidget()->minimumSize(), QSize(1100, 700));
    EXPECT_EQ(window.palette().color(QPalette::Window), Theme::editor());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Theme::editor()) << "dialogs and menus dark too";
    EXPECT_TRUE(QFontDatabase::families().contains("Spectral")) << "the fonts are registered";
    EXPECT_TRUE(QFontDatabase::families().contains("Spectral SC"));
    // Registered before the window asked for its first font, the faces are what it draws with.
    const auto* title = window.findChild<QLabel*>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(QFontInfo(title->font()).family(), title->font().family());
    EXPECT_TRUE(QFontInfo(title->font()).exactMatch());
    // The system fonts are settled by then too: named by their installed families, and the
    // application's font is the general one, unhinted.
    EXPECT_TRUE(QFontDatabase::families().contains(Theme::mono(13).family())) << Theme::mono(13).family().toStdString();
    EXPECT_EQ(QApplication::font().families(), Theme::system(13).families());
    EXPECT_EQ(QApplication::font().hintingPreference(), QFont::PreferNoHinting);

    ASSERT_TRUE(app.practice().round()) << "a question is on screen";
    EXPECT_FALSE(app.practice().loadError());
    EXPECT_TRUE(app.script().windowStep) << "scripts reach the window";

    window.resize(600, 400);
    EXPECT_GE(window.centralWidget()->width(), 1100) << "the content keeps its minimum";
    EXPECT_GE(window.centralWidget()->height(), 700);
}

} // namespace
