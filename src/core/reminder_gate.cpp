/*
 * Decides what happens to each due reminder, from a pause, a current hold, a quiet end time given
 * by a callback, the desktop probe and the settings. due() is the entry point. A reminder it holds
 * is released later through quietEnded() or fullScreenEnded(). While holding_ is set, a valid
 * quietUntil_ marks a wait for a quiet, and an invalid one marks a wait for a full screen or
 * do-not-disturb. A null probe reports no full screen, no do-not-disturb and no lock.
 */
#include "core/reminder_gate.h"

#include "platform/desktop_probe.h"

ReminderGate::ReminderGate(DesktopProbe* probe, Clock clock) : probe_(probe), clock_(std::move(clock)) {}

ReminderGate::Verdict ReminderGate::due()
{
    if (paused())
        return Verdict::Paused;
    if (holding_)
        return quietUntil_.isValid() ? Verdict::Quiet : Verdict::Hold;
    if (quietSource_) {
        // Once a quiet is found, the gate holds until quietEnded(). Later dues return Quiet
        // without asking the desktop.
        if (const QDateTime until = quietSource_(clock_()); until.isValid()) {
            holding_ = true;
            quietUntil_ = until;
            return Verdict::Quiet;
        }
    }
    // The full screen comes first: a film is watched without touching anything, which is not being away. The
    // desktop's do-not-disturb holds as a full screen does, whatever the full-screen option says: it is the
    // user's own word on the desktop.
    if (const std::optional<HoldCause> cause = holdCause(settings_.holdWhileFullScreen)) {
        // With Skip chosen nothing is held: holding_ stays false, so the next due asks the desktop
        // again.
        if (settings_.afterFullScreen == ExtraSettings::AfterFullScreen::Skip)
            return Verdict::Skip;
        holding_ = true;
        holdCause_ = *cause;
        return Verdict::Hold;
    }
    if (away())
        return Verdict::Away;
    return Verdict::Show;
}

ReminderGate::Verdict ReminderGate::quietEnded()
{
    if (!holding_ || !quietUntil_.isValid())
        return Verdict::Skip;
    cancelHold();
    // Going back through due() checks the pause, the quiet source and the desktop again, so a
    // quiet followed at once by another returns Quiet again.
    return due();
}

ReminderGate::Verdict ReminderGate::fullScreenEnded()
{
    if (!holding_ || quietUntil_.isValid())
        return Verdict::Skip;
    if (paused()) {
        holding_ = false;
        return Verdict::Paused;
    }
    // Here the full screen always holds, whatever holdWhileFullScreen says.
    if (const std::optional<HoldCause> cause = holdCause(true)) {
        holdCause_ = *cause;
        return Verdict::Hold;
    }
    holding_ = false;
    if (settings_.pauseWhileAway && locked())
        return Verdict::Away;
    return Verdict::Show;
}

void ReminderGate::pauseUntil(const QDateTime& until)
{
    pausedUntil_ = until;
    cancelHold();
}

bool ReminderGate::paused()
{
    if (!pausedUntil_.isValid())
        return false;
    if (clock_() < pausedUntil_)
        return true;
    // An expired pause is cleared on the first check past its end, so pausedUntil() is invalid
    // from then on.
    pausedUntil_ = {};
    return false;
}

QDateTime ReminderGate::nextMorning(const QDateTime& now, const prayer::PrayerCalendar* prayerTimes)
{
    if (prayerTimes) {
        // Takes the first valid Fajr strictly after now, in the order daysAround gives the days.
        for (const prayer::DayTimes& day : prayerTimes->daysAround(now)) {
            if (const QDateTime& fajr = day[prayer::Fajr]; fajr.isValid() && fajr > now)
                return fajr;
        }
    }
    const QDateTime local = now.toLocalTime();
    const QTime morning(kMorningHour, 0);
    // At 05:30 the result is 06:00 the same day. At exactly 06:00 or later it is 06:00 the next
    // day.
    return QDateTime(local.time() < morning ? local.date() : local.date().addDays(1), morning);
}

// The do-not-disturb is told first: it is the user's own word and usually outlasts a film.
std::optional<ReminderGate::HoldCause> ReminderGate::holdCause(bool fullScreenHolds)
{
    if (doNotDisturb())
        return HoldCause::DoNotDisturb;
    if (fullScreenHolds && fullScreen())
        return HoldCause::FullScreen;
    return std::nullopt;
}

bool ReminderGate::fullScreen()
{
    return probe_ && probe_->activeWindowFullScreen();
}

bool ReminderGate::doNotDisturb()
{
    return probe_ && probe_->doNotDisturb();
}

bool ReminderGate::locked()
{
    return probe_ && probe_->screenLocked();
}

bool ReminderGate::away()
{
    if (!settings_.pauseWhileAway || !probe_)
        return false;
    if (probe_->screenLocked())
        return true;
    const auto idle = probe_->idleMilliseconds();
    // With awayMinutes 5 the threshold is 300000 ms. An idle time the probe can't give never
    // counts as away.
    return idle && *idle >= qint64(settings_.awayMinutes) * 60 * 1000;
}
