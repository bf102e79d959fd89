#pragma once

#include "engine/scoring.h"

#include <QColor>
#include <QString>

class Glow;
struct RowFont;

// A row's percentage: the share's percent followed by "%", in ink2, in ink4 when the row is
// off, and in the glow after a score change that touched the row (`lit`).
struct PercentText
{
    Share share;
    bool lit = false;
    bool off = false;

    QString text() const;
    QColor color(const Glow& glow) const;
    static const RowFont& font();

    friend bool operator==(const PercentText&, const PercentText&) = default;
};
