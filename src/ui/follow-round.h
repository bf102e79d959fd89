#pragma once

#include "engine/round.h"

#include <QPointer>

// Makes a view follow a round: forgets the round it held, with every connection from it to the
// view, holds the new one and connects the given change signals of it to `redraw`. Answers
// false, and changes nothing, when the round is the one already held. The round is held in a
// QPointer, so a round dropped by the engine never dangles.
template <typename View, typename... Changed>
bool followRound(View* view, QPointer<const Round>& held, const Round* round, void (View::*redraw)(), Changed... changed)
{
    if (held == round)
        return false;
    if (held)
        held->disconnect(view);
    held = round;
    if (round)
        (QObject::connect(round, changed, view, redraw), ...);
    return true;
}
