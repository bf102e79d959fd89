#include "text/highlighter.h"

#include "text/points.h"
#include "text/system-font.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <vector>

namespace {

using Kind = Highlighter::Kind;
using Span = Highlighter::Span;

bool isLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }
bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool isIdentifierStart(char16_t u) { return isLetter(u) || u == u'_' || u > 127; }
bool isIdentifierCharacter(char16_t u) { return isIdentifierStart(u) || isDigit(u); }

// One forward pass over the units. Interpolations nest to any depth, so the open strings and
// interpolations are kept on an explicit stack rather than the call stack: a long run of
// "\( in pasted text must not exhaust the thread's stack.
class Scanner
{
public:
    explicit Scanner(QStringView units) : units(units) {}

    QList<Span> run()
    {
        frames.push_back(Frame{});
        while (position < units.size()) {
            if (frames.back().inString)
                stepString();
            else
                stepCode();
        }
        // Only the innermost string can still hold text: every string around it resumes at
        // the end, where its interpolation stopped.
        if (frames.back().inString)
            add(frames.back().start, units.size(), Kind::string);
        return spans;
    }

private:
    // Code (the whole text, or one interpolation) or a string under way.
    struct Frame
    {
        bool inString = false;
        qsizetype depth = 0;    // parentheses open inside an interpolation
        qsizetype hashes = 0;   // the raw-string level
        bool multiline = false;
        qsizetype start = 0;    // where the string's current stretch began
    };

    QStringView units;
    qsizetype position = 0;
    QList<Span> spans;
    std::vector<Frame> frames;

    // The unit at `index`, or 0 past the end (0 matches no rule).
    char16_t at(qsizetype index) const
    {
        return index < units.size() ? units[index].unicode() : char16_t(0);
    }

    void add(qsizetype from, qsizetype to, Kind kind)
    {
        if (to > from)
            spans.append(Span{from, to - from, kind});
    }

    qsizetype endOfIdentifier(qsizetype from) const
    {
        while (isIdentifierCharacter(at(from)))
            ++from;
        return from;
    }

    bool hashesAt(qsizetype index, qsizetype count) const
    {
        for (qsizetype k = 0; k < count; ++k)
            if (at(index + k) != u'#')
                return false;
        return true;
    }

    void stepCode()
    {
        const bool insideInterpolation = frames.size() > 1;
        const char16_t unit = units[position].unicode();
        const char16_t next = at(position + 1);
        if (unit == u'"' || (unit == u'#' && next == u'"')) {
            openString();
        } else if ((unit == u'#' || unit == u'@') && isIdentifierStart(next)) {
            const qsizetype end = endOfIdentifier(position + 1);
            add(position, end, unit == u'#' ? Kind::macro : Kind::attribute);
            position = end;
        } else if (unit == u'/' && next == u'*') {
            const qsizetype close = units.indexOf(u"*/", position + 2);
            const qsizetype end = close < 0 ? units.size() : close + 2;
            add(position, end, Kind::comment);
            position = end;
        } else if (unit == u'/' && next == u'/') {
            const qsizetype lineFeed = units.indexOf(u'\n', position + 2);
            const qsizetype end = lineFeed < 0 ? units.size() : lineFeed;
            add(position, end, Kind::comment);
            position = end;
        } else if (insideInterpolation && unit == u'(') {
            ++frames.back().depth;
            ++position;
        } else if (insideInterpolation && unit == u')') {
            if (frames.back().depth == 0) {
                // The interpolation ends; its string goes on from this ")".
                frames.pop_back();
                frames.back().start = position;
            } else {
                --frames.back().depth;
                ++position;
            }
        } else if (isDigit(unit)) {
            qsizetype end = position + 1;
            while (isIdentifierCharacter(at(end)) || (at(end) == u'.' && isDigit(at(end + 1))))
                ++end;
            add(position, end, Kind::number);
            position = end;
        } else if (isIdentifierStart(unit)) {
            word();
        } else {
            ++position;
        }
    }

    void word()
    {
        const qsizetype end = endOfIdentifier(position + 1);
        const QStringView text = units.sliced(position, end - position);
        const bool afterDot = position > 0 && units[position - 1] == u'.';
        if (Highlighter::keywords().contains(text) && (!afterDot || text == u"self" || text == u"init"))
            add(position, end, Kind::keyword);
        else if (units[position] >= u'A' && units[position] <= u'Z')
            add(position, end, Kind::type);
        position = end;
    }

    void openString()
    {
        Frame string;
        string.inString = true;
        string.start = position;
        while (at(position) == u'#') {
            ++string.hashes;
            ++position;
        }
        string.multiline = at(position + 1) == u'"' && at(position + 2) == u'"';
        position += string.multiline ? 3 : 1;
        frames.push_back(string);
    }

    void stepString()
    {
        Frame& string = frames.back();
        const char16_t unit = units[position].unicode();
        if (unit == u'\n') {
            if (string.multiline) {
                ++position;
                return;
            }
            add(string.start, position, Kind::string);
            frames.pop_back();
        } else if (unit == u'"') {
            const qsizetype quotes = string.multiline ? 3 : 1;
            const bool closes = (!string.multiline || (at(position + 1) == u'"' && at(position + 2) == u'"'))
                && hashesAt(position + quotes, string.hashes);
            if (!closes) {
                ++position;
                return;
            }
            position += quotes + string.hashes;
            add(string.start, position, Kind::string);
            frames.pop_back();
        } else if (unit == u'\\' && hashesAt(position + 1, string.hashes)) {
            const qsizetype after = position + 1 + string.hashes;
            if (at(after) == u'(') {
                position = after + 1;
                add(string.start, position, Kind::string);
                frames.push_back(Frame{}); // the interpolation, scanned as code
            } else {
                position = std::min(after + 1, units.size());
            }
        } else {
            ++position;
        }
    }
};

bool splitsCharacter(const QString& text, qsizetype boundary)
{
    return boundary > 0 && boundary < text.size() && text[boundary - 1].isHighSurrogate()
        && text[boundary].isLowSurrogate();
}

// The formats of one styling: the base over the whole text and one per kind of stretch.
struct Look
{
    QFont font;
    qreal baselineOffset = 0;
    QTextCharFormat base;
    std::array<QTextCharFormat, 7> kinds;
};

Look makeLook(const QFont& font, const QFont& bold, qreal baselineOffset)
{
    Look look{font, baselineOffset, {}, {}};
    look.base.setFont(font);
    look.base.setForeground(Highlighter::plain());
    if (baselineOffset != 0)
        look.base.setBaselineOffset(baselineOffset);
    for (size_t kind = 0; kind < look.kinds.size(); ++kind) {
        look.kinds[kind].setForeground(Highlighter::color(Kind(kind)));
        if (Kind(kind) == Kind::keyword)
            look.kinds[kind].setFont(bold);
    }
    return look;
}

// The editor repaints with the same look on every keystroke. Reusing its formats lets a block
// whose styling did not change compare equal by identity instead of property by property.
const Look& paintLook(const QFont& font, qreal baselineOffset)
{
    thread_local Look last;
    if (last.base.isValid() && last.font == font && last.baselineOffset == baselineOffset)
        return last;
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    last = makeLook(font, bold, baselineOffset);
    return last;
}

// The scan of a document's text, with positions equal to document positions.
QString documentText(const QTextDocument* document)
{
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void giveEveryBlock(QTextDocument* storage, const QTextBlockFormat& paragraph)
{
    bool differs = false;
    for (QTextBlock block = storage->begin(); block.isValid() && !differs; block = block.next())
        differs = block.blockFormat() != paragraph;
    if (!differs)
        return;
    // Joined to the edit that brought the new blocks, so undoing that edit undoes this too and
    // the learner never has to undo a change of styling alone.
    QTextCursor cursor(storage);
    cursor.joinPreviousEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.setBlockFormat(paragraph);
    cursor.endEditBlock();
}

} // namespace

QColor Highlighter::color(Kind kind)
{
    switch (kind) {
    case Kind::keyword: return QColor(252, 95, 163);
    case Kind::type: return QColor(208, 168, 255);
    case Kind::string: return QColor(252, 106, 93);
    case Kind::number: return QColor(208, 191, 105);
    case Kind::comment: return QColor(108, 121, 134);
    case Kind::attribute: return QColor(191, 133, 85);
    case Kind::macro: return QColor(253, 143, 63);
    }
    return plain();
}

QColor Highlighter::plain()
{
    return QColor::fromRgbF(1, 1, 1, 0.85f);
}

const QSet<QStringView>& Highlighter::keywords()
{
    static const QSet<QStringView> set = {
        u"actor", u"any", u"as", u"associatedtype", u"async", u"await", u"borrowing", u"break",
        u"case", u"catch", u"class", u"consuming", u"continue", u"convenience", u"default",
        u"defer", u"deinit", u"didSet", u"do", u"dynamic", u"else", u"enum", u"extension",
        u"fallthrough", u"false", u"fileprivate", u"final", u"for", u"func", u"get", u"guard",
        u"if", u"import", u"in", u"indirect", u"init", u"inout", u"internal", u"is",
        u"isolated", u"lazy", u"let", u"macro", u"mutating", u"nil", u"nonisolated",
        u"nonmutating", u"open", u"operator", u"optional", u"override", u"private",
        u"protocol", u"public", u"repeat", u"required", u"rethrows", u"return", u"self",
        u"Self", u"sending", u"set", u"some", u"static", u"struct", u"subscript", u"super",
        u"switch", u"throw", u"throws", u"true", u"try", u"typealias", u"unowned", u"var",
        u"weak", u"where", u"while", u"willSet",
    };
    return set;
}

QList<Highlighter::Span> Highlighter::scan(QStringView code)
{
    return Scanner(code).run();
}

QFont Highlighter::codeFont(qreal size, QFont::Weight weight)
{
    QFont font = SystemFont::of(QFontDatabase::FixedFont, weight);
    font.setPointSizeF(qtPoints(size));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QList<QTextLayout::FormatRange> Highlighter::attributed(const QString& code, qreal size)
{
    const Look look = makeLook(codeFont(size, QFont::Medium), codeFont(size, QFont::Bold), 0);
    QList<QTextLayout::FormatRange> ranges{{0, int(code.size()), look.base}};
    for (const Span& span : scan(code)) {
        if (splitsCharacter(code, span.location) || splitsCharacter(code, span.location + span.length))
            continue;
        ranges.append({int(span.location), int(span.length), look.kinds[size_t(span.kind)]});
    }
    return ranges;
}

void Highlighter::attributed(QTextDocument* document, const QString& code, qreal size)
{
    const QList<QTextLayout::FormatRange> ranges = attributed(code, size);
    document->setDefaultFont(ranges.front().format.font());
    document->setPlainText(code);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const QTextLayout::FormatRange& range : ranges) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(range.format);
    }
    cursor.endEditBlock();
    document->clearUndoRedoStacks();
}

void Highlighter::paint(QTextDocument* storage, const QFont& font,
                        const std::optional<QTextBlockFormat>& paragraph, qreal baseline)
{
    qreal baselineOffset = 0;
    if (paragraph) {
        // Qt raises text by a percentage of the font's height.
        const qreal height = QFontMetricsF(font).height();
        if (height > 0)
            baselineOffset = baseline / height * 100;
    }
    const Look& look = paintLook(font, baselineOffset);

    if (paragraph)
        giveEveryBlock(storage, *paragraph);

    const QList<Span> spans = scan(documentText(storage));
    qsizetype first = 0; // the first stretch that may reach into the current block
    qsizetype dirtyFrom = -1, dirtyTo = -1;
    auto flush = [&] {
        if (dirtyFrom >= 0)
            storage->markContentsDirty(int(dirtyFrom), int(dirtyTo - dirtyFrom));
        dirtyFrom = -1;
    };
    for (QTextBlock block = storage->begin(); block.isValid(); block = block.next()) {
        const qsizetype from = block.position();
        const qsizetype to = from + block.length() - 1;
        while (first < spans.size() && spans[first].location + spans[first].length <= from)
            ++first;
        QList<QTextLayout::FormatRange> ranges{{0, int(to - from), look.base}};
        for (qsizetype i = first; i < spans.size() && spans[i].location < to; ++i) {
            const qsizetype start = std::max(spans[i].location, from);
            const qsizetype end = std::min(spans[i].location + spans[i].length, to);
            ranges.append({int(start - from), int(end - start), look.kinds[size_t(spans[i].kind)]});
        }
        QTextLayout* layout = block.layout();
        if (layout->formats() == ranges) {
            flush();
            continue;
        }
        layout->setFormats(ranges);
        if (dirtyFrom < 0)
            dirtyFrom = from;
        dirtyTo = from + block.length();
    }
    flush();
}
