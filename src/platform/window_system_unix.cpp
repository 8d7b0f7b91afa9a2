/*
 * Sets the xcb platform for a Wayland session unless QT_QPA_PLATFORM is already set.
 */
#include "platform/window_system.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void preferX11OnWayland()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Either variable alone marks a Wayland session.
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace platform
