/*
 * Checks that prose() turns one line of inline markdown into HTML whose styling a QTextDocument
 * reads back as intended: links keep their address, the body takes the given size, weight and
 * slant, strong and emphasised words take their own weight or slant, code spans take the code font
 * on a faint ground, and everything else stays as written. runs() loads that HTML into a document
 * owned by the test and flattens it into runs of one format each. runWith() then picks out the run
 * of a given text, so each expectation reads one styled word.
 */
#include "text/description.h"
#include "text/highlighter.h"
#include "text/points.h"
#include "print.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Converts literals as UTF-8, so the arrow and other non-ASCII text in the cases survive.
QString q(const char* text) { return QString::fromUtf8(text); }

// One run of the styled text as a document reads it back.
struct StyledRun
{
    QString text;
    QTextCharFormat format;
};

// The caller owns the document so it can still read toPlainText() afterwards; setHtml replaces
// anything loaded before. Blocks and their fragments are walked in order, and a fragment spans as
// far as one format holds, so a styled word is a run of its own only when its format differs from
// its neighbours.
QList<StyledRun> runs(const QString& html, QTextDocument& document)
{
    document.setHtml(html);
    QList<StyledRun> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            result.append(StyledRun{it.fragment().text(), it.fragment().charFormat()});
    return result;
}

// Returns the first run whose text matches exactly. When there is none it records a non-fatal
// failure and returns an empty run, so the later checks fail on its default format instead of
// crashing.
StyledRun runWith(const QList<StyledRun>& runs, const QString& text)
{
    for (const StyledRun& run : runs)
        if (run.text == text)
            return run;
    ADD_FAILURE() << "no run reads " << qPrintable(text);
    return {};
}

TEST(Prose, LinkCarriesItsAddress)
{
    QTextDocument document;
    // The address carries a query with an ampersand, which has to come back unescaped in the
    // anchor's href.
    const QList<StyledRun> styled = runs(prose(q("See [the page](https://example.com/doubling?a=1&b=2)."), 15), document);
    const StyledRun anchor = runWith(styled, q("the page"));
    EXPECT_TRUE(anchor.format.isAnchor());
    EXPECT_EQ(anchor.format.anchorHref(), q("https://example.com/doubling?a=1&b=2"));
    EXPECT_TRUE(anchor.format.fontUnderline());
    EXPECT_FALSE(runWith(styled, q("See ")).format.isAnchor());
    // The brackets and the address leave the plain text; only the link's words remain.
    EXPECT_EQ(document.toPlainText(), q("See the page."));
}

TEST(Prose, SetsTheBodyInSpectralAtTheSize)
{
    QTextDocument document;
    const StyledRun body = runs(prose(q("One and one."), 15), document).front();
    EXPECT_EQ(body.format.fontFamilies().toStringList().value(0), q("Spectral"));
    // The size is compared with qtPoints(15) rather than 15, within a hundredth of a point.
    EXPECT_NEAR(body.format.fontPointSize(), qtPoints(15), 0.01);
    EXPECT_EQ(body.format.fontWeight(), QFont::Normal);
    EXPECT_FALSE(body.format.fontItalic());
}

TEST(Prose, ALightItalicBodyKeepsItsSlantUnderStrongEmphasis)
{
    QTextDocument document;
    // Asks for a body at weight 300, italic. Strong emphasis must raise the weight to DemiBold
    // without dropping the body's slant.
    const QList<StyledRun> styled = runs(prose(q("Why **this** comes here."), 14, 300, true), document);
    const StyledRun body = runWith(styled, q("Why "));
    EXPECT_EQ(body.format.fontWeight(), QFont::Light);
    EXPECT_TRUE(body.format.fontItalic());
    const StyledRun strong = runWith(styled, q("this"));
    EXPECT_EQ(strong.format.fontWeight(), QFont::DemiBold);
    EXPECT_TRUE(strong.format.fontItalic());
}

TEST(Prose, CodeSpansInTheMonospacedFontOnAFaintGround)
{
    QTextDocument document;
    const StyledRun code = runWith(runs(prose(q("Keep `n` small."), 15), document), q("n"));
    EXPECT_EQ(code.format.fontFamilies().toStringList().value(0), Highlighter::codeFont(15).family());
    // A code span is set at 0.84 of the body's converted size.
    EXPECT_NEAR(code.format.fontPointSize(), qtPoints(15) * 0.84, 0.01);
    EXPECT_EQ(code.format.fontWeight(), Highlighter::codeFont(15).weight()) << "the code's medium, as drawn";
    const QColor ground = code.format.background().color();
    // The colour and the alpha are checked apart, because rgb() ignores alpha. An alpha of 0.08 is
    // stored in eight bits as 20/255, about 0.078, which is why the alpha check allows 0.005.
    EXPECT_EQ(ground.rgb(), QColor(235, 232, 225).rgb());
    EXPECT_NEAR(ground.alphaF(), 0.08, 0.005);
}

// One case: the source text, the run to find in it, and the weight, slant and code font expected
// on that run.
struct StyleCase
{
    const char* text;
    const char* run;
    QFont::Weight weight;
    bool italic;
    bool code;
};

class ProseStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(ProseStyles, StyleEachRunByItsStrongestForm)
{
    const StyleCase& c = GetParam();
    QTextDocument document;
    const StyledRun run = runWith(runs(prose(q(c.text), 15), document), q(c.run));
    // Code is the code font's medium, named as the family draws it.
    const int weight = c.code ? int(Highlighter::codeFont(15, c.weight).weight()) : int(c.weight);
    EXPECT_EQ(run.format.fontWeight(), weight) << c.text;
    EXPECT_EQ(run.format.fontItalic(), c.italic) << c.text;
    // Whether the run is code is judged by its first family being the code font's.
    EXPECT_EQ(run.format.fontFamilies().toStringList().value(0) == Highlighter::codeFont(15).family(), c.code) << c.text;
}

// In these cases a code span inside bold or italics takes neither the bold weight nor the slant;
// it keeps the code font at Medium. Triple asterisks give DemiBold without italics.
INSTANTIATE_TEST_SUITE_P(
    Prose, ProseStyles,
    testing::Values(StyleCase{"a **strong** word", "strong", QFont::DemiBold, false, false},
                    StyleCase{"an *emphasised* word", "emphasised", QFont::Normal, true, false},
                    StyleCase{"_at the edge_ of a line", "at the edge", QFont::Normal, true, false},
                    StyleCase{"***both***", "both", QFont::DemiBold, false, false},
                    StyleCase{"**`x` in bold**", "x", QFont::Medium, false, true},
                    StyleCase{"*`y` in italics*", "y", QFont::Medium, false, true}));

// Source text paired with the plain text the document must show for it.
struct PlainCase
{
    const char* text;
    const char* shown;
};

class ProseKeepsText : public testing::TestWithParam<PlainCase> {};

// Block forms are never read and white space stays as written.
TEST_P(ProseKeepsText, AsWritten)
{
    QTextDocument document;
    // The HTML goes into the document directly; only the plain text is compared.
    document.setHtml(prose(q(GetParam().text), 15));
    EXPECT_EQ(document.toPlainText(), q(GetParam().shown));
}

// An entity the source writes, "&amp;", is read as an ampersand, while tags and a bare ampersand
// are shown literally. Empty input gives an empty document.
INSTANTIATE_TEST_SUITE_P(Prose, ProseKeepsText,
                         testing::Values(PlainCase{"# Not a heading", "# Not a heading"},
                                         PlainCase{"- not a list", "- not a list"},
                                         PlainCase{"1. not a list", "1. not a list"},
                                         PlainCase{"> not a quote", "> not a quote"},
                                         PlainCase{"    not code", "    not code"},
                                         PlainCase{"two  spaces ", "two  spaces "},
                                         PlainCase{"a\n\nb", "a\n\nb"},
                                         PlainCase{"a\n===", "a\n==="},
                                         PlainCase{"<b>tags</b> & more", "<b>tags</b> & more"},
                                         PlainCase{"a &amp; b", "a & b"},
                                         PlainCase{"[ref]: https://example.com", "[ref]: https://example.com"},
                                         PlainCase{"", ""}));

} // namespace
