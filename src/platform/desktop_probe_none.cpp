// Desktops this program can't look into: reminders are never held back.

#include "platform/desktop_probe.h"
#include "platform/quiet_desktop_probe.h"

std::unique_ptr<DesktopProbe> makeDesktopProbe(QObject* parent)
{
    return std::make_unique<QuietDesktopProbe>(parent);
}
