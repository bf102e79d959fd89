#include "text/compare.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// White space as the comparison's end-of-text trim knows it: tab, line feed, form feed,
// carriage return and every Unicode separator.
bool isTrailingSpace(QChar c)
{
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
    }
}

QStringList linesOf(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && isTrailingSpace(text[end - 1]))
        --end;
    return text.first(end).split(u'\n');
}

// Each line as a small number, equal numbers for equal lines, so the table compares integers.
std::vector<int> numbered(const QStringList& lines, QHash<QString, int>& numbers)
{
    std::vector<int> result;
    result.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        auto found = numbers.constFind(line);
        if (found == numbers.cend())
            found = numbers.insert(line, int(numbers.size()));
        result.push_back(*found);
    }
    return result;
}

bool isMarked(const ComparedLine& line) { return line.marked; }

bool anyMarked(const QList<ComparedLine>& lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), isMarked);
}

} // namespace

Comparison answerLines(const QString& mine, const QString& answer)
{
    const QStringList answerTexts = linesOf(answer);
    QHash<QString, int> numbers;
    const std::vector<int> a = numbered(answerTexts, numbers);
    const std::vector<int> m = numbered(linesOf(mine), numbers);

    // common[i][j]: the longest common subsequence of m from i and a from j.
    const size_t columns = a.size() + 1;
    std::vector<int> common((m.size() + 1) * columns, 0);
    auto at = [&](size_t i, size_t j) -> int& { return common[i * columns + j]; };
    for (size_t i = m.size(); i-- > 0;)
        for (size_t j = a.size(); j-- > 0;)
            at(i, j) = m[i] == a[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));

    Comparison comparison;
    for (const QString& text : answerTexts)
        comparison.lines.append(ComparedLine{text, true});
    size_t i = 0, j = 0;
    while (i < m.size() && j < a.size()) {
        if (m[i] == a[j]) {
            comparison.lines[qsizetype(j)].marked = false;
            ++i;
            ++j;
        } else if (at(i + 1, j) < at(i, j + 1)) {
            ++j;
        } else {
            ++i; // ties skip the learner's line
        }
    }
    comparison.same = !anyMarked(comparison.lines) && m.size() == a.size();
    return comparison;
}

std::optional<QString> changedSection(const QList<ComparedLine>& lines)
{
    const auto first = std::find_if(lines.cbegin(), lines.cend(), isMarked);
    if (first == lines.cend())
        return std::nullopt;
    const auto last = std::find_if(lines.crbegin(), lines.crend(), isMarked).base();
    QString section;
    for (auto line = first; line != last; ++line)
        section += line->text + u'\n';
    return section;
}

QString verdict(const Comparison& comparison)
{
    if (comparison.same)
        return QStringLiteral("Yours is the answer, line for line.");
    if (!anyMarked(comparison.lines))
        return QStringLiteral("Every line of it is in yours. Yours has more.");
    return QStringLiteral("The marked lines are not in yours.");
}
