#include "checks-note.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct Missing {
    QString name; // as the sentence shows it: "largest(_:)", "Node"
    bool isCall = false;
    bool isType = false;
};

// The argument labels of the call whose "(" is at `open`: "largest(_:)", "reset()"; nothing
// when the parentheses do not close. Strings, and brackets inside the arguments, are
// stepped over.
std::optional<QString> labelsOfCall(const QString& text, qsizetype open)
{
    static const QRegularExpression label(QStringLiteral("^\\s*([A-Za-z_]\\w*)\\s*:(?!:)"));
    QStringList labels;
    QString argument;
    int depth = 0;
    bool inString = false;
    for (qsizetype at = open + 1; at < text.size(); ++at) {
        const QChar c = text[at];
        if (inString) {
            if (c == u'\\')
                argument += text.mid(at++, 2);
            else {
                inString = c != u'"';
                argument += c;
            }
            continue;
        }
        const bool ends = depth == 0 && (c == u',' || c == u')');
        if (ends) {
            const QRegularExpressionMatch match = label.match(argument);
            if (!argument.trimmed().isEmpty())
                labels.append(match.hasMatch() ? match.captured(1) + u':' : QStringLiteral("_:"));
            argument.clear();
            if (c == u')')
                return u'(' + labels.join(QString()) + u')';
            continue;
        }
        inString = c == u'"';
        depth += (c == u'(' || c == u'[' || c == u'{') - (c == u')' || c == u']' || c == u'}');
        argument += c;
    }
    return std::nullopt;
}

// The offset of a line and UTF-16 column in the text, or -1 past its end.
qsizetype offsetOf(const QString& text, int line, int column)
{
    qsizetype at = 0;
    for (int skipped = 0; skipped < line; ++skipped) {
        at = text.indexOf(u'\n', at);
        if (at < 0)
            return -1;
        ++at;
    }
    return at + column <= text.size() ? at + column : -1;
}

std::optional<Missing> missingOf(const QString& checks, const Diagnostic& diagnostic)
{
    static const QRegularExpression name(QStringLiteral("^[Cc]annot find '(\\w+)' in scope$"));
    static const QRegularExpression type(QStringLiteral("^[Cc]annot find type '(\\w+)' in scope$"));
    if (const QRegularExpressionMatch match = type.match(diagnostic.message); match.hasMatch())
        return Missing {match.captured(1), false, true};
    const QRegularExpressionMatch match = name.match(diagnostic.message);
    if (!match.hasMatch())
        return std::nullopt;
    const QString found = match.captured(1);
    qsizetype after = offsetOf(checks, diagnostic.line, diagnostic.column);
    if (after < 0 || checks.mid(after, found.size()) != found)
        return Missing {found};
    after += found.size();
    while (after < checks.size() && checks[after] == u' ')
        ++after;
    if (after < checks.size() && checks[after] == u'(') {
        if (const std::optional<QString> labels = labelsOfCall(checks, after))
            return Missing {found + *labels, true};
    }
    return Missing {found};
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

} // namespace

QString checksNote(const QString& checks, const QList<Diagnostic>& diagnostics)
{
    QStringList names;
    bool allCalls = true;
    for (const Diagnostic& diagnostic : diagnostics) {
        const std::optional<Missing> missing = missingOf(checks, diagnostic);
        if (!missing)
            continue;
        const QString shown = (missing->isType ? QStringLiteral("the type `") : QStringLiteral("`"))
            + missing->name + u'`';
        if (names.contains(shown))
            continue;
        names.append(shown);
        allCalls = allCalls && missing->isCall;
    }
    if (names.isEmpty())
        return {};
    return QStringLiteral("The checks %1 %2, which your code does not define.")
        .arg(allCalls ? QStringLiteral("call") : QStringLiteral("use"), listed(names));
}
