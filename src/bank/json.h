#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One value of a JSON document, as read by parseJson. Numbers that are whole and fit 64
// bits are integers (9, 9.0 and 9e0 alike); every other number is kept as a double.
struct JsonValue {
    enum class Kind { null, boolean, integer, number, string, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    qint64 integer = 0;
    double number = 0;
    QString string;
    std::vector<JsonValue> items;                            // an array's values
    std::vector<std::pair<std::string, JsonValue>> members;  // an object's keys (UTF-8), in order

    // The value of the first member with this key; null when the object has none.
    const JsonValue* member(std::string_view key) const;
};

// Where and why a text is not JSON.
struct JsonError {
    QString message;
    qsizetype offset = 0; // in bytes from the start
};

// A strict reader of RFC 8259 JSON in UTF-8: nothing before or after the one value but white
// space, no trailing commas, no comments, valid UTF-8 and escapes only. Nesting deeper than
// 512 is refused rather than risk the stack, and more than mostValues values rather than
// memory (each takes about a hundred bytes; a bank of 5,000 questions has some 100,000).
std::optional<JsonValue> parseJson(const QByteArray& text, JsonError* error = nullptr,
                                   qsizetype mostValues = 2'000'000);
