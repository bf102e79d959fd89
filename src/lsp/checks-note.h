#pragma once

#include "diagnostic.h"

#include <QString>

// What the checks file's diagnostics say about the learner's code, in one sentence: the
// names the checks call or use that the code does not define ("The checks call
// `largest(_:)`, which your code does not define."). Empty when there are none; every other
// problem of the checks file is left out, as it is not the learner's to mend.
QString checksNote(const QString& checks, const QList<Diagnostic>& diagnostics);
