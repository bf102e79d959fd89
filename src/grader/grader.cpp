#include "grader.h"

#include "sandbox.h"

#include <QtGlobal>

#include <mutex>

// Resources of a static library register only when asked to, outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(tavolin_grader_resources);
}

QString Grader::defaultSandbox()
{
    static std::once_flag once;
    std::call_once(once, registerResources);
    return bundledSandboxProfile();
}
