#include "text/description.h"
#include "print.h"

#include <gtest/gtest.h>

namespace {

using Part = DescriptionPart;
using Item = DescriptionPart::Item;

const QString sevenParts = QStringLiteral(
    "Write `f`,\n"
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
    "See [the page](https://example.com/doubling).");

TEST(Description, ReadsTheSevenPartPrompt)
{
    const QList<Part> expected = {
        Part::paragraph(QStringLiteral("Write `f`, which doubles.")),
        Part::label(QStringLiteral("Example 1")),
        Part::code(QStringLiteral("f(1)    // 2")),
        Part::paragraph(QStringLiteral("One and one.")),
        Part::label(QStringLiteral("Limits")),
        Part::list({Item{std::nullopt, QStringLiteral("`n` is not below zero.")},
                    Item{std::nullopt, QStringLiteral("It is under 100, and whole.")}}),
        Part::paragraph(QStringLiteral("See [the page](https://example.com/doubling).")),
    };
    EXPECT_EQ(Part::read(sevenParts), expected);
    QString windows = sevenParts;
    windows.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(Part::read(windows), expected);
}

struct ReadCase
{
    const char* name;
    QString text;
    QList<Part> expected;
};

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheParts)
{
    EXPECT_EQ(Part::read(GetParam().text), GetParam().expected) << GetParam().name;
}

QString q(const char* text) { return QString::fromUtf8(text); }
Item bullet(const char* text) { return Item{std::nullopt, q(text)}; }
Item numbered(const char* number, const char* text) { return Item{q(number), q(text)}; }

INSTANTIATE_TEST_SUITE_P(
    Description, Reading,
    testing::Values(
        ReadCase{"empty text", q(""), {}},
        ReadCase{"only blank lines", q("\n  \n\t\n"), {}},
        ReadCase{"numbered items with either mark", q("1) one\n2. two\n123. many\n1234. too many"),
                 {Part::list({numbered("1.", "one"), numbered("2.", "two"), numbered("123.", "many")}),
                  Part::paragraph(q("1234. too many"))}},
        ReadCase{"every bullet mark", q("- a\n* b\n+ c\n• d"),
                 {Part::list({bullet("a"), bullet("b"), bullet("c"), bullet("d")})}},
        ReadCase{"closed heading", q("## Title ##"), {Part::label(q("Title"))}},
        ReadCase{"heading needs white space", q("#Title"), {Part::paragraph(q("#Title"))}},
        ReadCase{"seven hashes are no heading", q("####### x"), {Part::paragraph(q("####### x"))}},
        ReadCase{"heading ends a paragraph", q("a\n# H\nb"),
                 {Part::paragraph(q("a")), Part::label(q("H")), Part::paragraph(q("b"))}},
        ReadCase{"two bold phrases stay a paragraph", q("**a** and **b**"), {Part::paragraph(q("**a** and **b**"))}},
        ReadCase{"bold with inner space stays a paragraph", q("** a**"), {Part::paragraph(q("** a**"))}},
        ReadCase{"underscores make a label", q("__Note__"), {Part::label(q("Note"))}},
        ReadCase{"bold over two lines makes a label", q("**Example\n2**"), {Part::label(q("Example 2"))}},
        ReadCase{"unclosed fence runs to the end", q("a\n```\nlet x = 1\n\n  y\n"),
                 {Part::paragraph(q("a")), Part::code(q("let x = 1\n\n  y\n"))}},
        ReadCase{"fence keeps its lines untouched", q("  ```swift\n\tif x {\n    }\n```"),
                 {Part::code(q("\tif x {\n    }"))}},
        ReadCase{"empty fence", q("```\n```"), {Part::code(q(""))}},
        ReadCase{"lists split by blank lines are one", q("- a\n\n- b"), {Part::list({bullet("a"), bullet("b")})}},
        ReadCase{"lists split by a paragraph are two", q("- a\n\nb\n\n- c"),
                 {Part::list({bullet("a")}), Part::paragraph(q("b")), Part::list({bullet("c")})}},
        ReadCase{"unindented line after an item ends the list", q("- a\nb"),
                 {Part::list({bullet("a")}), Part::paragraph(q("b"))}},
        ReadCase{"tab continues an item", q("1. a\n\tb"), {Part::list({numbered("1.", "a b")})}},
        ReadCase{"item ends a paragraph", q("a\n- b"), {Part::paragraph(q("a")), Part::list({bullet("b")})}},
        ReadCase{"paragraph lines are trimmed", q("  a  \n\tb"), {Part::paragraph(q("a b"))}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return "case" + std::to_string(info.index); });

TEST(Description, LineRules)
{
    EXPECT_EQ(Part::heading(q("### A title  #")), q("A title"));
    EXPECT_EQ(Part::heading(q("#Title")), std::nullopt);
    EXPECT_EQ(Part::item(q("2) two")), numbered("2.", "two"));
    EXPECT_EQ(Part::item(q("- ")), std::nullopt);
    EXPECT_EQ(Part::item(q("-x")), std::nullopt);
    EXPECT_EQ(Part::onlyBold(q("**Limits**")), q("Limits"));
    EXPECT_EQ(Part::onlyBold(q("****")), std::nullopt);
    EXPECT_EQ(Part::onlyBold(q("**a**b**")), std::nullopt);
    EXPECT_EQ(Part::onlyBold(q("__a __")), std::nullopt);
}

struct CommentsCase
{
    QString code;
    QString expected;
};

class CommentsBelow : public testing::TestWithParam<CommentsCase> {};

TEST_P(CommentsBelow, MovesResultCommentsUnderTheirCall)
{
    EXPECT_EQ(commentsBelow(GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Description, CommentsBelow,
    testing::Values(
        CommentsCase{q("var numbers = [4, 2]\naddZero(&numbers)\nnumbers    // [4, 2, 0]"),
                     q("var numbers = [4, 2]\naddZero(&numbers)\nnumbers\n// [4, 2, 0]")},
        CommentsCase{q("    // a comment alone stays where it is"), q("    // a comment alone stays where it is")},
        CommentsCase{q("  f(1)    //   2  "), q("  f(1)\n  //   2")},
        CommentsCase{q("f(1)   // three spaces are not enough"), q("f(1)   // three spaces are not enough")},
        CommentsCase{q("a    // 1    // 2\n"), q("a\n// 1    // 2\n")},
        CommentsCase{q(""), q("")}));

} // namespace
