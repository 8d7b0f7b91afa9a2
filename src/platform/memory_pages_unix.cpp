// Linux 5.14 and later populate a range with madvise(MADV_POPULATE_WRITE); older kernels answer EINVAL and
// other Unix systems have no such advice. The program's own pages are found through the loader's list of
// segments, a Linux and BSD call; macOS has none and keeps them.

#include "platform/memory_pages.h"

#include <QByteArray>
#include <QFile>
#include <QTimer>

#include <sys/mman.h>
#include <unistd.h>
#include <array>
#include <cstdint>

#ifdef __linux__
#include <link.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__linux__) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23  // older C libraries lack the name; the kernel decides whether it knows it
#endif

#ifdef __linux__
namespace {

bool underDebugger()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return true;  // unknown: keep the pages
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed() != "0";
    }
    return true;
}

bool hasTextRelocations(const dl_phdr_info& program)
{
    for (int i = 0; i < program.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = program.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(program.dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

// The first object the loader lists is the program; its segments without write permission hold only what the
// file holds (no relocation writes there unless it says so), so dropping their pages loses nothing. The ranges
// are all found before the first is dropped: reading the segment list again would map its pages back.
int releaseReadOnlySegments(dl_phdr_info* program, std::size_t, void*)
{
    if (hasTextRelocations(*program))
        return 1;
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    struct Range {
        std::uintptr_t first = 0, end = 0;
    };
    std::array<Range, 16> ranges{};
    std::size_t count = 0;
    for (int i = 0; i < program->dlpi_phnum && count < ranges.size(); ++i) {
        const ElfW(Phdr)& header = program->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W))
            continue;
        // Whole pages only: a page shared with a writable segment keeps what was written to it.
        const std::uintptr_t start = program->dlpi_addr + header.p_vaddr;
        const std::uintptr_t first = (start + page - 1) & ~(page - 1);
        const std::uintptr_t end = (start + header.p_memsz) & ~(page - 1);
        if (end > first)
            ranges[count++] = {first, end};
    }
    for (std::size_t i = 0; i < count; ++i)
        madvise(reinterpret_cast<void*>(ranges[i].first), ranges[i].end - ranges[i].first, MADV_DONTNEED);
    return 1;  // the program alone; the libraries' pages are shared with other programs
}

}  // namespace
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

void releaseProgramCodePages()
{
#ifdef __linux__
    if (!underDebugger())
        dl_iterate_phdr(releaseReadOnlySegments, nullptr);
#endif
}

void releaseStartUpMemory(std::chrono::milliseconds settled)
{
    QTimer::singleShot(settled, [] {
#ifdef __GLIBC__
        // Measured: about 0.4 MB of a start into the notification area, nothing lost for a start with the window.
        malloc_trim(0);
#endif
        releaseProgramCodePages();
    });
}

}  // namespace platform
