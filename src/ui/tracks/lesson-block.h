#pragma once

#include "bank/bank.h"
#include "ui/sidebar/list-row.h"

struct TrackShown;

// A lesson of the shown track as rows of its view: its head, and under it, unless folded,
// its why and its steps from the highest down, the steps nested under another Medium of the
// 75 framed by a nest block for that Medium.
ListBlock lessonBlock(const TrackShown& shown, const Bank::Track::Lesson& lesson, bool first);
