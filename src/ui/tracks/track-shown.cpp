#include "ui/tracks/track-shown.h"

#include <algorithm>

int TrackShown::doneCount(const QStringList& ids) const
{
    return int(std::count_if(ids.cbegin(), ids.cend(), [this](const QString& id) { return done(id); }));
}
