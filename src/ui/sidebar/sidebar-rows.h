#pragma once

#include "bank/bank.h"
#include "ui/sidebar/list-row.h"

class Practice;

// The rows of the sidebar's list, read from the engine for one redraw.

// A group's head and, unless it is folded, its levels and the levels still without questions.
ListBlock groupRows(const Practice& practice, const Bank::Group& group);
// A section's head and, unless it is folded, its lessons and the lessons still to come.
ListBlock sectionRows(const Practice& practice, const Bank::Section& section);
// The questions the filter found, by part and group, after an empty row named "filtered-top";
// by lesson (section and lesson) or by level (group and level).
QList<ListBlock> filteredRows(const Practice& practice, const QList<Question>& found, bool byLesson);
// A block of one message.
ListBlock messageRows(const QString& text);
