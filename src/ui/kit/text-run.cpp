/*
 * Turns each run into one span carrying its colour name and, when not Normal, its weight.
 */
#include "ui/kit/text-run.h"

QString spansHtml(const QList<TextRun>& runs)
{
    QString out;
    for (const TextRun& run : runs) {
        // The weight is written as the enum's integer value.
        const QString weight = run.weight == QFont::Normal ? QString()
                                                           : QStringLiteral(" font-weight:%1;").arg(int(run.weight));
        out += QStringLiteral("<span style=\"color:%1;%2\">%3</span>").arg(run.color.name(), weight, run.text.toHtmlEscaped());
    }
    return out;
}
