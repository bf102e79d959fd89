// Unescaping straight into UTF-16, so that the questions' texts are written once, into their
// QStrings. Prompts and code are mostly plain ASCII between escapes, and that is copied
// sixteen bytes at a time.

#include "json-string.h"

#include <array>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

int hexDigit(uchar c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c |= 0x20;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The code of the \uXXXX escape at in, or -1 when there is none.
int hex4(const uchar* in, const uchar* end)
{
    if (end - in < 6 || in[0] != '\\' || in[1] != 'u')
        return -1;
    int code = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = hexDigit(in[i]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

// What a two-character escape stands for, by the character after the backslash; zero for
// \u and for what is no escape. A table, as the sixteen-byte loop asks it at every line break.
constexpr std::array<char16_t, 256> shortEscapes = [] {
    std::array<char16_t, 256> table{};
    table['"'] = u'"';
    table['\\'] = u'\\';
    table['/'] = u'/';
    table['b'] = u'\b';
    table['f'] = u'\f';
    table['n'] = u'\n';
    table['r'] = u'\r';
    table['t'] = u'\t';
    return table;
}();

char16_t shortEscape(uchar c) { return shortEscapes[c]; }

#ifdef __SSE2__
// Widens the plain ASCII bytes at in, sixteen at a time, up to the first non-ASCII byte or
// \u escape; two-character escapes, such as the line breaks of code, are undone on the way.
// Each step writes sixteen units at out even when fewer are plain; there is always room, as
// out never gets ahead of in.
void copyPlain(const uchar*& in, const uchar* end, char16_t*& out)
{
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i zero = _mm_setzero_si128();
    while (end - in >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
        // A byte's top bit marks non-ASCII; the comparison marks a backslash.
        const unsigned stop = unsigned(_mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, backslash))));
        const int plain = stop ? std::countr_zero(stop) : 16;
        in += plain;
        out += plain;
        if (!stop)
            continue;
        const char16_t escaped = *in == '\\' && end - in >= 2 ? shortEscape(in[1]) : 0;
        if (!escaped)
            return;
        *out++ = escaped;
        in += 2;
    }
}
#endif

} // namespace

std::optional<QString> jsonString(std::string_view raw, qsizetype* bad)
{
    // Every byte gives at most one UTF-16 unit, so raw's length is room enough.
    QString text(qsizetype(raw.size()), Qt::Uninitialized);
    auto* const start = reinterpret_cast<const uchar*>(raw.data());
    const uchar* in = start;
    const uchar* const end = in + raw.size();
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const first = out;
    const auto refuse = [&] {
        *bad = in - start;
        return std::nullopt;
    };
    while (in < end) {
#ifdef __SSE2__
        copyPlain(in, end, out);
        if (in == end)
            break;
#endif
        const uchar c = *in;
        if (c < 0x80 && c != '\\') {
            *out++ = c;
            ++in;
        } else if (c < 0x80) {
            if (end - in < 2)
                return refuse();
            if (const char16_t escaped = shortEscape(in[1])) {
                *out++ = escaped;
                in += 2;
                continue;
            }
            // Then only \u is left: hex4 refuses anything else.
            const int code = hex4(in, end);
            if (code < 0 || QChar::isLowSurrogate(char32_t(code)))
                return refuse();
            if (QChar::isHighSurrogate(char32_t(code))) {
                const int low = hex4(in + 6, end);
                if (low < 0 || !QChar::isLowSurrogate(char32_t(low)))
                    return refuse();
                *out++ = char16_t(code);
                *out++ = char16_t(low);
                in += 12;
            } else {
                *out++ = char16_t(code);
                in += 6;
            }
        } else if (c < 0xE0) {
            *out++ = char16_t((c & 0x1F) << 6 | (in[1] & 0x3F));
            in += 2;
        } else if (c < 0xF0) {
            *out++ = char16_t((c & 0x0F) << 12 | (in[1] & 0x3F) << 6 | (in[2] & 0x3F));
            in += 3;
        } else {
            const char32_t point = char32_t(c & 0x07) << 18 | char32_t(in[1] & 0x3F) << 12
                | char32_t(in[2] & 0x3F) << 6 | char32_t(in[3] & 0x3F);
            *out++ = QChar::highSurrogate(point);
            *out++ = QChar::lowSurrogate(point);
            in += 4;
        }
    }
    text.truncate(out - first);
    return text;
}
