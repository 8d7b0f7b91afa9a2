#include "startup_memory.h"

#include "platform/memory_pages.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// After the schedule has filled its defaults (a second after start-up) and the first events are handled.
constexpr int kSettledMs = 2000;

}  // namespace

void trimMemoryAfterStartUp()
{
    QTimer::singleShot(kSettledMs, [] {
#ifdef __GLIBC__
        // Measured: about 0.4 MB of a start into the notification area, nothing lost for a start with the window.
        malloc_trim(0);
#endif
        platform::releaseProgramCodePages();
    });
}
