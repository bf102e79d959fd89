// Any bytes as a kept state: a state that decodes encodes to bytes that decode to it again.
#include "engine/kept.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<Kept> kept = Kept::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (kept && !(Kept::decode(kept->encode()) == kept))
        std::abort();
    return 0;
}
