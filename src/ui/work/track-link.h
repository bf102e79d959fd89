#pragma once

#include <QString>
#include <functional>
#include <optional>

// The LeetCode number a track link names: for an address "tavolin-track://N", its host N read
// as a whole decimal number (an optional sign, then digits). None for any other address, and
// for a host that is missing, empty or not such a number.
std::optional<qint64> trackNumber(const QString& link);

// A clicked link: a track link goes to `onTrack` with its number; any other address to the
// desktop's default handling, which ignores one that does not parse.
void openLink(const QString& link, const std::function<void(qint64)>& onTrack);
