#pragma once

#include <QList>
#include <QString>
#include <optional>

// One part of a question's prompt, as the description view lays it out. A prompt is written in
// a small subset of Markdown; reading never fails, and any text that is no recognised form is
// a paragraph.
struct DescriptionPart
{
    enum class Kind { paragraph, label, code, list };

    struct Item
    {
        std::optional<QString> number; // the digits and "." of a numbered item; none for a bullet
        QString text;

        friend bool operator==(const Item&, const Item&) = default;
    };

    Kind kind = Kind::paragraph;
    QString text;      // paragraph, label and code
    QList<Item> items; // list

    static DescriptionPart paragraph(const QString& text) { return {Kind::paragraph, text, {}}; }
    static DescriptionPart label(const QString& text) { return {Kind::label, text, {}}; }
    static DescriptionPart code(const QString& text) { return {Kind::code, text, {}}; }
    static DescriptionPart list(const QList<Item>& items) { return {Kind::list, {}, items}; }

    friend bool operator==(const DescriptionPart&, const DescriptionPart&) = default;

    // The parts of a prompt.
    static QList<DescriptionPart> read(const QString& text);

    // The rules for one trimmed line, and for a paragraph that may be wholly bold.
    static std::optional<QString> heading(const QString& line);
    static std::optional<Item> item(const QString& line);
    static std::optional<QString> onlyBold(const QString& text);
};

// `code` with every end-of-line result comment moved onto its own line under its call, for
// examples too wide for the room.
QString commentsBelow(const QString& code);

// Qt rich text (an HTML fragment) of `text` with its inline Markdown styled: emphasis, strong
// emphasis, code spans and links, in the Spectral faces at `size` points, the body at `weight`
// (400 regular, 300 light) and upright or italic. Block forms are never read and white space is
// kept; text that cannot be parsed is shown unstyled.
QString prose(const QString& text, qreal size, int weight = 400, bool italic = false);
