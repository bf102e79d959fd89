#pragma once

#include <QString>
#include <optional>
#include <string_view>

// The text of one JSON string as a QString, its escapes undone on the way: raw is what stands
// between the quotes, which the parser has already found to be UTF-8 with no control
// character written raw. Answers none at an escape JSON does not have, or at a \u escape of
// half a surrogate pair that lacks its other half, and puts that escape's offset in raw into
// bad.
std::optional<QString> jsonString(std::string_view raw, qsizetype* bad);
