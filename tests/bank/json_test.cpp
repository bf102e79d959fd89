// The JSON parser under the questions reader: the grammar's edges, strings and numbers.

#include "bank/json.h"

#include <gtest/gtest.h>

namespace {

// Each case checks both the message and the byte offset where parsing stopped. Blank text stops at
// its end (offset 2 for two spaces). A bad escape stops at the escape letter ("\x" at 3), and a
// bad hex digit stops at that digit ("G" at 5). A lone surrogate is reported at 7, just past its
// six-character escape. The malformed byte sequences stop at 1, their first byte. A leading zero,
// a byte order mark and a trailing comment are all refused.
TEST(Json, RefusesWhatTheGrammarRefuses)
{
    const struct {
        QByteArray text;
        const char* message;
        qsizetype offset;
    } cases[] = {
        {"", "unexpected end of the text", 0},
        {"  ", "unexpected end of the text", 2},
        {"[1,]", "expected a value", 3},
        {"{\"a\":1,}", "expected a key in quotes", 7},
        {"{\"a\" 1}", "expected ':' after a key", 5},
        {"{a:1}", "expected a key in quotes", 1},
        {"[1 2]", "expected ',' or ']'", 3},
        {"{\"a\":1 \"b\":2}", "expected ',' or '}'", 7},
        {"01", "text after the value", 1},
        {"1.", "a number needs digits after its point", 2},
        {".5", "expected a value", 0},
        {"-", "expected a value", 0},
        {"+1", "expected a value", 0},
        {"1e", "a number needs digits in its exponent", 2},
        {"tru", "expected a value", 0},
        {"nulls", "text after the value", 4},
        {"\"a\\x\"", "an unknown escape", 3},
        {"\"\\u12G4\"", "a \\u escape needs four hex digits", 5},
        {"\"\\ud83d\"", "a lone surrogate in a \\u escape", 7},
        {"\"\\ude00\"", "a lone surrogate in a \\u escape", 7},
        {"\"a\tb\"", "a control character inside a string", 2},
        {"\"\xc0\xaf\"", "invalid UTF-8", 1},
        {"\"\xed\xa0\x80\"", "invalid UTF-8", 1},
        {"\"\xe2\x9c\"", "invalid UTF-8", 1},
        {"\"abc", "unexpected end of the text", 4},
        {"\xef\xbb\xbf{}", "expected a value", 0},
        {"{} // note", "text after the value", 3},
    };
    for (const auto& c : cases) {
        JsonError error;
        EXPECT_FALSE(parseJson(c.text, &error)) << c.text.toStdString();
        EXPECT_EQ(error.message.toStdString(), c.message) << c.text.toStdString();
        EXPECT_EQ(error.offset, c.offset) << c.text.toStdString();
    }
}

TEST(Json, ReadsStringsWithEveryEscape)
{
    const struct {
        QByteArray text;
        QString read;
    } cases[] = {
        {R"("plain")", "plain"},
        {R"("a\"b\\c\/d\be\ff\ng\rh\ti")", "a\"b\\c/d\be\ff\ng\rh\ti"},
        {R"("\u00e9t\u00C9")", QString::fromUtf8("étÉ")},
        {R"("\ud83d\ude00")", QString::fromUtf8("😀")},
        {"\"✓ caf\xc3\xa9 😀\"", QString::fromUtf8("✓ café 😀")},
        {R"("")", ""},
    };
    for (const auto& c : cases) {
        const std::optional<JsonValue> value = parseJson(c.text);
        ASSERT_TRUE(value) << c.text.toStdString();
        EXPECT_EQ(value->kind, JsonValue::Kind::string);
        EXPECT_EQ(value->string, c.read) << c.text.toStdString();
    }
}

// A value that is whole becomes an integer even when written with a point or an exponent: "9.0"
// gives 9 and "2.5E1" gives 25. One past the qint64 maximum falls back to a double. An overflowing
// exponent reads as HUGE_VAL, and "1e-999" is expected as denorm_min; neither is an error. The
// field that is not used is checked to stay 0.
TEST(Json, ReadsWholeNumbersAsIntegersAndOthersAsNumbers)
{
    const struct {
        const char* text;
        JsonValue::Kind kind;
        qint64 integer;
        double number;
    } cases[] = {
        {"0", JsonValue::Kind::integer, 0, 0},
        {"-0", JsonValue::Kind::integer, 0, 0},
        {"9.0", JsonValue::Kind::integer, 9, 0},
        {"1e3", JsonValue::Kind::integer, 1000, 0},
        {"2.5E1", JsonValue::Kind::integer, 25, 0},
        {"9223372036854775807", JsonValue::Kind::integer, std::numeric_limits<qint64>::max(), 0},
        {"-9223372036854775808", JsonValue::Kind::integer, std::numeric_limits<qint64>::min(), 0},
        {"9223372036854775808", JsonValue::Kind::number, 0, 9223372036854775808.0},
        {"9.5", JsonValue::Kind::number, 0, 9.5},
        {"-1e-2", JsonValue::Kind::number, 0, -0.01},
        {"1e999", JsonValue::Kind::number, 0, HUGE_VAL},
        {"1e-999", JsonValue::Kind::number, 0, std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& c : cases) {
        const std::optional<JsonValue> value = parseJson(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->kind, c.kind) << c.text;
        EXPECT_EQ(value->integer, c.integer) << c.text;
        EXPECT_EQ(value->number, c.number) << c.text;
    }
}

// Members keep source order and keep a repeated key. member() returns the first "b", which is the
// array, not the later 2, and it gives null for an absent key. White space around the value,
// including a trailing newline, is allowed.
TEST(Json, KeepsMembersInOrderAndFindsTheFirstOfAKey)
{
    const std::optional<JsonValue> value =
        parseJson(" {\"b\": [true, false, null], \"a\": {}, \"b\": 2, \"\xc3\xa9\": \"x\"} \n");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->members.size(), 4u);
    EXPECT_EQ(value->members[0].first, "b");
    EXPECT_EQ(value->members[1].first, "a");
    const JsonValue* b = value->member("b");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->items.size(), 3u);
    EXPECT_EQ(b->items[0].kind, JsonValue::Kind::boolean);
    EXPECT_TRUE(b->items[0].boolean);
    EXPECT_FALSE(b->items[1].boolean);
    EXPECT_EQ(b->items[2].kind, JsonValue::Kind::null);
    EXPECT_EQ(value->member("a")->kind, JsonValue::Kind::object);
    EXPECT_TRUE(value->member("\xc3\xa9"));
    EXPECT_FALSE(value->member("c"));
}

// Nesting to depth 512 is accepted and depth 513 is refused. A million unclosed braces is refused
// too, though this test does not check which message it gets.
TEST(Json, RefusesNestingPastTheLimitButNotAtIt)
{
    EXPECT_TRUE(parseJson(QByteArray(512, '[') + QByteArray(512, ']')));
    JsonError error;
    EXPECT_FALSE(parseJson(QByteArray(513, '[') + QByteArray(513, ']'), &error));
    EXPECT_EQ(error.message, "too deeply nested");
    EXPECT_FALSE(parseJson(QByteArray(1000000, '{'), &error));
}

// The third argument caps how many values are read. Arrays, objects and scalars each count, and
// keys do not. "[1,2,3]" is 4 values and passes a limit of 4, while "[1,2,3,4]" is 5. {"a":[1,2]}
// is the object, the array and two numbers, so 4; adding "b":3 makes 5.
TEST(Json, RefusesMoreValuesThanAllowed)
{
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"[1,2,3]", true}, {"[1,2,3,4]", false}, {"{\"a\":[1,2]}", true}, {"{\"a\":[1,2],\"b\":3}", false}};
    for (const auto& c : cases) {
        JsonError error;
        EXPECT_EQ(parseJson(c.text, &error, 4).has_value(), c.read) << c.text;
        if (!c.read) {
            EXPECT_EQ(error.message, "too many values") << c.text;
        }
    }
}

} // namespace
