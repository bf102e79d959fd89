#include "lsp/checks-note.h"

#include <gtest/gtest.h>

namespace {

Diagnostic at(int line, int column, const QString& message)
{
    return {line, column, line, column + 1, Diagnostic::Severity::error, message};
}

TEST(ChecksNote, NamesWhatTheChecksCallThatTheCodeLacks)
{
    const QString missing = "Cannot find '%1' in scope";
    const struct {
        const char* name;
        QString checks;
        QList<Diagnostic> diagnostics;
        QString note;
    } cases[] = {
        {"a call without labels", "expect(largest([1, 3, 2]), equals: 3, \"largest\")",
         {at(0, 7, missing.arg("largest"))},
         "The checks call `largest(_:)`, which your code does not define."},
        {"labels, on a later line", "let a = 1\nlet pair = twoSum(nums: [2, 7], target: 9)",
         {at(1, 11, missing.arg("twoSum"))},
         "The checks call `twoSum(nums:target:)`, which your code does not define."},
        {"commas and brackets inside strings and arguments",
         "expect(join(\"a, b)\", [1, (2)], by: \"\\\"\"), equals: \"\", \"j\")",
         {at(0, 7, missing.arg("join"))},
         "The checks call `join(_:_:by:)`, which your code does not define."},
        {"no arguments, and the same call twice", "reset()\nreset()",
         {at(0, 0, missing.arg("reset")), at(1, 0, missing.arg("reset"))},
         "The checks call `reset()`, which your code does not define."},
        {"two calls", "expect(a(1) == b(), \"both\")",
         {at(0, 7, missing.arg("a")), at(0, 15, missing.arg("b"))},
         "The checks call `a(_:)` and `b()`, which your code does not define."},
        {"a name that is not called", "print(limit)", {at(0, 6, missing.arg("limit"))},
         "The checks use `limit`, which your code does not define."},
        {"a type", "let root: Node? = nil", {at(0, 10, "Cannot find type 'Node' in scope")},
         "The checks use the type `Node`, which your code does not define."},
        {"a call and a type", "let n: Node = make()",
         {at(0, 7, "Cannot find type 'Node' in scope"), at(0, 14, missing.arg("make"))},
         "The checks use the type `Node` and `make()`, which your code does not define."},
        {"other problems are not the learner's", "expect(f(\"1\"), equals: 1, \"f\")",
         {at(0, 9, "Cannot convert value of type 'String' to expected argument type 'Int'")}, ""},
        {"no diagnostics", "expect(true, \"t\")", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checksNote(c.checks, c.diagnostics).toStdString(), c.note.toStdString());
    }
}

} // namespace
