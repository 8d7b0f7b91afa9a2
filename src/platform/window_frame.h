#pragma once
// What a window of a fixed size asks of the window manager's frame around it.

class QWindow;

namespace platform {

// Asks the window manager to offer neither resizing nor maximising for `window`:
// no such actions, no such buttons. The fixed size alone is not enough everywhere: Qt offers resizing in the
// frame hints of every window that has a title bar. Call it before the window is shown, and again after its
// window flags changed. Where the window system has no such hints it does nothing.
void offerNoResizing(QWindow* window);

}  // namespace platform
