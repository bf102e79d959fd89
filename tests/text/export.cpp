#include "text/export.h"
#include "print.h"

#include "bank/bank.h"
#include "bank/question.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

Question one()
{
    Question question;
    question.id = q("best-01-one");
    question.xcodeHead = q("// Tavolin · One\n");
    question.xcodeTests = q("func runTests() {\n    print(Solution().one() == 1 ? \"✓\" : \"✗\")\n}\n");
    return question;
}

const char* oneFile = "// Tavolin · One\n\nclass Solution {\n    func one() -> Int {\n        1\n    }\n}\n\n"
                      "func runTests() {\n    print(Solution().one() == 1 ? \"✓\" : \"✗\")\n}\n";

TEST(Export, PutsTheHeadTheCodeInsideSolutionAndTheTests)
{
    EXPECT_EQ(xcodeFile(one(), q("func one() -> Int {\n    1\n}\n\n")), q(oneFile));
}

TEST(Export, CodeAlreadyInsideSolutionIsNotWrappedAgain)
{
    EXPECT_EQ(xcodeFile(one(), q("class Solution {\n    func one() -> Int {\n        1\n    }\n}\n")), q(oneFile));
}

// The self-check's small questions file, read by the real reader.
TEST(Export, ExportsTheSmallFilesQuestionBothWays)
{
    QFile file(QStringLiteral(TAVOLIN_FIXTURES "/selfcheck-small.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<Bank> bank = Bank::decode(file.readAll());
    ASSERT_TRUE(bank);
    const Question* question = bank->question(q("best-01-one"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(xcodeFile(*question, q("func one() -> Int {\n    1\n}\n\n")), q(oneFile));
    EXPECT_EQ(xcodeFile(*question, q("class Solution {\n    func one() -> Int {\n        1\n    }\n}\n")), q(oneFile));
}

TEST(Export, WithoutHeadOrTestsOnlyTheClass)
{
    EXPECT_EQ(xcodeFile(Question(), q("let x = 1")), q("class Solution {\n    let x = 1\n}\n"));
    Question blank;
    blank.xcodeHead = q("  \n");
    blank.xcodeTests = q("");
    EXPECT_EQ(xcodeFile(blank, q("let x = 1")), q("class Solution {\n    let x = 1\n}\n"));
}

struct WrapCase
{
    const char* name;
    const char* code;
    const char* expected;
};

class InSolution : public testing::TestWithParam<WrapCase> {};

TEST_P(InSolution, WrapsOnlyCodeThatDoesNotDeclareTheClass)
{
    EXPECT_EQ(inSolution(q(GetParam().code)), q(GetParam().expected)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Export, InSolution,
    testing::Values(
        WrapCase{"final class", "final class Solution {\n}\n", "final class Solution {\n}"},
        WrapCase{"class among other lines", "import Foundation\n\nclass Solution {\n}",
                 "import Foundation\n\nclass Solution {\n}"},
        WrapCase{"brace against the name is not the class", "class Solution{\n}",
                 "class Solution {\n    class Solution{\n    }\n}"},
        WrapCase{"indented class is not the class", "  class Solution {}", "class Solution {\n      class Solution {}\n}"},
        WrapCase{"blank lines become empty", "\n\nfunc a() {}\n \t\nfunc b() {}\n\n",
                 "class Solution {\n    func a() {}\n\n    func b() {}\n}"},
        WrapCase{"spaces at the ends are kept", "  let x = 1", "class Solution {\n      let x = 1\n}"}),
    [](const testing::TestParamInfo<WrapCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
