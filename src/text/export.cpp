#include "text/export.h"

#include "bank/question.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

bool isLineEnd(QChar c)
{
    return (c >= u'\n' && c <= u'\r') || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

template <typename Drop>
QString trimmed(const QString& text, Drop drop)
{
    qsizetype from = 0, to = text.size();
    while (from < to && drop(text[from]))
        ++from;
    while (to > from && drop(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool isBlank(const QString& line)
{
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// A line at the left edge whose first words are "class Solution" or "final class Solution".
bool declaresSolution(const QString& line)
{
    if (line.isEmpty() || line.front().isSpace())
        return false;
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = line.split(space, Qt::SkipEmptyParts);
    auto startsWith = [&](const QStringList& head) {
        return words.size() >= head.size() && words.first(head.size()) == head;
    };
    return startsWith({QStringLiteral("class"), QStringLiteral("Solution")})
        || startsWith({QStringLiteral("final"), QStringLiteral("class"), QStringLiteral("Solution")});
}

} // namespace

QString inSolution(const QString& code)
{
    const QStringList lines = trimmed(code, isLineEnd).split(u'\n');
    if (std::any_of(lines.cbegin(), lines.cend(), declaresSolution))
        return lines.join(u'\n');
    QStringList indented;
    for (const QString& line : lines)
        indented.append(isBlank(line) ? QString() : QStringLiteral("    ") + line);
    return QStringLiteral("class Solution {\n") + indented.join(u'\n') + QStringLiteral("\n}");
}

QString xcodeFile(const Question& question, const QString& code)
{
    QStringList pieces;
    for (const QString& piece : {question.xcodeHead.value_or(QString()), inSolution(code),
                                 question.xcodeTests.value_or(QString())}) {
        const QString kept = piece.trimmed(); // spaces and every kind of line end
        if (!kept.isEmpty())
            pieces.append(kept);
    }
    return pieces.join(QStringLiteral("\n\n")) + u'\n';
}
