#include "platform/window_frame.h"

namespace platform {

// Without X11 there are no frame hints to give; the fixed size is all the window manager learns.
void offerNoResizing(QWindow*) {}

}  // namespace platform
