#pragma once
// Start-up reads files, decodes pictures and builds lists it frees again; glibc keeps the freed pages of its
// heap in the process. Once start-up has settled they are handed back to the system, once.

void trimHeapAfterStartUp();
