#pragma once
// Decides, when a reminder falls due, whether it shows now, waits for a full screen or the desktop's
// do-not-disturb to end, is skipped, or
// stays away because the user is away or has paused the reminders. Asks the desktop only at these moments;
// time comes from an injectable clock.

#include "core/extra_settings.h"
#include "prayer/prayer_moments.h"

#include <QDateTime>
#include <functional>
#include <optional>

class DesktopProbe;

class ReminderGate {
public:
    using Clock = std::function<QDateTime()>;
    enum class Verdict {
        Show,    // show the reminder now
        Hold,    // one reminder waits for the full screen to end
        Skip,    // dropped: the next one comes after a full interval
        Away,    // dropped: the user is away or the screen is locked
        Paused,  // dropped: the user paused the reminders
        Quiet,   // one reminder waits for the quiet after a prayer to end (quietUntil())
    };
    // The end of the quiet after a prayer that a moment falls in; invalid outside one.
    using QuietSource = std::function<QDateTime(const QDateTime&)>;

    ReminderGate(DesktopProbe* probe, Clock clock);

    void setProbe(DesktopProbe* probe) { probe_ = probe; }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setSettings(const ExtraSettings& settings) { settings_ = settings; }
    // The occasion shown last, for this run, whether or not extras.txt could keep it.
    void setOccasionShown(const QDateTime& at) { settings_.occasionShown = at; }
    void setQuietSource(QuietSource source) { quietSource_ = std::move(source); }
    const ExtraSettings& settings() const { return settings_; }

    // A reminder falls due. While one is held, another due adds nothing: the user gets one after the full screen.
    Verdict due();
    // The desktop reported the end of the full screen. Show once when it has ended; Hold while another full
    // screen is on. The idle time is not asked here: whoever watched a film touched nothing meanwhile.
    Verdict fullScreenEnded();
    // The quiet after a prayer should have ended: the held reminder goes through due() again, so it shows once,
    // or waits on for a quiet that runs on or a full screen.
    Verdict quietEnded();
    QDateTime quietUntil() const { return quietUntil_; }
    bool holding() const { return holding_; }
    // What a held reminder (not one held by a quiet) waits for to end.
    enum class HoldCause { FullScreen, DoNotDisturb };
    HoldCause holdCause() const { return holdCause_; }
    void cancelHold()
    {
        holding_ = false;
        quietUntil_ = {};
    }

    // No reminder until the given time; a pause ends a hold.
    void pauseUntil(const QDateTime& until);
    void resume() { pausedUntil_ = {}; }
    // Whether a pause holds now; one that has run out ends here.
    bool paused();
    QDateTime pausedUntil() const { return pausedUntil_; }

    // The end of a pause "until the next morning": the first Fajr after `now` by the given prayer times, or, without
    // them, the next 06:00 of the system's clock. A pause made in the small hours so ends the same morning.
    static QDateTime nextMorning(const QDateTime& now, const prayer::PrayerCalendar* prayerTimes);
    static constexpr int kMorningHour = 6;

private:
    std::optional<HoldCause> holdCause(bool fullScreenHolds);
    bool fullScreen();
    bool doNotDisturb();
    bool locked();
    bool away();

    DesktopProbe* probe_;
    Clock clock_;
    ExtraSettings settings_;
    QuietSource quietSource_;
    QDateTime pausedUntil_;
    QDateTime quietUntil_;  // set while the held reminder waits for a quiet to end
    bool holding_ = false;
    HoldCause holdCause_ = HoldCause::FullScreen;
};
