#include "text/highlighter.h"
#include "text/system-font.h"
#include "print.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextDocumentLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <random>

namespace {

using Kind = Highlighter::Kind;

QString kindName(Kind kind)
{
    static const char* names[] = {"keyword", "type", "string", "number", "comment", "attribute", "macro"};
    return QString::fromLatin1(names[int(kind)]);
}

// The stretches of `code` as "text:kind" pairs joined by " | ", so a case reads as the code does.
QString stretches(const QString& code)
{
    QStringList shown;
    for (const Highlighter::Span& span : Highlighter::scan(code))
        shown.append(code.mid(span.location, span.length) + u':' + kindName(span.kind));
    return shown.join(QStringLiteral(" | "));
}

struct ScanCase
{
    const char* name;
    const char16_t* code;
    const char16_t* expected;
};

class Scanning : public testing::TestWithParam<ScanCase> {};

TEST_P(Scanning, FindsTheStretches)
{
    const ScanCase& c = GetParam();
    EXPECT_EQ(stretches(QString::fromUtf16(c.code)), QString::fromUtf16(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Highlighter, Scanning,
    testing::Values(
        ScanCase{"declaration", u"let x = 1", u"let:keyword | 1:number"},
        ScanCase{"types by their capital", u"let n: Int = Solution()", u"let:keyword | Int:type | Solution:type"},
        ScanCase{"lower-case names are plain", u"int solution", u""},
        ScanCase{"keyword after a dot", u"case .default", u"case:keyword"},
        ScanCase{"Self.init", u"Self.init()", u"Self:keyword | init:keyword"},
        ScanCase{"self after a dot", u"x.self", u"self:keyword"},
        ScanCase{"Self after a dot is a type", u"x.Self", u"Self:type"},
        ScanCase{"interpolation", u"\"a\\(b + 1)c\"", u"\"a\\(:string | 1:number | )c\":string"},
        ScanCase{"parentheses inside an interpolation", u"\"\\(f(1))\"", u"\"\\(:string | 1:number | )\":string"},
        ScanCase{"interpolation nested in a string in an interpolation", u"\"x\\(\"y\\(2)\")\"",
                 u"\"x\\(:string | \"y\\(:string | 2:number | )\":string | )\":string"},
        ScanCase{"escaped quote", u"\"a\\\"b\" + 1", u"\"a\\\"b\":string | 1:number"},
        ScanCase{"raw string ends only at quote and hash", u"#\"a\\\"b\"# + 1", u"#\"a\\\"b\"#:string | 1:number"},
        ScanCase{"raw string: plain backslash is no interpolation", u"#\"\\(n)\"#", u"#\"\\(n)\"#:string"},
        ScanCase{"raw string interpolation", u"#\"\\#(n)\"#", u"#\"\\#(:string | )\"#:string"},
        ScanCase{"multi-line string", u"\"\"\"\nsay \"hi\"\n\"\"\" x", u"\"\"\"\nsay \"hi\"\n\"\"\":string"},
        ScanCase{"unterminated string ends at its line", u"let s = \"abc\nlet t", u"let:keyword | \"abc:string | let:keyword"},
        ScanCase{"unterminated block comment runs to the end", u"x /* a\nlet b", u"/* a\nlet b:comment"},
        ScanCase{"block comment needs its own star", u"/*/ x */ y", u"/*/ x */:comment"},
        ScanCase{"block comments do not nest", u"/* a /* b */ c */", u"/* a /* b */:comment"},
        ScanCase{"line comment stops before the line feed", u"x // note\nTrue", u"// note:comment | True:type"},
        ScanCase{"macro", u"#if DEBUG", u"#if:macro | DEBUG:type"},
        ScanCase{"hash before a digit or space", u"#1 # x", u"1:number"},
        ScanCase{"attribute", u"@MainActor func", u"@MainActor:attribute | func:keyword"},
        ScanCase{"at sign before a digit or space", u"@1 @ x", u"1:number"},
        ScanCase{"half-open range of numbers", u"0..<10", u"0:number | 10:number"},
        ScanCase{"closed range of numbers", u"1...5", u"1:number | 5:number"},
        ScanCase{"fraction, hexadecimal, underscores", u"3.14 0xFF 1_000", u"3.14:number | 0xFF:number | 1_000:number"},
        ScanCase{"digits inside a name", u"a1 = $0", u"0:number"},
        ScanCase{"interpolation open at the end", u"\"a\\(b", u"\"a\\(:string"},
        ScanCase{"string inside an interpolation open at the end", u"\"a\\(\"b", u"\"a\\(:string | \"b:string"},
        ScanCase{"empty text", u"", u""}),
    [](const testing::TestParamInfo<ScanCase>& info) { return "case" + std::to_string(info.index); });

TEST(Highlighter, LocationsAreInUtf16Units)
{
    // The face takes two units, so the number starts at 9, not 8.
    const QList<Highlighter::Span> spans = Highlighter::scan(QStringLiteral("let 😀 = 1"));
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[1], (Highlighter::Span{9, 1, Kind::number}));
}

TEST(Highlighter, HasTheSeventyNineKeywords)
{
    EXPECT_EQ(Highlighter::keywords().size(), 79);
    EXPECT_TRUE(Highlighter::keywords().contains(u"willSet"));
    EXPECT_TRUE(Highlighter::keywords().contains(u"Self"));
    EXPECT_FALSE(Highlighter::keywords().contains(u"Int"));
}

TEST(Highlighter, Colours)
{
    EXPECT_EQ(Highlighter::color(Kind::keyword), QColor(252, 95, 163));
    EXPECT_EQ(Highlighter::color(Kind::macro), QColor(253, 143, 63));
    EXPECT_EQ(Highlighter::plain().rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(Highlighter::plain().alphaF(), 0.85, 0.005);
}

// Whatever the text, the stretches lie inside it, in order, without overlapping.
void expectSound(const QString& code)
{
    qsizetype end = 0;
    for (const Highlighter::Span& span : Highlighter::scan(code)) {
        ASSERT_GE(span.location, end) << qPrintable(code);
        ASSERT_GT(span.length, 0) << qPrintable(code);
        end = span.location + span.length;
        ASSERT_LE(end, code.size()) << qPrintable(code);
    }
}

TEST(Highlighter, RandomTextNeverYieldsAStretchOutsideTheText)
{
    const QString alphabet = QStringLiteral("\"\"##\\\\(()) //**\n\n@.._aZ09x") + QChar(0xD83D) + QChar(0xDE00) + u'é';
    std::mt19937 random(20261213);
    for (int round = 0; round < 3000; ++round) {
        QString code;
        const int length = int(random() % 120);
        for (int i = 0; i < length; ++i)
            code += alphabet[qsizetype(random() % alphabet.size())];
        expectSound(code);
    }
}

TEST(Highlighter, TruncatedSwiftNeverYieldsAStretchOutsideTheText)
{
    const QString swift = QStringLiteral(
        "@MainActor final class Solution {\n"
        "    /* counts */ let xs = [1, 0x1F, 2.5]\n"
        "    func f(_ n: Int) -> String { #if DEBUG\n"
        "        return \"n is \\(n + \"\\(n.self)\") and \\(#\"raw \\#(n)\"#)\"\n"
        "        let s = \"\"\"\n  many \"lines\" \\(n)\n  \"\"\" // done\n"
        "        for i in 0..<n where i.isMultiple(of: 2) { print(Self.init, i) }\n"
        "    }\n}\n");
    for (qsizetype cut = 0; cut <= swift.size(); ++cut) {
        expectSound(swift.first(cut));
        expectSound(swift.sliced(cut));
    }
}

TEST(Highlighter, DeeplyNestedInterpolationsDoNotExhaustTheStack)
{
    const QString code = QStringLiteral("\"\\(").repeated(200000);
    const QList<Highlighter::Span> spans = Highlighter::scan(code);
    EXPECT_EQ(spans.size(), 200000);
}

TEST(Highlighter, AttributedRangesStyleTheWholeTextThenEachStretch)
{
    const QString code = QStringLiteral("let x = 1");
    const QList<QTextLayout::FormatRange> ranges = Highlighter::attributed(code, 12);
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(ranges[0].start, 0);
    EXPECT_EQ(ranges[0].length, code.size());
    EXPECT_EQ(ranges[0].format.foreground().color(), Highlighter::plain());
    EXPECT_EQ(ranges[0].format.font().family(), Highlighter::codeFont(12).family());
    EXPECT_EQ(ranges[0].format.fontWeight(), Highlighter::codeFont(12, QFont::Medium).weight());
    EXPECT_EQ(ranges[1].start, 0);
    EXPECT_EQ(ranges[1].length, 3);
    EXPECT_EQ(ranges[1].format.foreground().color(), Highlighter::color(Kind::keyword));
    EXPECT_EQ(ranges[1].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(ranges[2].start, 8);
    EXPECT_EQ(ranges[2].format.foreground().color(), Highlighter::color(Kind::number));
    EXPECT_FALSE(ranges[2].format.hasProperty(QTextFormat::FontWeight));
}

TEST(Highlighter, AttributedDocumentHoldsTheColouredCode)
{
    QTextDocument document;
    Highlighter::attributed(&document, QStringLiteral("let s = \"hi\"\n// done"), 12);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("let s = \"hi\"\n// done"));
    auto formatAt = [&](int position) {
        QTextCursor cursor(&document);
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatAt(0).foreground().color(), Highlighter::color(Kind::keyword));
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(4).foreground().color(), Highlighter::plain());
    EXPECT_EQ(formatAt(4).fontWeight(), Highlighter::codeFont(12, QFont::Medium).weight());
    EXPECT_EQ(formatAt(9).foreground().color(), Highlighter::color(Kind::string));
    EXPECT_EQ(formatAt(15).foreground().color(), Highlighter::color(Kind::comment));
    EXPECT_FALSE(document.isUndoAvailable());
}

// The formats a painted block carries beyond its base range, as "text:colour-kind" pairs.
QString paintedStretches(const QTextBlock& block)
{
    QStringList shown;
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    for (qsizetype i = 1; i < formats.size(); ++i) {
        const QColor colour = formats[i].format.foreground().color();
        QString kind = QStringLiteral("?");
        for (int k = 0; k < 7; ++k)
            if (Highlighter::color(Kind(k)) == colour)
                kind = kindName(Kind(k));
        shown.append(block.text().mid(formats[i].start, formats[i].length) + u':' + kind);
    }
    return shown.join(QStringLiteral(" | "));
}

class Painting : public testing::Test
{
protected:
    QTextDocument document;
    QFont font = Highlighter::codeFont(13);

    void SetUp() override
    {
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        document.setPlainText(QStringLiteral("let a = 1 /* x\ny */ let\n\"s"));
    }
};

TEST_F(Painting, ColoursStretchesAcrossLines)
{
    Highlighter::paint(&document, font);
    EXPECT_EQ(paintedStretches(document.findBlockByNumber(0)), QStringLiteral("let:keyword | 1:number | /* x:comment"));
    EXPECT_EQ(paintedStretches(document.findBlockByNumber(1)), QStringLiteral("y */:comment | let:keyword"));
    EXPECT_EQ(paintedStretches(document.findBlockByNumber(2)), QStringLiteral("\"s:string"));

    const QTextLayout::FormatRange base = document.firstBlock().layout()->formats().front();
    EXPECT_EQ(base.length, document.firstBlock().length() - 1);
    EXPECT_EQ(base.format.font(), font);
    EXPECT_EQ(base.format.foreground().color(), Highlighter::plain());
}

// Keywords are the painted font in bold: its family, size and hinting, so that they share its
// faces rather than the platform's alias.
TEST_F(Painting, KeywordsAreThePaintedFontInBold)
{
    QFont painted = font;
    painted.setPointSizeF(font.pointSizeF() + 2);
    Highlighter::paint(&document, painted);
    const QList<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    ASSERT_GE(formats.size(), 2);
    QFont bold = painted;
    bold.setWeight(QFont::Bold);
    EXPECT_EQ(formats[1].format.font(), bold);
}

// The code font names the family installed for the platform's monospaced font and is drawn
// unhinted, as the views' faces are.
TEST(Highlighter, CodeFontIsTheInstalledMonospacedFamilyUnhinted)
{
    SystemFont::settle();
    const QFont font = Highlighter::codeFont(13);
    EXPECT_TRUE(QFontDatabase::families().contains(font.family())) << font.family().toStdString();
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
}

TEST_F(Painting, FollowsAnEditAndLeavesTheUndoHistoryAlone)
{
    Highlighter::paint(&document, font);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("\""));
    QSignalSpy changes(&document, &QTextDocument::contentsChanged);

    Highlighter::paint(&document, font);

    EXPECT_EQ(paintedStretches(document.findBlockByNumber(0)), QStringLiteral("\"let a = 1 /* x:string"));
    EXPECT_EQ(paintedStretches(document.findBlockByNumber(1)), QStringLiteral("let:keyword"));
    EXPECT_EQ(document.availableUndoSteps(), 1);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(Painting, GivesEveryBlockTheParagraphAndRaisesTheBaseline)
{
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(21, QTextBlockFormat::FixedHeight);
    Highlighter::paint(&document, font, paragraph, 3);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().lineHeight(), 21);
        EXPECT_GT(block.layout()->formats().front().format.baselineOffset(), 0);
    }

    // Pasted lines get the paragraph within the paste's own undo step.
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("let b = 2"));
    cursor.endEditBlock();
    Highlighter::paint(&document, font, paragraph, 3);
    EXPECT_EQ(document.lastBlock().blockFormat().lineHeight(), 21);
    document.undo();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("let a = 1 /* x\ny */ let\n\"s"));
}

} // namespace
