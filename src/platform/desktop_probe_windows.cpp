// Windows: the shell's notification state tells a full-screen program, a presentation and a locked or
// screen-saved desktop; GetLastInputInfo gives the idle time. Windows sends no notice when the shell's state
// changes, so a waiting reminder looks again every few seconds, and only while it waits.

#include "platform/desktop_probe.h"

#include <QTimer>

// windows.h before shellapi.h, which uses its types without including it.
#include <windows.h>

#include <shellapi.h>

namespace {

constexpr int kLookAgainMs = 3000;

std::optional<QUERY_USER_NOTIFICATION_STATE> shellState()
{
    QUERY_USER_NOTIFICATION_STATE state{};
    if (FAILED(SHQueryUserNotificationState(&state)))
        return std::nullopt;
    return state;
}

class WindowsDesktopProbe : public DesktopProbe {
public:
    explicit WindowsDesktopProbe(QObject* parent) : DesktopProbe(parent)
    {
        lookAgain_.setSingleShot(true);
        lookAgain_.setInterval(kLookAgainMs);
        connect(&lookAgain_, &QTimer::timeout, this, [this] {
            if (activeWindowFullScreen()) {
                lookAgain_.start();
                return;
            }
            emit fullScreenEnded();
        });
    }

    bool activeWindowFullScreen() override
    {
        const auto state = shellState();
        return state &&
               (*state == QUNS_BUSY || *state == QUNS_RUNNING_D3D_FULL_SCREEN || *state == QUNS_PRESENTATION_MODE);
    }

    std::optional<qint64> idleMilliseconds() override
    {
        LASTINPUTINFO input{};
        input.cbSize = sizeof(input);
        if (!GetLastInputInfo(&input))
            return std::nullopt;
        return qint64(DWORD(GetTickCount() - input.dwTime));
    }

    bool screenLocked() override
    {
        const auto state = shellState();
        return state && *state == QUNS_NOT_PRESENT;
    }

    void watchFullScreenEnd() override { lookAgain_.start(); }
    void stopWatching() override { lookAgain_.stop(); }

private:
    QTimer lookAgain_;
};

}  // namespace

std::unique_ptr<DesktopProbe> makeDesktopProbe(QObject* parent)
{
    return std::make_unique<WindowsDesktopProbe>(parent);
}
