#pragma once

#include <QtGlobal>

// Our sizes are device-independent pixels; Qt's point sizes follow the screen's resolution,
// so a size is converted here once before it reaches a QFont or a style sheet.
qreal qtPoints(qreal size);
