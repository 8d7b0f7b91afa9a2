#pragma once
// Called before the QApplication is made: the popup places itself in a screen corner, which a Wayland client
// can't do, so a Wayland session runs the program on XWayland unless the user chose a Qt platform. Windows
// has one window system and nothing to choose.

namespace platform {

void preferX11OnWayland();

}  // namespace platform
