#include "text/description.h"

#include "text/highlighter.h"
#include "text/points.h"

#include <QRegularExpression>
#include <md4c.h>

namespace {

// Put around every line so that no line can begin or end a block form (a heading, a list, a
// quote, a fence, a blank line between paragraphs): the whole text is one paragraph of inline
// forms, and white space at either end of a line stays text. It is punctuation to the parser,
// so emphasis at a line's edges opens and closes as it would there. Removed from the output.
constexpr char16_t guard = u'\u2E31';

QString guarded(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
        line = QChar(guard) + line + QChar(guard);
    return lines.join(u'\n');
}

QString escaped(QStringView text)
{
    QString plain = text.toString();
    plain.remove(QChar(guard));
    return plain.toHtmlEscaped();
}

QString family(const QString& name)
{
    QString quoted = name;
    quoted.replace(QStringLiteral("'"), QStringLiteral("\\'"));
    return QStringLiteral("'%1'").arg(quoted);
}

// Writes Qt rich text from the parser's callbacks. Each run of text gets the whole style its
// spans call for: code over strong over emphasis.
class Writer
{
public:
    Writer(qreal size, int weight, bool italic)
        : points(qtPoints(size)), weight(weight), italic(italic), codeFont(Highlighter::codeFont(size))
    {
    }

    QString html;

    // The body: the whole text in the body's Spectral face at the size, white space kept.
    QString wrapped(const QString& body) const
    {
        return QStringLiteral("<span style=\"font-family:'Spectral'; font-size:%1pt; font-weight:%2; "
                              "font-style:%3; white-space:pre-wrap\">")
                   .arg(points)
                   .arg(weight)
                   .arg(italic ? QStringLiteral("italic") : QStringLiteral("normal"))
            + body + QStringLiteral("</span>");
    }

    static int enterBlock(MD_BLOCKTYPE, void*, void*) { return 0; }
    static int leaveBlock(MD_BLOCKTYPE, void*, void*) { return 0; }

    static int enterSpan(MD_SPANTYPE type, void* detail, void* self)
    {
        auto* writer = static_cast<Writer*>(self);
        switch (type) {
        case MD_SPAN_EM: ++writer->emphasis; break;
        case MD_SPAN_STRONG: ++writer->strong; break;
        case MD_SPAN_CODE: ++writer->code; break;
        case MD_SPAN_A: writer->openLink(static_cast<MD_SPAN_A_DETAIL*>(detail)->href); break;
        default: break;
        }
        return 0;
    }

    static int leaveSpan(MD_SPANTYPE type, void*, void* self)
    {
        auto* writer = static_cast<Writer*>(self);
        switch (type) {
        case MD_SPAN_EM: --writer->emphasis; break;
        case MD_SPAN_STRONG: --writer->strong; break;
        case MD_SPAN_CODE: --writer->code; break;
        case MD_SPAN_A: writer->html += u"</a>"; break;
        default: break;
        }
        return 0;
    }

    static int text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self)
    {
        auto* writer = static_cast<Writer*>(self);
        const QString piece = QString::fromUtf8(text, qsizetype(size));
        switch (type) {
        case MD_TEXT_BR:
        case MD_TEXT_SOFTBR: writer->html += u"<br/>"; break;
        case MD_TEXT_NULLCHAR: writer->run(QString(QChar::ReplacementCharacter).toHtmlEscaped()); break;
        case MD_TEXT_ENTITY: writer->run(piece); break; // the rich-text reader knows entities
        default: writer->run(escaped(piece)); break;
        }
        return 0;
    }

private:
    qreal points;
    int weight;
    bool italic;
    QFont codeFont; // of code spans
    int emphasis = 0, strong = 0, code = 0;

    void openLink(const MD_ATTRIBUTE& href)
    {
        QString address;
        for (int i = 0; href.substr_offsets[i] < href.size; ++i) {
            const MD_OFFSET from = href.substr_offsets[i];
            const QString piece = QString::fromUtf8(href.text + from, qsizetype(href.substr_offsets[i + 1] - from));
            address += href.substr_types[i] == MD_TEXT_ENTITY ? piece : escaped(piece);
        }
        html += QStringLiteral("<a href=\"%1\" style=\"text-decoration:underline\">").arg(address);
    }

    void run(const QString& escapedText)
    {
        if (escapedText.isEmpty())
            return;
        QString style;
        if (code > 0) // on the theme's ink at 8 %
            style = QStringLiteral("font-family:%1; font-size:%2pt; font-weight:%3; font-style:normal; "
                                   "background-color:rgba(235,232,225,8%)")
                        .arg(family(codeFont.family()))
                        .arg(points * 0.84)
                        .arg(int(codeFont.weight()));
        else if (strong > 0)
            style = QStringLiteral("font-weight:600; font-style:%1").arg(italic ? QStringLiteral("italic") : QStringLiteral("normal"));
        else if (emphasis > 0)
            style = QStringLiteral("font-weight:400; font-style:italic");
        html += style.isEmpty() ? escapedText : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escapedText);
    }
};

QString unstyled(const QString& text)
{
    QString body = text.toHtmlEscaped();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    body.replace(lineBreak, QStringLiteral("<br/>"));
    return body;
}

} // namespace

QString prose(const QString& text, qreal size, int weight, bool italic)
{
    Writer writer(size, weight, italic);
    const QByteArray source = guarded(text).toUtf8();
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = MD_FLAG_NOHTML;
    parser.enter_block = &Writer::enterBlock;
    parser.leave_block = &Writer::leaveBlock;
    parser.enter_span = &Writer::enterSpan;
    parser.leave_span = &Writer::leaveSpan;
    parser.text = &Writer::text;
    if (md_parse(source.constData(), MD_SIZE(source.size()), &parser, &writer) != 0)
        return writer.wrapped(unstyled(text));
    return writer.wrapped(writer.html);
}
