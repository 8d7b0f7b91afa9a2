#pragma once
// The desktop's do-not-disturb switch, and a desktop probe that holds reminders back while it is on as it does
// during a full screen. Two sources are asked, each where it exists: GNOME's "show-banners" key (through the
// gsettings tool, so the program links no GLib), and the "Inhibited" property the notification service exposes
// on the session bus (KDE and others). Nothing is asked before the first reminder falls due, and nothing is
// listened to while no reminder waits.

#include "platform/desktop_probe.h"

#include <QObject>
#include <memory>

class QProcess;

class DoNotDisturb : public QObject {
    Q_OBJECT
public:
    explicit DoNotDisturb(QObject* parent = nullptr);
    ~DoNotDisturb() override;

    // Whether the desktop holds its notifications back now.
    bool on();
    // Starts listening: ended() follows once, when the switch is off again.
    void watchEnd();
    void stopWatching();

signals:
    void ended();

private slots:
    void lookAgain();

private:
    bool bannersHidden();
    bool serviceInhibited();

    bool watching_ = false;
    QProcess* monitor_ = nullptr;  // "gsettings monitor" while a reminder waits
};

// `inner` as it was, with the desktop's do-not-disturb, whose end a wait for the full screen's end waits for too.
class DoNotDisturbProbe : public DesktopProbe {
    Q_OBJECT
public:
    explicit DoNotDisturbProbe(std::unique_ptr<DesktopProbe> inner, QObject* parent = nullptr);
    ~DoNotDisturbProbe() override;

    bool activeWindowFullScreen() override;
    std::optional<qint64> idleMilliseconds() override { return inner_->idleMilliseconds(); }
    bool screenLocked() override { return inner_->screenLocked(); }
    bool doNotDisturb() override { return switch_.on(); }
    void watchFullScreenEnd() override;
    void stopWatching() override;

private:
    void oneEnded(bool& which);

    std::unique_ptr<DesktopProbe> inner_;
    DoNotDisturb switch_;
    bool innerEnded_ = true;
    bool switchEnded_ = true;
};
