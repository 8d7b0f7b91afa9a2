/*
 * Does nothing, since Windows has only one window system.
 */
#include "platform/window_system.h"

namespace platform {

void preferX11OnWayland() {}

}  // namespace platform
