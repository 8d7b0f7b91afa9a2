// Linux 5.14 and later populate a range with madvise(MADV_POPULATE_WRITE); older kernels answer EINVAL and
// other Unix systems have no such advice.

#include "platform/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>
#include <cstdint>

#if defined(__linux__) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23  // older C libraries lack the name; the kernel decides whether it knows it
#endif

namespace platform {

void populateForWriting(void* start, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // madvise takes whole pages; the partial ones at either end are shared with other data and are left alone.
    const auto first = (std::uintptr_t(start) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(start) + size) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)size;
#endif
}

}  // namespace platform
