#pragma once
// When the occasions of the week and the Hijri year fall due: the Friday reminders (al-Kahf in the morning, the
// Friday prayer before Dhuhr), the evening before a recommended fast, the takbir of the first ten days of
// Dhul-Hijjah, the start of the last third of the night and the prayer-time alert. Plain arithmetic on the
// prayer times and the Hijri calendar; the schedule sets one timer to the first instant it gives.

#include "prayer/prayer_times.h"

#include <QDateTime>
#include <QList>
#include <optional>

struct OccasionSettings {
    bool friday = true;
    int fridayMinutesBeforeDhuhr = 45;
    bool fastTomorrow = true;
    bool dhulHijjahTen = true;
    bool lastThirdOfNight = false;
    bool prayerAlert = false;
    int prayerAlertMinutesBefore = 0;  // 0: at the prayer's time

    static constexpr int kMaxMinutesBefore = 120;

    bool operator==(const OccasionSettings&) const = default;
};

namespace occasions {

enum class Kind { FridayMorning, FridayPrayer, FastTomorrow, DhulHijjahTen, LastThirdOfNight, PrayerAlert };

struct Due {
    QDateTime at;  // when it falls due (UTC)
    Kind kind = Kind::FridayMorning;
    QDate civilDay;                           // the day it belongs to: the day whose evening or night it is
    prayer::TimeIndex prayer = prayer::Fajr;  // PrayerAlert: which prayer

    bool operator==(const Due&) const = default;
};

// The occasions of the civil day `today` (its times, and the next day's for the night), in time order. The day
// before a fast and the Friday are the civil days; the Hijri date takes the user's adjustment.
QList<Due> dayPlan(const prayer::DayTimes& today, const prayer::DayTimes& tomorrow, const OccasionSettings& settings,
                   int hijriAdjustDays);

// The first occasion due after `moment`, among those of the days in `days` (consecutive, as
// PrayerCalendar::daysAround gives them).
std::optional<Due> nextAfter(const QDateTime& moment, const QList<prayer::DayTimes>& days,
                             const OccasionSettings& settings, int hijriAdjustDays);

}  // namespace occasions
