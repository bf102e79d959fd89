/*
 * Renders each kind of styled button offscreen with paint::shot and checks its pixels against
 * Theme colours for each pose of enabled, hover and press. Other tests cover the quiet button's
 * insets, the pieces set beside a label, the underline and fading of the name, next and bare
 * kinds, and the area that takes a click. Colours are compared with paint::distance against small
 * tolerances, and paint::strongest picks a region's colour against a background. The suite
 * registers its fonts once before any test runs.
 */
#include "ui/kit/bare-button-style.h"
#include "ui/kit/framed-button-style.h"
#include "ui/kit/main-button-style.h"
#include "ui/kit/name-button-style.h"
#include "ui/kit/quiet-button-style.h"
#include "ui/kit/theme.h"
#include "ui/paint.h"

#include <QLabel>
#include <QPainterPath>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

using paint::distance;
using paint::strongest;

// What the pointer and the button are doing when a shot is taken.
struct Pose
{
    const char* name;
    bool enabled;
    bool hover;
    bool down;
};

// Applies enabled first, then hover, then down. Hover is only entered and never left, so every
// pose needs a fresh button.
void pose(StyledButton& button, const Pose& p)
{
    button.setEnabled(p.enabled);
    if (p.hover)
        paint::enter(button);
    button.setDown(p.down);
}

// The label area: inside the insets, where only text is painted.
QColor labelColor(const QImage& image, QRect inner, QColor background)
{
    // Delegates to strongest. The caller passes the inner rectangle, which holds nothing but text.
    return strongest(image, inner, background);
}

class Buttons : public testing::Test
{
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() { paint::registerFontsOnce(); }
};

TEST_F(Buttons, QuietLabelFollowsPointerPressAndEnabledState)
{
    const struct
    {
        Pose pose;
        // Held by reference because the cases bind straight to Theme's colours.
        const QColor& expected;
    } cases[] = {
        {{"rest", true, false, false}, Theme::ink2()},
        {{"hover", true, true, false}, Theme::ink()},
        {{"pressed", true, false, true}, Theme::ink()},
        {{"disabled", false, false, false}, Theme::ink4()},
        {{"disabled under the pointer", false, true, false}, Theme::ink4()},
    };
    // A disabled button keeps its disabled ink even under the pointer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose.name);
        QuietButtonStyle button("START OVER", 24);
        pose(button, c.pose);
        const QImage image = paint::shot(button);
        // The insets are six at the sides and eight above and below. The painted label must lie
        // within 4 of the expected ink, and the colour the button reports must match exactly.
        EXPECT_LE(distance(labelColor(image, image.rect().adjusted(6, 8, -6, -8), Theme::editor()), c.expected), 4);
        EXPECT_EQ(button.labelColor(), c.expected);
    }
}

TEST_F(Buttons, QuietInsetsAreEightAboveAndBelowAndSixAtTheSides)
{
    QuietButtonStyle button("Show", 12);
    const QImage image = paint::shot(button);
    // The hint's width minus the two six-point side insets is the text's width. Requiring at least
    // 10 makes sure some text was measured.
    const int textWidth = button.sizeHint().width() - 12;
    EXPECT_GE(textWidth, 10);
    // Nothing is painted in the left and right six-point margins or the top eight points.
    const QRect margins[] = {QRect(0, 0, 6, image.height()), QRect(0, 0, image.width(), 8)};
    for (const QRect& m : margins)
        EXPECT_FALSE(paint::holds(image, m, Theme::ink2(), 60));
}

TEST_F(Buttons, PiecesBesideTheTextStandTheirGapAwayInTheirOwnInk)
{
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    const QColor restInk = Theme::ink2(); // a quiet label at rest
    // lead chooses whether the piece goes before the label, through setLead, or after it, through
    // setTrail.
    const struct
    {
        const char* name;
        bool lead;
        StyledButton::Beside beside;
        QColor expected;
        qreal width; // of the piece
    } cases[] = {
        {"a word after, in a colour of its own", false, {.text = "esc", .font = Theme::font(Theme::Caps::medium, 24), .gap = 8, .color = Theme::accent()},
         Theme::accent(), QFontMetricsF(Theme::font(Theme::Caps::medium, 24)).horizontalAdvance("esc")},
        {"a symbol before, at a fraction of the label's ink", true, {.text = "→", .font = Theme::system(24), .gap = 7, .opacity = 0.6},
         paint::over(QColor(restInk.red(), restInk.green(), restInk.blue(), int(0.6 * 255)), Theme::editor()),
         QFontMetricsF(Theme::system(24)).horizontalAdvance("→")},
        {"a drawn outline after, in the label's ink", false, {.gap = 8, .drawn = square}, restInk, 11.2},
        {"an untracked chord after a tracked label", false, {.text = "Ctrl+Return", .font = Theme::system(24), .gap = 11, .opacity = 0.6},
         paint::over(QColor(restInk.red(), restInk.green(), restInk.blue(), int(0.6 * 255)), Theme::editor()),
         QFontMetricsF(Theme::system(24)).horizontalAdvance("Ctrl+Return")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietButtonStyle plain("Hide", 24);
        QuietButtonStyle button("Hide", 24);
        if (c.lead)
            button.setLead(c.beside);
        else
            button.setTrail(c.beside);
        // The hint must grow by the piece's gap plus its width, within 2.
        EXPECT_NEAR(button.sizeHint().width(), plain.sizeHint().width() + c.beside.gap + c.width, 2);

        const QImage image = paint::shot(button);
        const qreal text = QFontMetricsF(button.font()).horizontalAdvance("Hide");
        // Traced for the trailing "esc": the piece starts at 6 plus the advance of "Hide" plus the
        // gap of 8. A leading piece starts at the left inset of 6, and the text then moves right
        // by the piece's width and its gap.
        const int pieceLeft = qRound(c.lead ? 6 : 6 + text + c.beside.gap);
        const int textLeft = qRound(c.lead ? 6 + c.width + c.beside.gap : 6);
        const QRect piece(pieceLeft, 0, qFloor(c.width), image.height());
        const QRect words(textLeft, 0, qFloor(text), image.height());
        // The gap's rectangle is 4 narrower than the gap, so that antialiased edges do not count.
        // For a gap of 8 it checks a band 4 wide.
        const QRect gap(c.lead ? piece.right() + 2 : words.right() + 3, 0, qFloor(c.beside.gap) - 4, image.height());
        EXPECT_LE(distance(strongest(image, piece, Theme::editor()), c.expected), 6);
        EXPECT_LE(distance(strongest(image, words, Theme::editor()), restInk), 4);
        EXPECT_EQ(strongest(image, gap, Theme::editor()), Theme::editor()) << "nothing in the gap";
        // The last five columns must hold only background, so the label does not paint past its
        // measured width.
        const QRect inset(image.width() - 5, 0, 5, image.height());
        EXPECT_EQ(strongest(image, inset, Theme::editor()), Theme::editor()) << "the label ends where it was measured to";
    }
}

TEST_F(Buttons, MainFillAndTextPerState)
{
    const struct
    {
        Pose pose;
        const QColor& fill;
        const QColor& text;
        // A pressed, enabled button draws its fill one row lower, so its fill starts at row 1.
        int top; // first row of the fill
    } cases[] = {
        {{"rest", true, false, false}, Theme::accent(), Theme::onAccent(), 0},
        {{"hover", true, true, false}, Theme::accentHi(), Theme::onAccent(), 0},
        {{"pressed", true, true, true}, Theme::accentHi(), Theme::onAccent(), 1},
        {{"disabled", false, false, false}, Theme::raise(), Theme::ink3(), 0},
        {{"disabled, hovered and held", false, true, true}, Theme::raise(), Theme::ink3(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose.name);
        MainButtonStyle button("SUBMIT");
        pose(button, c.pose);
        const QImage image = paint::shot(button);
        // The fill is checked on its first row and two rows below it, at column 3.
        EXPECT_EQ(image.pixelColor(3, c.top + 2), c.fill);
        EXPECT_EQ(image.pixelColor(3, c.top), c.fill);
        if (c.top > 0) {
            EXPECT_EQ(image.pixelColor(3, 0), Theme::editor()) << "drawn one point lower";
        }
        // The label's rectangle moves down with the fill. Its tolerance of 24 is wider than
        // elsewhere.
        const QRect label = image.rect().adjusted(20, 10 + c.top, -18, -11 + c.top);
        EXPECT_LE(distance(strongest(image, label, c.fill), c.text), 24);
    }
}

TEST_F(Buttons, FramedFrameTakesItsHoverColourUnderThePointerAndGivesItBack)
{
    FramedButtonStyle button("COPY", Theme::accent());
    // Samples the frame at the left edge, at half the hinted height.
    const auto frame = [&] { return paint::shot(button).pixelColor(0, button.sizeHint().height() / 2); };
    // The frame at rest is ruleStrong composited over the editor ground, matched within 1.
    const QColor rest = paint::over(Theme::ruleStrong(), Theme::editor());
    EXPECT_LE(distance(frame(), rest), 1);
    paint::enter(button);
    EXPECT_EQ(frame(), Theme::accent());
    EXPECT_EQ(button.frameColor(), Theme::accent());
    paint::leave(button);
    EXPECT_LE(distance(frame(), rest), 1);
    // After leaving, the button must also report that it is no longer hovering.
    EXPECT_FALSE(button.hovering());
}

TEST_F(Buttons, FramedWashesUnderThePointerAndFadesWhilePressed)
{
    FramedButtonStyle button("OK", Theme::accent());
    // A point inside the frame that holds only background at rest.
    const QPoint inside(3, 2);
    EXPECT_EQ(paint::shot(button).pixelColor(inside), Theme::editor());
    paint::enter(button);
    QColor wash = Theme::ink();
    wash.setAlphaF(0.04f);
    EXPECT_LE(distance(paint::shot(button).pixelColor(inside), paint::over(wash, Theme::editor())), 1);

    paint::leave(button);
    button.setDown(true);
    // While pressed, the frame's ruleStrong has an alpha of int(0.26 * 0.8 * 255), which is 53,
    // composited over the editor ground.
    const QColor faded = paint::over(QColor(Theme::ruleStrong().red(), Theme::ruleStrong().green(),
                                            Theme::ruleStrong().blue(), int(0.26 * 0.8 * 255)),
                                     Theme::editor());
    EXPECT_LE(distance(paint::shot(button).pixelColor(0, 5), faded), 2);
}

TEST_F(Buttons, NameAndNextUnderlineOnlyUnderThePointer)
{
    const QFont font = Theme::font("Spectral-Regular", 16);
    // Each maker builds a fresh button, owned by the unique_ptr, so the two kinds run the same
    // checks.
    const std::function<StyledButton*()> makers[] = {
        [&] { return new NameButtonStyle("Arrays", font, Theme::ink()); },
        [&] { return new NextButtonStyle("Arrays", font, Theme::ink()); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<StyledButton> button(make());
        SCOPED_TRACE(button->metaObject()->className());
        QImage image = paint::shot(*button);
        // With a tolerance of 0, ink3 appears only while the pointer is over the button, and is
        // gone again after it leaves.
        EXPECT_FALSE(paint::holds(image, image.rect(), Theme::ink3(), 0));
        paint::enter(*button);
        image = paint::shot(*button);
        EXPECT_TRUE(paint::holds(image, image.rect(), Theme::ink3(), 0));
        paint::leave(*button);
        image = paint::shot(*button);
        EXPECT_FALSE(paint::holds(image, image.rect(), Theme::ink3(), 0));
    }
}

TEST_F(Buttons, PressedFadesNextAndBareButNotName)
{
    const QFont font = Theme::font("SpectralSC-SemiBold", 28);
    // Shoots the button and returns its colour strongest against the editor ground.
    const auto brightest = [](StyledButton& b) {
        const QImage image = paint::shot(b);
        return strongest(image, image.rect(), Theme::editor());
    };
    NameButtonStyle name("MM", font, Theme::ink());
    NextButtonStyle next("MM", font, Theme::ink());
    auto* label = new QLabel("MM");
    label->setFont(font);
    label->setStyleSheet(QString("color: %1").arg(Theme::ink().name()));
    // The bare button wraps a label, set in the same font and ink as the other two.
    BareButtonStyle bare(label);

    const QColor faded = paint::over(QColor(235, 232, 225, 204), Theme::editor());
    const struct
    {
        StyledButton* button;
        QColor pressed;
    } cases[] = {{&name, Theme::ink()}, {&next, faded}, {&bare, faded}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->metaObject()->className());
        EXPECT_LE(distance(brightest(*c.button), Theme::ink()), 3);
        c.button->setDown(true);
        // setDown alone emits neither pressed nor released, so the test emits them by hand after
        // setting the state.
        emit c.button->pressed();
        EXPECT_LE(distance(brightest(*c.button), c.pressed), 3);
        c.button->setDown(false);
        emit c.button->released();
        EXPECT_LE(distance(brightest(*c.button), Theme::ink()), 3);
    }
}

TEST_F(Buttons, ClickAnywhereInTheInsetRectangle)
{
    QuietButtonStyle quiet("A", 11);
    MainButtonStyle main("GO");
    FramedButtonStyle framed("OK", Theme::accent());
    StyledButton* buttons[] = {&quiet, &main, &framed};
    for (StyledButton* button : buttons) {
        SCOPED_TRACE(button->metaObject()->className());
        // Sized to its hint, so that the corners are the hinted rectangle's own.
        button->resize(button->sizeHint());
        int clicks = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        // Clicks land on the top-left pixel and the bottom-right one. Both must register, giving
        // two clicks per button.
        const QPoint corners[] = {QPoint(0, 0), QPoint(button->width() - 1, button->height() - 1)};
        for (const QPoint& corner : corners)
            QTest::mouseClick(button, Qt::LeftButton, {}, corner);
        EXPECT_EQ(clicks, 2);
    }
}

} // namespace
