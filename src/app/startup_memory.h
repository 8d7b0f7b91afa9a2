#pragma once
// Start-up reads files, decodes pictures and builds lists it frees again, and runs through most of the program's
// code once; glibc keeps the freed pages of its heap in the process, and the code pages stay mapped. Once start-up
// has settled both are handed back to the system, once.

void trimMemoryAfterStartUp();
