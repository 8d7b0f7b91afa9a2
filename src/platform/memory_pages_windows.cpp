// Windows has no advice that populates private memory in one call (PrefetchVirtualMemory reads in mapped
// files, not fresh allocations); the pages come one fault at a time. Its working set trims itself: the program's
// code pages are left to it.

#include "platform/memory_pages.h"

namespace platform {

void populateForWriting(void*, std::size_t) {}

void releaseProgramCodePages() {}

void releaseStartUpMemory(std::chrono::milliseconds) {}

}  // namespace platform
