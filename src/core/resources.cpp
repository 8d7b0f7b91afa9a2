/*
 * Registers both resource sets on the first call only, through a function-local static.
 */
#include "core/resources.h"

#include <QtGlobal>

static void registerCoreResources()
{
    Q_INIT_RESOURCE(core);
    Q_INIT_RESOURCE(assets);
}

void initCoreResources()
{
    static const bool done = [] {
        registerCoreResources();
        return true;
    }();
    Q_UNUSED(done);
}
