/*
 * Builds Description views from short Markdown-like prompts and checks the widgets they lay out,
 * their spacing and widths, how ExampleCode picks a form by width, and how track links become
 * trackRequested signals. Parts are found as direct children named "part", in layout order. Fonts
 * are registered once per suite so that measured heights and widths use them.
 */
#include "text/description.h"
#include "ui/kit/code-block.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"
#include "ui/paint.h"
#include "ui/work/description.h"
#include "ui/work/example-code.h"
#include "ui/work/track-link.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The parts of a description, in order.
QList<QWidget*> partsOf(const Description& view)
{
    // Only direct children count, so the marker and text labels inside a list part are reached
    // through that part.
    return view.findChildren<QWidget*>(QStringLiteral("part"), Qt::FindDirectChildrenOnly);
}

// Seven parts: the first paragraph with its line break joined by a space, the "Example 1" heading,
// the code, its note, the "Limits" heading, a two-item list whose second item continues on an
// indented line, and the linked paragraph.
const QString prompt = "Add one to a number,\n"
                       "which doubles.\n"
                       "\n"
                       "**Example 1**\n"
                       "\n"
                       "```swift\n"
                       "f(1)    // 2\n"
                       "```\n"
                       "\n"
                       "One and one.\n"
                       "\n"
                       "**Limits**\n"
                       "\n"
                       "- `n` is not below zero.\n"
                       "- It is under 100,\n"
                       "  and whole.\n"
                       "\n"
                       "See [the notes](https://example.com/notes).\n";

struct DescriptionView : testing::Test
{
    static void SetUpTestSuite() { paint::registerFontsOnce(); }
};

TEST_F(DescriptionView, LaysOutTheSevenPartsWithTheirSpacing)
{
    // Size 17 and measure 420; the view is resized to the height it asks for at 500 wide and its
    // layout activated, so part positions are final before y() is read.
    Description view(prompt, 17, 420);
    view.resize(500, view.heightForWidth(500));
    view.layout()->activate();
    const QList<QWidget*> parts = partsOf(view);
    ASSERT_EQ(parts.size(), 7);

    auto label = [](QWidget* w) { return qobject_cast<QLabel*>(w); };
    ASSERT_TRUE(label(parts[0]));
    EXPECT_TRUE(label(parts[0])->text().contains("Add one to a number, which doubles."));
    ASSERT_TRUE(qobject_cast<SmallCaps*>(parts[1]));
    EXPECT_EQ(qobject_cast<SmallCaps*>(parts[1])->text(), "Example 1");
    ASSERT_TRUE(qobject_cast<ExampleCode*>(parts[2]));
    ASSERT_TRUE(label(parts[3]));
    EXPECT_EQ(qobject_cast<SmallCaps*>(parts[4])->text(), "Limits");
    // The list: two rows of a "•" marker and the item's text.
    const QList<QLabel*> listLabels = parts[5]->findChildren<QLabel*>();
    ASSERT_EQ(listLabels.size(), 4);
    EXPECT_EQ(listLabels[0]->text(), "•");
    // The bullet's box is 17 wide at size 17; compare the 24 for numbered markers at size 16
    // below.
    EXPECT_EQ(listLabels[0]->width(), 17);
    EXPECT_TRUE(listLabels[3]->text().contains("It is under 100, and whole."));
    // The link keeps its address and takes the text's own colour.
    ASSERT_TRUE(label(parts[6]));
    EXPECT_TRUE(label(parts[6])->text().contains("https://example.com/notes"));
    EXPECT_EQ(label(parts[6])->palette().color(QPalette::Link), Theme::ink());

    // Spacing: none first; a label 1.3 × size; after a label 9; after code 10; else 0.7 × size.
    EXPECT_EQ(Description::spacing(prompt, 17), (QList<int>{0, 22, 9, 10, 22, 9, 12}));
    // Paragraphs and lists keep to the measure.
    EXPECT_EQ(parts[0]->maximumWidth(), 420);
    EXPECT_EQ(parts[5]->maximumWidth(), 420);
    // The real gap between the first paragraph and the heading is at least its spacing of 22.
    EXPECT_GE(parts[1]->y() - (parts[0]->y() + parts[0]->height()), 22);
}

TEST_F(DescriptionView, ParagraphLinesStandTwoPointsApart)
{
    const QString words = "Many words that run on over more than one line of a narrow paragraph, and on.";
    Description view(words, 17, std::nullopt);
    auto* paragraph = qobject_cast<QLabel*>(partsOf(view).at(0));
    ASSERT_TRUE(paragraph);
    // A reference label with the same prose but no extra line spacing.
    QLabel plain("<p style=\"margin:0\">" + prose(words, 17) + "</p>");
    plain.setWordWrap(true);
    // At 200 points wide the words take at least three lines: two gaps of 2 points more.
    const int width = 200;
    // Guards the premise: without three lines at width 200 the difference below would prove
    // nothing.
    EXPECT_GE(plain.heightForWidth(width), 3 * QFontMetrics(Theme::font("Spectral-Regular", 17)).lineSpacing());
    EXPECT_GE(paragraph->heightForWidth(width) - plain.heightForWidth(width), 2 * 2);
}

TEST_F(DescriptionView, NumberedMarkersSitInWiderBoxes)
{
    // "1." and "2)" both show as "N.", and two rows of marker and text give four labels.
    Description view("1. one\n2) two\n", 16, std::nullopt);
    const QList<QLabel*> labels = partsOf(view).at(0)->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[0]->text(), "1.");
    EXPECT_EQ(labels[2]->text(), "2.");
    EXPECT_EQ(labels[0]->width(), 24);
}

TEST_F(DescriptionView, CodeTakesTheFirstFormThatFits)
{
    // The long trailing comment makes the code wide; commentsBelow moves comments under their
    // lines and narrows it, as the ASSERT_LT confirms.
    const QString code = "let numbers = [4, 2]\nnumbers.append(0)    // [4, 2, 0, and a long result comment]";
    ExampleCode example(code);
    example.show();
    const int asIs = CodeBlock(code, 12, true).sizeHint().width();
    const int below = CodeBlock(commentsBelow(code), 12, true).sizeHint().width();
    ASSERT_LT(below, asIs);
    const struct
    {
        int width;
        ExampleCode::Form form;
    } cases[] = {{asIs + 10, ExampleCode::Form::asIs}, {asIs, ExampleCode::Form::asIs},
                 {below, ExampleCode::Form::commentsBelow}, {below - 1, ExampleCode::Form::scrolling}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(example.formFor(c.width), c.form);
        example.resize(c.width, example.heightForWidth(c.width));
        EXPECT_EQ(example.form(), c.form);
        const CodeBlock* block = example.findChild<CodeBlock*>();
        ASSERT_TRUE(block);
        EXPECT_EQ(block->code(), c.form == ExampleCode::Form::asIs ? code : commentsBelow(code));
        // The reported height must equal the height of the block actually shown in that form.
        EXPECT_EQ(example.heightForWidth(c.width), block->heightForWidth(c.width)) << "measured as it is shown";
    }
}

TEST_F(DescriptionView, TrackLinksAskForTheirTrack)
{
    const struct
    {
        const char* url;
        std::optional<qint64> track;
    } cases[] = {{"tavolin-track://198", 198}, {"tavolin-track://x", {}}, {"https://example.com/198", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(trackNumber(c.url), c.track) << c.url;

    Description view("On [the track](tavolin-track://198).", 17, std::nullopt);
    QSignalSpy asked(&view, &Description::trackRequested);
    auto* paragraph = qobject_cast<QLabel*>(partsOf(view).at(0));
    ASSERT_TRUE(paragraph);
    // Emitting linkActivated directly, as a click would, must yield exactly one trackRequested
    // carrying 198.
    emit paragraph->linkActivated("tavolin-track://198");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toLongLong(), 198);
}

TEST_F(DescriptionView, EmptyTextHasNoParts)
{
    // Empty text yields no part widgets at all.
    EXPECT_TRUE(partsOf(Description("", 17, std::nullopt)).isEmpty());
}

} // namespace
