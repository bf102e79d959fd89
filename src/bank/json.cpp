// A strict JSON parser. Qt's own reader slows to a crawl on strings with escapes (every
// character appended one by one), and a questions file is mostly code full of "\n" and "\"";
// this one copies runs of plain text whole and converts each string to UTF-16 once.

#include "json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <new>

namespace {

// Depth counts the open objects and arrays around a value: the outermost one is at depth 1, so 512
// levels are read and a 513th fails, which keeps the recursion through parseValue bounded.
constexpr int deepest = 512;

// Thrown only by fail and caught only in parseJson; offset counts bytes from the start of the text
// to where the cursor stood.
struct Failure {
    QString message;
    qsizetype offset;
};

class Parser {
public:
    // Every value counts against mostValues, the outermost included, but object keys do not: with
    // 3, "[1,2]" is read and "[1,2,3]" fails with too many values.
    Parser(const QByteArray& text, qsizetype mostValues)
        : left(mostValues)
        , at(text.constData())
        , begin(text.constData())
        , end(text.constData() + text.size())
    {
    }

    // Space may stand around the one value and nothing else may: "1 2" fails at the offset of the
    // 2.
    JsonValue document()
    {
        skipSpace();
        JsonValue value = parseValue(0);
        skipSpace();
        if (at != end)
            fail(QStringLiteral("text after the value"));
        return value;
    }

private:
    qsizetype left; // values still allowed
    // The cursor; begin serves only to turn it into offsets.
    const char* at;
    const char* begin;
    const char* end;

    // The offset is taken from the cursor at the moment of the call, so callers that step at back
    // first make the error point at the start of what was wrong.
    [[noreturn]] void fail(const QString& message) const { throw Failure{message, at - begin}; }

    void skipSpace()
    {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    // Each read that could run past the text goes through here, so a cut-off text fails with this
    // message instead of reading beyond end.
    char peek() const
    {
        if (at == end)
            fail(QStringLiteral("unexpected end of the text"));
        return *at;
    }

    void expect(char wanted, const char* saying)
    {
        if (peek() != wanted)
            fail(QString::fromLatin1(saying));
        ++at;
    }

    JsonValue parseValue(int depth)
    {
        // Counted before the value is looked at, so a value that fails later has still used up its
        // count.
        if (--left < 0)
            fail(QStringLiteral("too many values"));
        switch (peek()) {
        case '{': return parseObject(depth + 1);
        case '[': return parseArray(depth + 1);
        case '"': {
            JsonValue value;
            value.kind = JsonValue::Kind::string;
            value.string = QString::fromStdString(parseString());
            return value;
        }
        case 't': return literal("true", JsonValue::Kind::boolean, true);
        case 'f': return literal("false", JsonValue::Kind::boolean, false);
        case 'n': return literal("null", JsonValue::Kind::null, false);
        // Any other first character lands here, and parseNumber answers "expected a value" when it
        // is no digit or minus sign.
        default: return parseNumber();
        }
    }

    JsonValue literal(std::string_view word, JsonValue::Kind kind, bool truth)
    {
        // Comparing no more than what is left keeps "tru" at the end of the text from reading past
        // it. Only the word is checked: in "trueX" the X is left to the caller, which fails on it.
        if (std::string_view(at, std::min<size_t>(word.size(), end - at)) != word)
            fail(QStringLiteral("expected a value"));
        at += word.size();
        JsonValue value;
        value.kind = kind;
        value.boolean = truth;
        return value;
    }

    // Members keep their order, and a repeated key is stored again rather than replacing the first
    // one.
    JsonValue parseObject(int depth)
    {
        if (depth > deepest)
            fail(QStringLiteral("too deeply nested"));
        ++at;
        JsonValue value;
        value.kind = JsonValue::Kind::object;
        skipSpace();
        if (peek() == '}') {
            ++at;
            return value;
        }
        for (;;) {
            skipSpace();
            // After a comma this demands a key, so a trailing comma as in {"a":1,} fails here.
            if (peek() != '"')
                fail(QStringLiteral("expected a key in quotes"));
            std::string key = parseString();
            skipSpace();
            expect(':', "expected ':' after a key");
            skipSpace();
            value.members.emplace_back(std::move(key), parseValue(depth));
            skipSpace();
            if (peek() == '}') {
                ++at;
                return value;
            }
            expect(',', "expected ',' or '}'");
        }
    }

    JsonValue parseArray(int depth)
    {
        if (depth > deepest)
            fail(QStringLiteral("too deeply nested"));
        ++at;
        JsonValue value;
        value.kind = JsonValue::Kind::array;
        skipSpace();
        if (peek() == ']') {
            ++at;
            return value;
        }
        for (;;) {
            skipSpace();
            // After a comma a value must follow: in "[1,]" the ']' reaches parseNumber and fails
            // as "expected a value".
            value.items.push_back(parseValue(depth));
            skipSpace();
            if (peek() == ']') {
                ++at;
                return value;
            }
            expect(',', "expected ',' or ']'");
        }
    }

    // The string's text in UTF-8, its escapes undone and its bytes checked.
    std::string parseString()
    {
        ++at;
        std::string out;
        for (;;) {
            const char* run = at;
            // Printable ASCII other than a quote or backslash is copied in whole runs; the loop
            // stops at anything needing a check, and peek then fails an unclosed string.
            while (at != end && *at != '"' && *at != '\\' && static_cast<unsigned char>(*at) >= 0x20
                   && static_cast<unsigned char>(*at) < 0x80)
                ++at;
            out.append(run, at);
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++at;
                return out;
            }
            if (c == '\\')
                unescape(out);
            else if (c < 0x20)
                fail(QStringLiteral("a control character inside a string"));
            else
                copyUtf8(out);
        }
    }

    // One multi-byte UTF-8 sequence, refusing overlong forms, surrogates and values past U+10FFFF.
    void copyUtf8(std::string& out)
    {
        const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(at[i]); };
        const unsigned char lead = byte(0);
        int length = 0;
        char32_t lowest = 0;
        // C0 and C1 would only ever start overlong two-byte forms, and leads past F4 start values
        // above U+10FFFF, so neither range is accepted.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, lowest = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, lowest = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, lowest = 0x10000;
        else
            fail(QStringLiteral("invalid UTF-8"));
        // Checking the length first means every continuation byte read below lies inside the text.
        if (end - at < length)
            fail(QStringLiteral("invalid UTF-8"));
        // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 A9 that gives 0x03 << 6 | 0x29 = 0xE9, at least 0x80 and so kept.
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                fail(QStringLiteral("invalid UTF-8"));
            code = (code << 6) | (byte(i) & 0x3F);
        }
        // This catches what the lead alone cannot: E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail(QStringLiteral("invalid UTF-8"));
        out.append(at, length);
        at += length;
    }

    void unescape(std::string& out)
    {
        ++at;
        const char c = peek();
        ++at;
        switch (c) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        // Stepping back makes the offset point at the unknown letter instead of the character
        // after it.
        default: --at, fail(QStringLiteral("an unknown escape"));
        }
        char32_t code = hex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end - at < 6 || at[0] != '\\' || at[1] != 'u')
                fail(QStringLiteral("a lone surrogate in a \\u escape"));
            at += 2;
            const char32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                fail(QStringLiteral("a lone surrogate in a \\u escape"));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            fail(QStringLiteral("a lone surrogate in a \\u escape"));
        }
        appendUtf8(out, code);
    }

    char32_t hex4()
    {
        if (end - at < 4)
            fail(QStringLiteral("a \\u escape needs four hex digits"));
        char32_t code = 0;
        // The cursor moves with each digit, so a bad digit's offset points at that digit.
        for (int i = 0; i < 4; ++i, ++at) {
            const char c = *at;
            const int digit = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f'             ? c - 'a' + 10
                : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                                   : -1;
            if (digit < 0)
                fail(QStringLiteral("a \\u escape needs four hex digits"));
            code = (code << 4) | char32_t(digit);
        }
        return code;
    }

    static void appendUtf8(std::string& out, char32_t code)
    {
        // Codes arrive at most 0x10FFFF, as hex4 gives at most 0xFFFF and a pair at most 0x10FFFF,
        // so four bytes always suffice.
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    JsonValue parseNumber()
    {
        const char* start = at;
        const auto digits = [&] {
            const char* first = at;
            while (at != end && *at >= '0' && *at <= '9')
                ++at;
            return at - first;
        };
        if (at != end && *at == '-')
            ++at;
        if (at == end || !(*at >= '0' && *at <= '9')) {
            at = start;
            fail(QStringLiteral("expected a value"));
        }
        // A leading zero takes no more digits: in "01" the number ends at 0 and the 1 is left to
        // fail in the caller.
        if (*at == '0')
            ++at;
        else
            digits();
        bool whole = true;
        if (at != end && *at == '.') {
            ++at;
            whole = false;
            if (digits() == 0)
                fail(QStringLiteral("a number needs digits after its point"));
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            whole = false;
            if (at != end && (*at == '+' || *at == '-'))
                ++at;
            if (digits() == 0)
                fail(QStringLiteral("a number needs digits in its exponent"));
        }
        JsonValue value;
        // Whole numbers that fit in qint64 are read exactly; one that overflows, such as
        // 9223372036854775808, falls through to the double path.
        if (whole) {
            qint64 n = 0;
            const auto read = std::from_chars(start, at, n);
            if (read.ec == std::errc() && read.ptr == at) {
                value.kind = JsonValue::Kind::integer;
                value.integer = n;
                return value;
            }
        }
        double d = 0;
        // from_chars gives result_out_of_range both for values too large and for values too small;
        // an exponent with a minus tells the two apart, so 1e-400 becomes the smallest denormal
        // and -1e400 negative infinity.
        if (std::from_chars(start, at, d).ec == std::errc::result_out_of_range) {
            // Too large for a double, or too close to zero: keep what it is, not a wrong value.
            const bool tiny = std::string_view(start, at - start).find("e-") != std::string_view::npos
                || std::string_view(start, at - start).find("E-") != std::string_view::npos;
            value.kind = JsonValue::Kind::number;
            const double size = tiny ? std::numeric_limits<double>::denorm_min() : HUGE_VAL;
            value.number = *start == '-' ? -size : size;
            return value;
        }
        // 2^63 is exact as a double; whole values below it in size are exact integers.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            value.kind = JsonValue::Kind::integer;
            value.integer = static_cast<qint64>(d);
        } else {
            value.kind = JsonValue::Kind::number;
            value.number = d;
        }
        return value;
    }
};

} // namespace

// A linear search that answers the first of repeated keys, and null for a missing key or for a
// value that is not an object, whose members stay empty.
const JsonValue* JsonValue::member(std::string_view key) const
{
    for (const auto& [name, value] : members)
        if (name == key)
            return &value;
    return nullptr;
}

// error is written only on failure and only when given; a fresh Parser serves each call.
std::optional<JsonValue> parseJson(const QByteArray& text, JsonError* error, qsizetype mostValues)
{
    try {
        return Parser(text, mostValues).document();
    } catch (const Failure& failure) {
        if (error)
            *error = {failure.message, failure.offset};
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // A text of millions of tiny values can outgrow memory; refuse it rather than crash.
        if (error)
            *error = {QStringLiteral("too large to read"), 0};
        return std::nullopt;
    }
}
