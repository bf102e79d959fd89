#include "lsp/formatter.h"
#include "lsp_support.h"

#include "grader/grade.h"

#include <gtest/gtest.h>

namespace {

TEST(Formatter, LaysCodeOutFourSpacesALevelOrLeavesItAsItIs)
{
    const struct {
        const char* name;
        QString code;
        Formatted formatted;
    } cases[] = {
        {"a good program",
         "func total(_ numbers:[Int])->Int{\nvar sum=0\n  for n in numbers{sum+=n}\nreturn sum}\n",
         {"func total(_ numbers: [Int]) -> Int {\n"
          "    var sum = 0\n"
          "    for n in numbers { sum += n }\n"
          "    return sum\n"
          "}\n",
          {}}},
        {"one that does not parse", "func total(_ numbers: [Int] -> Int {\n    return 0\n", {std::nullopt, doesNotParse()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(format(c.code).result(), c.formatted);
    }
}

TEST(Formatter, KeepsWhatTheCodeDoes)
{
    const Question question = questionWith("expect(total([1, 2, 3]), equals: 6, \"1 + 2 + 3 is 6\")\n"
                                           "expect(total([]), equals: 0, \"nothing adds up to 0\")\n");
    const QString crammed = "func total(_ numbers:[Int])->Int{var sum=0;for n in numbers where n>0{sum+=n};"
                            "guard !numbers.isEmpty else{return 0};return sum}";
    const Formatted formatted = formatNow(crammed);
    ASSERT_TRUE(formatted.code) << formatted.problem.toStdString();
    EXPECT_GT(formatted.code->count('\n'), 4);
    EXPECT_EQ(gradeChecks(crammed, question), gradeChecks(*formatted.code, question));
    EXPECT_TRUE(gradeChecks(*formatted.code, question).passed);
}

} // namespace
