#pragma once
// What the prayer times ask of the reminders at a moment: which group the time of day calls for, whether the
// reminders keep quiet after a prayer, and when either answer next changes (so one single-shot timer suffices).

#include "prayer_times.h"
#include "zone_places.h"

#include <QList>
#include <QTimeZone>
#include <optional>

namespace prayer {

// From Fajr until Dhuhr the morning remembrances, from Asr until Isha the evening ones, otherwise the user's own.
enum class DayPart { Morning, Evening, Other };

// The numbers of the morning and evening groups among the four groups of remembrances.
inline constexpr int morningGroup = 2;
inline constexpr int eveningGroup = 3;

// Each function takes the times of consecutive days around the moment, as PrayerCalendar::daysAround gives them.
DayPart dayPartAt(const QDateTime& moment, const QList<DayTimes>& days);
// The group a part of the day calls for: morning, evening, or the group the user named for other hours.
int groupForPart(DayPart part, int otherGroup);
int groupAt(const QDateTime& moment, const QList<DayTimes>& days, int otherGroup);

// Inside the `quietMinutes` after Fajr, Dhuhr, Asr, Maghrib or Isha (sunrise is no prayer). 0 minutes: never.
bool isQuietAt(const QDateTime& moment, const QList<DayTimes>& days, int quietMinutes);

// The first moment after `moment` at which dayPartAt or isQuietAt answers differently; invalid when the days
// given end before one.
QDateTime nextChangeAfter(const QDateTime& moment, const QList<DayTimes>& days, int quietMinutes);

struct NextPrayer {
    TimeIndex prayer = Fajr;
    QDateTime time;  // UTC
};
// The first of the five prayers strictly after the moment.
std::optional<NextPrayer> nextPrayerAfter(const QDateTime& moment, const QList<DayTimes>& days);

// A place with its settings: the times of any date, in the place's zone.
class PrayerCalendar {
public:
    PrayerCalendar(const PrayerPlace& place, const PrayerSettings& settings);

    const PrayerPlace& place() const { return place_; }
    const PrayerSettings& settings() const { return settings_; }
    const QTimeZone& zone() const { return zone_; }

    // The times of a civil date of the zone: its Dhuhr falls on that date on the zone's clock.
    DayTimes timesOn(QDate date) const;
    // The day before, the day of, and two days after the moment's date in the zone: enough for every question
    // above, even where Fajr falls before midnight or a quiet time runs past it.
    QList<DayTimes> daysAround(const QDateTime& moment) const;

    // "HH:MM HH:MM HH:MM HH:MM HH:MM HH:MM" in the zone's local time.
    QString formatLine(const DayTimes& day) const;

private:
    PrayerPlace place_;
    PrayerSettings settings_;
    QTimeZone zone_;
};

}  // namespace prayer
