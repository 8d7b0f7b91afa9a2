#pragma once
// The system colours a stored colour may name (0x8000000F: button face), taken from the application's palette.

#include "controls/colour.h"

// A system colour becomes the plain colour the palette gives its index (black for an index the system doesn't
// know); a plain colour stays as it is.
colour::Bgr ResolveColor(colour::Bgr c);
