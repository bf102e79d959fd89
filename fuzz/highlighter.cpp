// Any text as Swift: the stretches found lie inside the text, in order, never overlapping.
#include "text/highlighter.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype end = 0;
    for (const Highlighter::Span& span : Highlighter::scan(code)) {
        if (span.location < end || span.length <= 0 || span.location + span.length > code.size())
            std::abort();
        end = span.location + span.length;
    }
    return 0;
}
