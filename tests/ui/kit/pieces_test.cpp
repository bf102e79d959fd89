/*
 * Tests the small kit widgets one at a time. Each is painted with paint::shot and chosen pixels
 * are compared with theme colours: the progress bar and its eased motion, the star, the check
 * mark, the dashed placeholder, code blocks and their measuring, text runs as HTML spans, console
 * lines, and captions with an optional note. Fonts are registered once for the suite, so text
 * metrics are the app's own.
 */
#include "text/highlighter.h"
#include "ui/kit/bar.h"
#include "ui/kit/caption.h"
#include "ui/kit/check-mark.h"
#include "ui/kit/code-block.h"
#include "ui/kit/console.h"
#include "ui/kit/hollow.h"
#include "ui/kit/star.h"
#include "ui/kit/text-run.h"
#include "ui/kit/theme.h"
#include "ui/paint.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Pieces : public testing::Test
{
protected:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }
};

// Counts the pixels in one row that exactly match the fill. Antialiased edge pixels don't count,
// so 0.25 of 200 columns must give exactly 50.
int accentColumns(const QImage& image, int row, const QColor& fill)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, row) == fill;
    return count;
}

TEST_F(Pieces, BarFillsItsFractionOfTheWidth)
{
    const struct
    {
        double fraction;
        bool dim;
        int filled; // of 200 columns
    } cases[] = {{-0.5, false, 0}, {0, false, 0}, {0.25, false, 50}, {0.5, true, 100}, {1, false, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        Bar bar(c.fraction, 6, c.dim, false);
        bar.resize(200, 6);
        EXPECT_EQ(bar.height(), 6);
        const QImage image = paint::shot(bar);
        const QColor& fill = c.dim ? Theme::ink4() : Theme::accent();
        EXPECT_EQ(accentColumns(image, 5, fill), c.filled);
        EXPECT_EQ(accentColumns(image, 0, fill), c.filled) << "fill sits at the top";
        // Only a bar that isn't full shows its track at the last column, 199.
        if (c.filled < 200) {
            // The track: a one-point rule across the top, nothing below it.
            EXPECT_LE(paint::distance(image.pixelColor(199, 0), paint::over(Theme::rule(), Theme::editor())), 1);
            EXPECT_EQ(image.pixelColor(199, 1), Theme::editor());
        }
    }
}

TEST_F(Pieces, BarWithoutEasingChangesAtOnceAndEasedBarGlides)
{
    Bar plain(0.1, 4, false, false);
    Bar eased(0.1, 4, false, true);
    plain.resize(100, 4);
    eased.resize(100, 4);
    plain.setFraction(0.9);
    eased.setFraction(0.9);
    // The plain bar's fill width is the fraction times the width at once (0.9 × 100 = 90). The
    // eased one is still short of it and must reach it within three seconds.
    EXPECT_DOUBLE_EQ(plain.fillWidth(), 90);
    EXPECT_EQ(accentColumns(paint::shot(plain), 2, Theme::accent()), 90);
    EXPECT_LT(eased.fillWidth(), 90);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(eased.fillWidth() - 90) < 1e-9; }, 3000));
    // Once settled, the eased bar paints the same 90 columns as the plain one.
    EXPECT_EQ(accentColumns(paint::shot(eased), 2, Theme::accent()), 90);
}

TEST_F(Pieces, StarFilledOrOutlinedAndKeptSquare)
{
    const struct
    {
        bool filled;
        bool centreFilled;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled);
        Star star(c.filled, Theme::accent());
        star.resize(60, 24); // scaled by the height: a 24-point star in the middle
        const QImage image = paint::shot(star);
        // (30, 12) is the middle of the 60 × 24 widget, and it is accent only for the filled star.
        EXPECT_EQ(image.pixelColor(30, 12) == Theme::accent(), c.centreFilled);
        EXPECT_NE(paint::strongest(image, QRect(28, 0, 4, 3), Theme::editor()), Theme::editor()) << "top point";
        // The 24-point square, centred, spans x 18–41. Columns 0–16 and 43–59 lie outside it, with
        // one column of slack on each side.
        EXPECT_FALSE(paint::holds(image, QRect(0, 0, 17, 24), Theme::accent(), 150)) << "left of the square";
        EXPECT_FALSE(paint::holds(image, QRect(43, 0, 17, 24), Theme::accent(), 150)) << "right of the square";
    }
    // (6, 6) falls inside the outline in its own coordinates, while (1, 1) near the corner falls
    // outside.
    EXPECT_TRUE(Star::outline().contains(QPointF(6, 6)));
    EXPECT_FALSE(Star::outline().contains(QPointF(1, 1)));
}

TEST_F(Pieces, CheckMarkBorderAndCentrePerState)
{
    const struct
    {
        CheckMark::State state;
        const QColor& border;
        bool centreInk;
    } cases[] = {
        {CheckMark::State::on, Theme::ink2(), true},
        {CheckMark::State::some, Theme::ink2(), true},
        {CheckMark::State::off, Theme::ink3(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        CheckMark mark(c.state);
        // At its fixed 13 × 13 size, columns 0 and 12 of row 6 are the left and right border, and
        // 4–8 the centre.
        EXPECT_EQ(mark.size(), QSize(13, 13));
        const QImage image = paint::shot(mark);
        EXPECT_LE(paint::distance(image.pixelColor(0, 6), c.border), 2);
        EXPECT_LE(paint::distance(image.pixelColor(12, 6), c.border), 2);
        const QColor centre = paint::strongest(image, QRect(4, 4, 5, 5), Theme::editor());
        if (c.centreInk) {
            // The tolerance is wider than the border's to allow for the tick's antialiased
            // strokes.
            EXPECT_LE(paint::distance(centre, Theme::ink()), 40);
        } else {
            EXPECT_EQ(centre, Theme::editor());
        }
    }
    // Partly ticked is a flat bar 7 points wide across the middle.
    const QImage some = paint::shot(*new CheckMark(CheckMark::State::some));
    // Columns 3 and 9 are the bar's two ends (3 + 7 − 1 = 9), and column 2 is just outside it.
    EXPECT_EQ(some.pixelColor(3, 6), Theme::ink());
    EXPECT_EQ(some.pixelColor(9, 6), Theme::ink());
    EXPECT_NE(some.pixelColor(2, 6), Theme::ink());
}

TEST_F(Pieces, HollowIsAtLeast74HighAndGrowsWithWrappedText)
{
    Hollow hollow("Submit, and the checks run on your code.");
    // At 600 the text fits on one line and the 74-point minimum holds. At 90 it wraps and the
    // height grows past it.
    EXPECT_EQ(hollow.heightForWidth(600), 74);
    EXPECT_GT(hollow.heightForWidth(90), 74);
    hollow.resize(300, 74);
    const QImage image = paint::shot(hollow);
    // A dashed edge: some border pixels are ruleStrong, some are gaps.
    const QColor dash = paint::over(Theme::ruleStrong(), Theme::editor());
    int dashes = 0;
    for (int x = 0; x < 300; ++x)
        dashes += paint::distance(image.pixelColor(x, 0), dash) <= 1;
    // Between 150 and 200 of the 300 top-row pixels must be dash colour, so neither a solid line
    // nor an empty edge passes.
    EXPECT_GT(dashes, 150);
    EXPECT_LT(dashes, 200);
    EXPECT_LE(paint::distance(paint::strongest(image, QRect(20, 20, 260, 34), Theme::editor()), Theme::ink3()), 30);
}

TEST_F(Pieces, HollowMeasuresAgainAfterItsTextOrFontChanges)
{
    Hollow hollow("Compiling and running…");
    // Every height is asked for at the same width 200, so only the text and then the font differ.
    // A height kept from an earlier ask would fail the comparisons.
    const int oneLine = hollow.heightForWidth(200);
    hollow.setText(QString("Submit, and the checks run on your code. ").repeated(4));
    const int longer = hollow.heightForWidth(200);
    EXPECT_GT(longer, oneLine);
    QFont larger = hollow.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    hollow.setFont(larger);
    EXPECT_GT(hollow.heightForWidth(200), longer);
}

TEST_F(Pieces, CodeBlockTrimsLineBreaksButKeepsSpaces)
{
    const struct
    {
        QString code;
        QString shown;
    } cases[] = {
        {"\n\nlet x = 1\n\n", "let x = 1"},
        {"\r\n  indented\r\n", "  indented"},
        {"  a\n\n  b  ", "  a\n\n  b  "},
        {"\n\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Leading and trailing line breaks, \r\n included, are dropped. Spaces, inner blank lines
        // and trailing spaces stay. A text of only breaks becomes empty.
        EXPECT_EQ(CodeBlock::trimmed(c.code), c.shown);
        CodeBlock block(c.code, 13, true);
        EXPECT_EQ(block.code(), c.shown);
    }
}

TEST_F(Pieces, CodeBlockColoursReadOnlySelectableCodeOnTheWell)
{
    CodeBlock block("let total = 0", 13, false);
    EXPECT_TRUE(block.text()->isReadOnly());
    EXPECT_TRUE(block.text()->textInteractionFlags() & Qt::TextSelectableByMouse);
    block.resize(300, block.heightForWidth(300));
    const QImage image = paint::shot(block);
    // (5, 5) lies inside the border on the well. Column 0 is the soft rule blended over the well.
    EXPECT_EQ(image.pixelColor(5, 5), Theme::well());
    EXPECT_LE(paint::distance(image.pixelColor(0, 5), paint::over(Theme::ruleSoft(), Theme::well())), 1);
    const QColor keyword = Highlighter::color(Highlighter::Kind::keyword);
    // The keyword colour must appear in the text area, 14 points in and 12 down, and not in the 14
    // columns before it.
    EXPECT_TRUE(paint::holds(image, QRect(14, 12, 40, image.height() - 24), keyword, 40));
    EXPECT_FALSE(paint::holds(image, QRect(0, 0, 14, image.height()), keyword, 60)) << "14-point inset";
}

TEST_F(Pieces, CodeBlockWrapsOrScrollsSideways)
{
    const QString line = "let numbers = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]";
    CodeBlock wraps(line, 13, false);
    CodeBlock scrolls(line, 13, true);
    EXPECT_GT(wraps.heightForWidth(200), wraps.heightForWidth(2000)) << "wrapped onto more lines";
    EXPECT_EQ(scrolls.heightForWidth(2000), wraps.heightForWidth(2000));
    // One line either way when wide; a sideways scroller only when narrow and scrolling.
    scrolls.resize(200, scrolls.heightForWidth(200));
    scrolls.show();
    QApplication::processEvents();
    // A scroll range above zero shows that the line overflows 200 points. Even with its scroll
    // bar, the scrolling block stays shorter than the wrapping one.
    EXPECT_GT(scrolls.text()->horizontalScrollBar()->maximum(), 0);
    EXPECT_LT(scrolls.heightForWidth(200), wraps.heightForWidth(200));
}

// The size of a block is known without making one, and a shown block that wraps its lines
// still measures its unwrapped size.
TEST_F(Pieces, CodeBlockIsMeasuredWithoutOne)
{
    const QString cases[] = {
        "let total = 0",
        "func f() {\n\n    return\n}",
        "let numbers = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]",
        "\n\nx\n",
    };
    for (const QString& code : cases) {
        SCOPED_TRACE(code.toStdString());
        // natural gives the unwrapped size from the code and point size alone. It must equal the
        // size hint of a scrolling block, and of a wrapping block shown at 120 wide.
        const QSize natural = CodeBlock::natural(code, 12);
        CodeBlock scrolls(code, 12, true);
        EXPECT_EQ(natural, scrolls.sizeHint());
        CodeBlock wraps(code, 12, false);
        wraps.resize(120, wraps.heightForWidth(120));
        wraps.show();
        QApplication::processEvents();
        EXPECT_EQ(wraps.sizeHint(), natural);
        EXPECT_EQ(wraps.heightForWidth(natural.width()), natural.height());
        // One point narrower than natural, the scrolling block needs its horizontal scroll bar,
        // and its height grows by exactly the bar's hinted height.
        EXPECT_EQ(scrolls.heightForWidth(natural.width() - 1), natural.height() + scrolls.text()->horizontalScrollBar()->sizeHint().height());
    }
}

TEST_F(Pieces, TextRunsBecomeSpansWithTheirColourAndWeight)
{
    const QList<TextRun> runs{{"a < b", QColor("#102030")}, {"&", QColor("#ffffff"), QFont::Bold}, {"", QColor("#000000"), QFont::Medium}};
    // Text is HTML-escaped and the colour is written as #rrggbb. The first run, given no weight,
    // gets no font-weight; Bold gives 700 and Medium 500. An empty run still yields an empty span.
    EXPECT_EQ(spansHtml(runs), "<span style=\"color:#102030;\">a &lt; b</span>"
                               "<span style=\"color:#ffffff; font-weight:700;\">&amp;</span>"
                               "<span style=\"color:#000000; font-weight:500;\"></span>");
    EXPECT_EQ(spansHtml({}), "");
}

TEST_F(Pieces, ConsoleLineColoursItsMark)
{
    const struct
    {
        QString text;
        QList<TextRun> runs;
    } cases[] = {
        {"✓ sum of [1, 2]", {{"✓", Theme::accent()}, {" sum of [1, 2]", Theme::ink2()}}},
        {"✗ expected 3, got 4", {{"✗", Theme::ink(), QFont::Bold}, {" expected 3, got 4", Theme::ink()}}},
        {"✓", {{"✓", Theme::accent()}, {"", Theme::ink2()}}},
        {"error: cannot find 'x' in scope", {{"error: cannot find 'x' in scope", Theme::ink()}}},
        {" ✓ indented", {{" ✓ indented", Theme::ink()}}},
        {"", {{"", Theme::ink()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A leading ✓ becomes an accent run, then the rest in ink2, even when the rest is empty. A
        // leading ✗ becomes a bold ink run, then the rest in ink. Anything else, including a mark
        // after a space, is one ink run.
        EXPECT_EQ(Console::line(c.text), c.runs);
    }
}

TEST_F(Pieces, ConsoleShowsEveryLineInOrderEvenRepeatsAndBlanks)
{
    const QStringList lines{"✓ one", "✓ one", "", "✗ <two> & more"};
    Console console(lines);
    // Repeated and blank lines each get their own row, so four lines give four labels in order.
    ASSERT_EQ(console.rows().size(), 4);
    for (int i = 0; i < lines.size(); ++i) {
        QLabel* row = console.rows().at(i);
        EXPECT_EQ(row->textFormat(), Qt::RichText);
        EXPECT_TRUE(row->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_TRUE(row->wordWrap());
    }
    // The markup keeps the text itself: escaped, with nothing added or lost.
    EXPECT_TRUE(console.rows().at(3)->text().contains("&lt;two&gt; &amp; more"));

    console.resize(400, console.sizeHint().height());
    const QImage image = paint::shot(console);
    EXPECT_EQ(image.pixelColor(5, 5), Theme::well());
    EXPECT_LE(paint::distance(image.pixelColor(0, 5), paint::over(Theme::ruleSoft(), Theme::well())), 1);
    EXPECT_TRUE(paint::holds(image, image.rect().adjusted(1, 1, -1, -1), Theme::accent(), 30));

    console.setLines({"only"});
    EXPECT_EQ(console.rows().size(), 1);
    EXPECT_EQ(console.lines(), QStringList{"only"});
}

TEST_F(Pieces, CaptionShowsANoteOnlyWhenThereIsOne)
{
    const struct
    {
        std::optional<QString> note;
        bool shown;
    } cases[] = {{std::nullopt, false}, {QString(), false}, {QString("All checks passed"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.value_or("(none)").toStdString());
        Caption caption("Output", c.note);
        EXPECT_EQ(caption.note().has_value(), c.shown);
        caption.resize(400, caption.heightForWidth(400));
        const QImage image = paint::shot(caption);
        // The label sits at the leading edge, the note (if any) at the trailing edge.
        EXPECT_TRUE(paint::holds(image, QRect(0, 0, 60, image.height()), Theme::ink3(), 30));
        // The trailing 100 of the 400 columns hold ink3 only when a note is shown.
        EXPECT_EQ(paint::holds(image, QRect(300, 0, 100, image.height()), Theme::ink3(), 30), c.shown);
    }
}

TEST_F(Pieces, CaptionNoteWrapsWhenNarrow)
{
    Caption caption("Output", QString("The program ran longer than twelve seconds and was stopped"));
    EXPECT_GT(caption.heightForWidth(180), caption.heightForWidth(800));
}

// Heights kept from an earlier note are never given for a new one: after each change a caption
// is as tall as a new caption of the same note, at every width asked before.
TEST_F(Pieces, CaptionIsAsTallAsAFreshOneAfterItsNoteChanges)
{
    const QString wraps = "The program ran longer than twelve seconds and was stopped";
    Caption caption("Output", std::nullopt);
    const std::optional<QString> notes[] = {wraps, std::nullopt, "Two lines, once narrow enough", wraps};
    for (const std::optional<QString>& note : notes) {
        SCOPED_TRACE(note.value_or("(none)").toStdString());
        for (const int width : {180, 800})
            caption.heightForWidth(width);
        caption.setNote(note);
        const Caption fresh("Output", note);
        for (const int width : {180, 260, 800})
            EXPECT_EQ(caption.heightForWidth(width), fresh.heightForWidth(width)) << width;
    }
}

} // namespace
