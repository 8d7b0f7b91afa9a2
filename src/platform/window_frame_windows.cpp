#include "platform/window_frame.h"

namespace platform {

// Windows: Qt::MSWindowsFixedSizeDialogHint already gives a fixed window no sizing border and no maximise box.
void offerNoResizing(QWindow*) {}

}  // namespace platform
