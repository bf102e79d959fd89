#include "text/description.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool isSpaceOrTab(QChar c) { return c == u' ' || c == u'\t'; }

QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isSpaceOrTab(text[from]))
        ++from;
    while (to > from && isSpaceOrTab(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool isFence(const QString& trimmed) { return trimmed.startsWith(u"```"); }

QRegularExpression wholeLine(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::UseUnicodePropertiesOption);
}

// The pending state of one read, and the two steps that flush it into parts.
struct Reader
{
    QList<DescriptionPart> parts;
    QStringList paragraph;
    QList<DescriptionPart::Item> items;
    std::optional<QStringList> code; // present inside a fence

    void endParagraph()
    {
        if (paragraph.isEmpty())
            return;
        const QString joined = paragraph.join(u' ');
        if (const auto bold = DescriptionPart::onlyBold(joined))
            parts.append(DescriptionPart::label(*bold));
        else
            parts.append(DescriptionPart::paragraph(joined));
        paragraph.clear();
    }

    // A list interrupted only by blank lines stays one list.
    void endList()
    {
        if (items.isEmpty())
            return;
        if (!parts.isEmpty() && parts.back().kind == DescriptionPart::Kind::list)
            parts.back().items.append(items);
        else
            parts.append(DescriptionPart::list(items));
        items.clear();
    }

    void line(const QString& line)
    {
        const QString trimmed = trimmedSpacesAndTabs(line);
        if (code) {
            if (isFence(trimmed)) {
                parts.append(DescriptionPart::code(code->join(u'\n')));
                code.reset();
            } else {
                code->append(line);
            }
        } else if (isFence(trimmed)) {
            endParagraph();
            endList();
            code.emplace();
        } else if (trimmed.isEmpty()) {
            endParagraph();
            endList();
        } else if (auto item = DescriptionPart::item(trimmed)) {
            endParagraph();
            items.append(*item);
        } else if (!items.isEmpty() && (line.startsWith(u"  ") || line.startsWith(u'\t'))) {
            items.back().text += u' ' + trimmed;
        } else {
            endList();
            if (const auto title = DescriptionPart::heading(trimmed)) {
                endParagraph();
                parts.append(DescriptionPart::label(*title));
            } else {
                paragraph.append(trimmed);
            }
        }
    }

    void finish()
    {
        if (code)
            parts.append(DescriptionPart::code(code->join(u'\n'))); // an unclosed fence runs to the end
        endParagraph();
        endList();
    }
};

} // namespace

QList<DescriptionPart> DescriptionPart::read(const QString& text)
{
    QString source = text;
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Reader reader;
    for (const QString& line : source.split(u'\n'))
        reader.line(line);
    reader.finish();
    return reader.parts;
}

std::optional<QString> DescriptionPart::heading(const QString& line)
{
    static const QRegularExpression pattern = wholeLine(QStringLiteral(R"(#{1,6}\s+(.+?)\s*#*)"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

std::optional<DescriptionPart::Item> DescriptionPart::item(const QString& line)
{
    static const QRegularExpression bullet = wholeLine(QStringLiteral(R"([-*+•]\s+(.+))"));
    static const QRegularExpression numbered = wholeLine(QStringLiteral(R"((\d{1,3})[.)]\s+(.+))"));
    if (const QRegularExpressionMatch match = bullet.match(line); match.hasMatch())
        return Item{std::nullopt, match.captured(1)};
    if (const QRegularExpressionMatch match = numbered.match(line); match.hasMatch())
        return Item{match.captured(1) + u'.', match.captured(2)};
    return std::nullopt;
}

std::optional<QString> DescriptionPart::onlyBold(const QString& text)
{
    for (const QString& marker : {QStringLiteral("**"), QStringLiteral("__")}) {
        if (!text.startsWith(marker) || !text.endsWith(marker) || text.size() <= 2 * marker.size())
            continue;
        const QString inner = text.sliced(marker.size(), text.size() - 2 * marker.size());
        if (!inner.contains(marker) && !isSpaceOrTab(inner.front()) && !isSpaceOrTab(inner.back()))
            return inner;
    }
    return std::nullopt;
}

QString commentsBelow(const QString& code)
{
    static const QString mark = QStringLiteral("    // ");
    QStringList lines;
    for (const QString& line : code.split(u'\n')) {
        const qsizetype at = line.indexOf(mark);
        const QString before = at < 0 ? QString() : line.first(at);
        if (at < 0 || trimmedSpacesAndTabs(before).isEmpty()) {
            lines.append(line);
            continue;
        }
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == u' ')
            ++indent;
        lines.append(before);
        lines.append(QString(indent, u' ') + trimmedSpacesAndTabs(line.sliced(at + 4)));
    }
    return lines.join(u'\n');
}
