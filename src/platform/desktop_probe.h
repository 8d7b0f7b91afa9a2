#pragma once
// What the reminder schedule asks of the desktop when a reminder falls due: is the active window full
// screen, how long has the user been idle, is the screen locked; and, while a reminder waits, a signal when
// the full screen has ended. One implementation per platform; nothing runs while no reminder waits.

#include <QObject>
#include <memory>
#include <optional>

class DesktopProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DesktopProbe() override = default;

    // Whether the window that has the user's attention covers the screen (a film, a slide show, a game).
    virtual bool activeWindowFullScreen() = 0;
    // Milliseconds since the user last touched the keyboard or the mouse; nothing when the desktop can't say.
    virtual std::optional<qint64> idleMilliseconds() = 0;
    // Whether the screen is locked or blanked by the screen saver.
    virtual bool screenLocked() = 0;
    // Whether the desktop's do-not-disturb is on; a reminder then waits as for a full screen, and the end of the
    // wait (fullScreenEnded) also waits for it to be off.
    virtual bool doNotDisturb() { return false; }

    // Starts listening for the end of the full screen: fullScreenEnded() follows once, when the active
    // window is no longer full screen (or is gone). Until then the probe listens to what the desktop
    // reports, and looks again at intervals where that may leave the end untold; stopWatching() ends the
    // listening early.
    virtual void watchFullScreenEnd() = 0;
    virtual void stopWatching() = 0;

signals:
    void fullScreenEnded();
};

// The probe of the platform the program runs on. Where the desktop is not understood (the offscreen
// platform of the tests, a Wayland session without XWayland, another system) it answers "not full screen,
// not idle, not locked" and never signals.
std::unique_ptr<DesktopProbe> makeDesktopProbe(QObject* parent = nullptr);
