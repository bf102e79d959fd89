/*
 * Tests the window steps a script can run: reading the numbers of a "size" step, the sizes a
 * stress run walks through, and, over a shown main window, taking pictures, resizing and a stress
 * run that ends the program. The fixture sends every window step of the script to one WindowSteps
 * object, and it records printed lines and the exit status instead of printing or exiting, so a
 * test can check what a step reported. The pure functions are tested without a window, and the
 * fixture tests call show first whenever a step needs one.
 */
#include "engine/engine_support.h"
#include "engine/script.h"
#include "ui/kit/theme.h"
#include "ui/paint.h"
#include "ui/shell/main-window.h"
#include "ui/shell/root-view.h"
#include "ui/shell/window-steps.h"

#include <QDialog>
#include <QTest>

namespace {

class WindowStepsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        startFixture();
        // Output and exit are captured here, so a step that ends the run sets exited rather than
        // stopping the test process.
        practice->printLine = [this](const QString& line) { printed.append(line); };
        practice->exitWith = [this](int status) { exited = status; };
        // steps is built before the script, and the script's windowStep lambda reads steps through
        // this at call time, so a demonstrated step always reaches the current WindowSteps.
        steps = std::make_unique<WindowSteps>(*practice);
        script = std::make_unique<Script>(*practice);
        script->windowStep = [this](const QStringList& words) { steps->run(words); };
    }

    void TearDown() override
    {
        // The window goes first, then the script, then the steps the script calls into.
        window.reset();
        script.reset();
        steps.reset();
    }

    MainWindow& show()
    {
        window = std::make_unique<MainWindow>(*practice);
        window->show();
        // The expectation is recorded but the window is returned anyway, so pictures and sizes
        // taken later act on a window that may not be mapped.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    QStringList printed;
    std::optional<int> exited;
    std::unique_ptr<WindowSteps> steps;
    std::unique_ptr<Script> script;
    std::unique_ptr<MainWindow> window;
};

// Either "1200x800" as one word or "1200", "x", "800" as three words gives 1200×800. One number,
// no number, a word in place of a number, or three numbers give no size.
TEST(WindowStepWords, SizeNeedsExactlyTwoNumbers)
{
    const struct
    {
        QStringList words;
        std::optional<QSize> size;
    } cases[] = {
        {{"size", "1200x800"}, QSize(1200, 800)},
        {{"size", "1200", "x", "800"}, QSize(1200, 800)},
        {{"size", "1200"}, std::nullopt},
        {{"size"}, std::nullopt},
        {{"size", "wide", "x", "800"}, std::nullopt},
        {{"size", "1200x800x600"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(':').toStdString());
        EXPECT_EQ(WindowSteps::sizeArgument(c.words), c.size);
    }
}

TEST(WindowStepWords, StressSizesStayWithinTheirRange)
{
    // Index 0 is the square 1100×1100. Every later index keeps its width in [1100, 1800] and its
    // height in [700, 1100].
    EXPECT_EQ(WindowSteps::stressSize(0), QSize(1100, 1100));
    for (int a = 1; a <= 399; ++a) {
        const QSize size = WindowSteps::stressSize(a);
        ASSERT_GE(size.width(), 1100);
        ASSERT_LE(size.width(), 1800);
        ASSERT_GE(size.height(), 700);
        ASSERT_LE(size.height(), 1100);
    }
    // a = 17: |sin(17/11)| × 700 + 1100 and |cos(17/7)| × 400 + 700.
    EXPECT_EQ(WindowSteps::stressSize(17), QSize(1800, 1003));
}

TEST_F(WindowStepsTest, PictureDrawsAnAttachedSheetOverAVeil)
{
    show();
    const QString plain = path("plain.png"), sheeted = path("folder/sheet.png");
    script->demonstrate("picture:" + plain);
    const QImage bare(plain);
    ASSERT_FALSE(bare.isNull());
    // The plain picture covers the central widget in device pixels, so its size is the widget size
    // times the pixel ratio.
    EXPECT_EQ(bare.size(), window->centralWidget()->size() * window->centralWidget()->devicePixelRatio());

    practice->setSheet(SheetSubject{SheetSubject::Kind::topic, "t", {}});
    QDialog* sheet = window->findChild<QDialog*>("questionSheet");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    const QString drawn = path("sheet.png");
    script->demonstrate("picture:" + drawn);
    const QImage veiled(drawn);
    ASSERT_FALSE(veiled.isNull());
    const QPoint corner(veiled.width() - 2, veiled.height() - 2);
    // A pixel near the corner lies outside the sheet, so it must match the bare picture under a
    // 25% black veil, within a distance of 1.
    EXPECT_LE(paint::distance(veiled.pixelColor(corner), paint::over(QColor::fromRgbF(0, 0, 0, 0.25), bare.pixelColor(corner))), 1)
        << "the window under a quarter of black";
    // The picture's origin is the central widget. The sheet's point (4, 4) is moved into that
    // frame by taking the difference of the two global positions.
    const QPoint inside = sheet->mapToGlobal(QPoint(4, 4)) - window->centralWidget()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(veiled.pixelColor(inside), Theme::card()) << "the sheet drawn over the veil, where it stands";

    // A comma separates two steps here: a picture into a folder path, then a picture with no path.
    script->demonstrate("picture:" + sheeted + ",picture:");
    EXPECT_FALSE(QFile::exists(sheeted)) << "a path that cannot be written leaves nothing";
}

// A size step acts only after a delay. After 1 s nothing has changed, and the size must arrive
// within 2 s more. A size with one number leaves the size it already had.
TEST_F(WindowStepsTest, SizeResizesTheContentAfterAMoment)
{
    show();
    const QSize before = window->centralWidget()->size();
    script->demonstrate("size:1200x800");
    QTest::qWait(1000);
    EXPECT_EQ(window->centralWidget()->size(), before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->size() == QSize(1200, 800); }, 2000));

    script->demonstrate("size:1300");
    QTest::qWait(1700);
    EXPECT_EQ(window->centralWidget()->size(), QSize(1200, 800)) << "one number does nothing";
}

// With no window shown, stress still waits before it reports. It has not exited at 1.5 s, then it
// exits with status 1 after printing only "no window".
TEST_F(WindowStepsTest, StressWithoutAWindowSaysSoAndFails)
{
    script->demonstrate("stress");
    QTest::qWait(1500);
    EXPECT_FALSE(exited) << "it waits two seconds first";
    ASSERT_TRUE(QTest::qWaitFor([&] { return exited.has_value(); }, 2000));
    EXPECT_EQ(*exited, 1);
    EXPECT_EQ(printed, QStringList{"no window"});
}

TEST_F(WindowStepsTest, StressResizesFourHundredTimesAndEndsWell)
{
    show();
    script->demonstrate("stress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return exited.has_value(); }, 30000));
    EXPECT_EQ(*exited, 0);
    EXPECT_EQ(printed, QStringList{"RESIZED 400 TIMES, STILL RUNNING"});
    // The central widget ends at stressSize(399), so the last size used is index 399.
    EXPECT_EQ(window->centralWidget()->size(), WindowSteps::stressSize(399));
}

} // namespace
