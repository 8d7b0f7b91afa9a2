#pragma once
// A large buffer that is about to be filled at once (a whole file read into it) costs one page fault for each
// of its pages, a few microseconds apiece on a virtual machine. Asking the kernel for all of them in one call
// costs a fraction of that.

#include <chrono>
#include <cstddef>

namespace platform {

// Backs the whole pages inside [start, start + size) with writable memory now. Only a hint: where the system
// offers no such call, or refuses it, nothing happens and the pages come one fault at a time as before.
void populateForWriting(void* start, std::size_t size);

// Hands back the pages of the program's own code and constants that are mapped into the process: start-up runs
// through most of them once, and the kernel maps the neighbours of each page it reads in as well. The pages
// stay in the system's file cache and come back, a fault at a time, when code is run again; data the program has
// written is never touched. Does nothing while a debugger is attached (its breakpoints live in copies of code
// pages) or where the system offers no such call.
void releaseProgramCodePages();

// Start-up reads files, decodes pictures and builds lists it frees again, and runs through most of the program's
// code once; the C library keeps the freed pages of its heap in the process, and the code pages stay mapped. Once
// start-up has settled (`settled` from now, in the event loop) both are handed back to the system, once. The code
// that does it lives here, beside the release, so that running it again maps as few pages back as can be.
void releaseStartUpMemory(std::chrono::milliseconds settled);

}  // namespace platform
