// The engine without a window: plays the script of TAVOLIN_DEMO (or TAVOLIN_STEPS with
// TAVOLIN_SUPPORT) on the questions it loads, e.g. the rules self-check:
//   TAVOLIN_BANK=course.json TAVOLIN_DEMO=selftest tavolin-engine
#include "engine/practice.h"
#include "engine/script.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Practice practice;
    if (!practice.script())
        return 0; // nothing to play
    Script script(practice);
    script.start();
    return QCoreApplication::exec();
}
