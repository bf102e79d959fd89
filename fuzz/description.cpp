// Any text as a prompt: the reader and the comment mover take everything.
#include "text/description.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    DescriptionPart::read(text);
    commentsBelow(text);
    return 0;
}
