// Any two texts (split at the first zero byte) as the learner's code and the answer.
#include "text/compare.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString mine = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString answer = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    const Comparison comparison = answerLines(mine, answer);
    changedSection(comparison.lines);
    verdict(comparison);
    return 0;
}
