// Any bytes as what a run left: the first byte its status and stop, then what it printed and,
// after the first zero byte, its error output; also the whole text as compiler output.
#include "grader/build.h"
#include "grader/grade.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (errors(QString::fromUtf8(bytes)).isEmpty())
        std::abort(); // never empty

    const qsizetype split = bytes.indexOf('\0');
    Run run;
    run.status = data[0] & 0x3f ? 128 + (data[0] & 0x3f) - 32 : 0;
    run.timedOut = data[0] & 0x40;
    run.outOfMemory = data[0] & 0x80;
    run.lines = QString::fromUtf8(split < 0 ? bytes : bytes.left(split)).split(u'\n', Qt::SkipEmptyParts);
    if (split >= 0)
        run.errorOutput = QString::fromUtf8(bytes.mid(split + 1));
    const Grade grade = gradeOf(run);
    if (grade.summary.isEmpty())
        std::abort();
    printedLines(grade.details);
    return 0;
}
