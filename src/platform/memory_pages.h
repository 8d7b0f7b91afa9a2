#pragma once
// A large buffer that is about to be filled at once (a whole file read into it) costs one page fault for each
// of its pages, a few microseconds apiece on a virtual machine. Asking the kernel for all of them in one call
// costs a fraction of that.

#include <cstddef>

namespace platform {

// Backs the whole pages inside [start, start + size) with writable memory now. Only a hint: where the system
// offers no such call, or refuses it, nothing happens and the pages come one fault at a time as before.
void populateForWriting(void* start, std::size_t size);

}  // namespace platform
