#pragma once

#include "bank/bank.h"
#include "ui/sidebar/list-row.h"

class Practice;

// The LeetCode 75 as rows of the sidebar's list, read from the engine for one redraw: the
// sections the filter leaves, each with its problems, or a message when there are none.
QList<ListBlock> leetCodeList(const Practice& practice);
// A section's head and, unless it is folded, its Easy and Medium rows. `section` is already
// narrowed by the filter; `open` shows it unfolded whatever the kept folds say.
ListBlock leetCodeSectionRows(const Practice& practice, const Bank::LeetCodeSection& section, bool open);
