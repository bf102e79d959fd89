#include "grade.h"

QStringList printedLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.startsWith(u'✓') || line.startsWith(u'✗'))
            return lines;
    }
    return lines.mid(0, 6);
}
