// Demonstration scripts.
#include "practice.h"

void Practice::play(const QString&)
{
    // The demonstration steps are read and played here.
}
