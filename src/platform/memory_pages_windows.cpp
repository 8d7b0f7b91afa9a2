// Windows has no advice that populates private memory in one call (PrefetchVirtualMemory reads in mapped
// files, not fresh allocations); the pages come one fault at a time.

#include "platform/memory_pages.h"

namespace platform {

void populateForWriting(void*, std::size_t) {}

}  // namespace platform
