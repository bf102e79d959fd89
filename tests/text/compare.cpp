#include "text/compare.h"
#include "print.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// The answer's lines with "-" before each marked one.
QStringList shown(const Comparison& comparison)
{
    QStringList lines;
    for (const ComparedLine& line : comparison.lines)
        lines.append((line.marked ? q("-") : QString()) + line.text);
    return lines;
}

struct CompareCase
{
    const char* name;
    const char* mine;
    const char* answer;
    QStringList lines;
    bool same;
    const char* verdict;
};

class Comparing : public testing::TestWithParam<CompareCase> {};

TEST_P(Comparing, MarksTheAnswerLinesMissingFromMine)
{
    const CompareCase& c = GetParam();
    const Comparison comparison = answerLines(q(c.mine), q(c.answer));
    EXPECT_EQ(shown(comparison), c.lines) << c.name;
    EXPECT_EQ(comparison.same, c.same) << c.name;
    EXPECT_EQ(verdict(comparison), q(c.verdict)) << c.name;
}

const char* answerIs = "Yours is the answer, line for line.";
const char* yoursHasMore = "Every line of it is in yours. Yours has more.";
const char* markedMissing = "The marked lines are not in yours.";

INSTANTIATE_TEST_SUITE_P(
    Compare, Comparing,
    testing::Values(
        CompareCase{"same but for blank lines at the end", "a\nb\n\n\n  \n", "a\nb\n", {"a", "b"}, true, answerIs},
        CompareCase{"every line in order, and more", "a\nx\nb\ny", "a\nb", {"a", "b"}, false, yoursHasMore},
        CompareCase{"a line missing", "a\nc", "a\nb\nc", {"a", "-b", "c"}, false, markedMissing},
        CompareCase{"indentation is part of a line", "if x {\n  y\n}", "if x {\n    y\n}",
                    {"if x {", "-    y", "}"}, false, markedMissing},
        CompareCase{"white space inside the text is kept", "a \nb", "a\nb", {"-a", "b"}, false, markedMissing},
        CompareCase{"out of order keeps the longer run", "c\na\nb", "a\nb\nc", {"a", "b", "-c"}, false, markedMissing},
        CompareCase{"a repeated line matches the first", "x", "x\nx", {"x", "-x"}, false, markedMissing},
        CompareCase{"empty code", "", "a\nb", {"-a", "-b"}, false, markedMissing},
        CompareCase{"empty against empty", "\n", "", {""}, true, answerIs}),
    [](const testing::TestParamInfo<CompareCase>& info) { return "case" + std::to_string(info.index); });

QList<ComparedLine> lettered(const char* letters, const char* marked)
{
    QList<ComparedLine> lines;
    for (const char* letter = letters; *letter; ++letter)
        lines.append(ComparedLine{QString(QChar(*letter)), std::strchr(marked, *letter) != nullptr});
    return lines;
}

TEST(Compare, ChangedSectionRunsFromTheFirstMarkToTheLast)
{
    EXPECT_EQ(changedSection(lettered("abcde", "bd")), q("b\nc\nd\n"));
    EXPECT_EQ(changedSection(lettered("abcde", "e")), q("e\n"));
    EXPECT_EQ(changedSection(lettered("abcde", "")), std::nullopt);
    EXPECT_EQ(changedSection({}), std::nullopt);
}

} // namespace
