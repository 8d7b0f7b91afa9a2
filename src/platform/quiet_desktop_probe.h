#pragma once
// The probe of a desktop that can't be asked: never full screen, never idle, never locked.

#include "platform/desktop_probe.h"

class QuietDesktopProbe : public DesktopProbe {
    Q_OBJECT
public:
    using DesktopProbe::DesktopProbe;
    bool activeWindowFullScreen() override { return false; }
    std::optional<qint64> idleMilliseconds() override { return std::nullopt; }
    bool screenLocked() override { return false; }
    // Nothing is ever full screen here, so a wait ends at once.
    void watchFullScreenEnd() override
    {
        QMetaObject::invokeMethod(this, &DesktopProbe::fullScreenEnded, Qt::QueuedConnection);
    }
    void stopWatching() override {}
};
