#pragma once
// Registers the resources compiled into the core library (icons, pictures, the built-in list). Static
// libraries can't do this by themselves; safe to call more than once.

void initCoreResources();
