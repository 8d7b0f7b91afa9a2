#pragma once
// A desktop for tests: full screen, idle time and lock set by the test; the end of a full screen is
// announced by the test too, as the X events would.

#include "platform/desktop_probe.h"

class FakeDesktopProbe : public DesktopProbe {
public:
    using DesktopProbe::DesktopProbe;

    bool activeWindowFullScreen() override
    {
        ++questions;
        return fullScreen;
    }
    std::optional<qint64> idleMilliseconds() override
    {
        ++questions;
        return idleMs;
    }
    bool screenLocked() override
    {
        ++questions;
        return locked;
    }
    bool doNotDisturb() override
    {
        ++doNotDisturbQuestions;
        return quiet;
    }
    void watchFullScreenEnd() override { watching = true; }
    void stopWatching() override { watching = false; }

    // The full screen ends: the probe tells those who listen, as its X events would.
    void endFullScreen()
    {
        fullScreen = false;
        if (watching) {
            watching = false;
            emit fullScreenEnded();
        }
    }

    bool fullScreen = false;
    std::optional<qint64> idleMs = 0;
    bool locked = false;
    bool quiet = false;  // the desktop's do-not-disturb
    bool watching = false;
    int questions = 0;              // full screen, idle time, lock
    int doNotDisturbQuestions = 0;  // asked at every due reminder, whatever the options
};
