#pragma once
// What the notification-area icon's tooltip says about the schedule.

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

enum class ScheduleStatus {
    Stopped,
    Waiting,  // running; the next reminder is due at a known time
    Showing,  // running; a reminder is on screen
    Held,     // running; a reminder waits for a full screen to end
    Paused,   // running; no reminder until a time
    Quiet,    // running; a reminder waits for the quiet after a prayer to end
};

struct TrayStatus {
    ScheduleStatus status = ScheduleStatus::Stopped;
    QDateTime nextDue;      // Waiting
    QDateTime pausedUntil;  // Paused, and Quiet: when the reminders come back
    // Quiet: the zone of the prayer times, in which the quiet's end is told, as the next prayer is.
    QTimeZone prayerZone{};
    bool heldByDoNotDisturb = false;  // Held: by the desktop's do-not-disturb rather than a full screen
};

namespace traytip {

// The program's name, then one line for the schedule, then `moreLines` (each a line of its own). The user's own
// times (the next reminder, a pause) are told on the system's clock; the quiet's end, which comes from the prayer
// times, in their zone.
QString text(const TrayStatus& status, const QDateTime& now, const QStringList& moreLines = {});

}  // namespace traytip
