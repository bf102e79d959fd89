#pragma once

#include "engine/kept.h"
#include "engine/practice.h"

#include <QObject>
#include <tuple>

// Makes a view follow a slice of the kept state, the twin of followRound: after a change of the
// kept state, calls `redraw` only when one of the given fields differs from when the view last
// saw it. The slice is kept as a copy; the sets and maps in it share their data with the kept
// state, so copying and comparing an unchanged one costs next to nothing.
template <typename View, typename... Fields>
void followKept(View* view, const Practice& practice, void (View::*redraw)(), Fields Kept::*... fields)
{
    static_assert(sizeof...(Fields) > 0, "a view follows at least one field");
    const auto slice = [&practice, fields...] { return std::make_tuple(practice.kept().*fields...); };
    QObject::connect(&practice, &Practice::keptChanged, view, [view, redraw, slice, seen = slice()]() mutable {
        auto now = slice();
        if (now == seen)
            return;
        seen = std::move(now);
        (view->*redraw)();
    });
}
