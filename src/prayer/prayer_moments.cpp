/*
 * Answers the reminders' questions from a list of DayTimes: which part of the day a moment lies
 * in, whether it is inside a quiet window after a prayer, when either answer next changes, and
 * which prayer comes next. PrayerCalendar ties a place and settings to a zone, and its daysAround
 * builds the list that callers pass to the free functions.
 */
#include "prayer_moments.h"

#include <algorithm>

namespace prayer {

namespace {

// Sunrise is left out, so it neither opens a quiet window nor counts as the next prayer.
constexpr std::array<TimeIndex, 5> prayers = {Fajr, Dhuhr, Asr, Maghrib, Isha};

// The interval is half-open, so a moment exactly at Dhuhr already counts as past the morning.
bool within(const QDateTime& moment, const QDateTime& from, const QDateTime& until)
{
    return from <= moment && moment < until;
}

// Both answers are paired so that nextChangeAfter can compare them in one test.
struct State {
    DayPart part;
    bool quiet;
    bool operator==(const State&) const = default;
};

State stateAt(const QDateTime& moment, const QList<DayTimes>& days, int quietMinutes)
{
    return State{dayPartAt(moment, days), isQuietAt(moment, days, quietMinutes)};
}

}  // namespace

// The first day whose interval holds the moment wins. Dhuhr to Asr and Isha to Fajr give Other.
DayPart dayPartAt(const QDateTime& moment, const QList<DayTimes>& days)
{
    for (const DayTimes& day : days) {
        if (within(moment, day[Fajr], day[Dhuhr]))
            return DayPart::Morning;
        if (within(moment, day[Asr], day[Isha]))
            return DayPart::Evening;
    }
    return DayPart::Other;
}

int groupAt(const QDateTime& moment, const QList<DayTimes>& days, int otherGroup)
{
    return groupForPart(dayPartAt(moment, days), otherGroup);
}

int groupForPart(DayPart part, int otherGroup)
{
    switch (part) {
        case DayPart::Morning:
            return morningGroup;
        case DayPart::Evening:
            return eveningGroup;
        case DayPart::Other:
            break;
    }
    return otherGroup;
}

bool isQuietAt(const QDateTime& moment, const QList<DayTimes>& days, int quietMinutes)
{
    if (quietMinutes <= 0)
        return false;
    for (const DayTimes& day : days) {
        for (TimeIndex prayer : prayers) {
            // With 10 quiet minutes and Asr at 15:30, quiet runs from 15:30 until just before
            // 15:40. The 60LL keeps the seconds in 64 bits.
            if (within(moment, day[prayer], day[prayer].addSecs(quietMinutes * 60LL)))
                return true;
        }
    }
    return false;
}

QDateTime nextChangeAfter(const QDateTime& moment, const QList<DayTimes>& days, int quietMinutes)
{
    // Answers change only where an interval begins or ends.
    QList<QDateTime> boundaries;
    for (const DayTimes& day : days) {
        boundaries << day[Fajr] << day[Dhuhr] << day[Asr] << day[Isha];
        if (quietMinutes > 0) {
            for (TimeIndex prayer : prayers)
                boundaries << day[prayer] << day[prayer].addSecs(quietMinutes * 60LL);
        }
    }
    // Some boundaries change neither answer, for example where two quiet windows overlap. Those
    // are skipped, so only a real change is returned.
    std::sort(boundaries.begin(), boundaries.end());
    const State now = stateAt(moment, days, quietMinutes);
    for (const QDateTime& boundary : boundaries) {
        if (boundary > moment && !(stateAt(boundary, days, quietMinutes) == now))
            return boundary;
    }
    return {};
}

std::optional<NextPrayer> nextPrayerAfter(const QDateTime& moment, const QList<DayTimes>& days)
{
    std::optional<NextPrayer> next;
    for (const DayTimes& day : days) {
        for (TimeIndex prayer : prayers) {
            // The strict comparison keeps the earliest later time. A prayer exactly at the moment
            // is not next.
            if (day[prayer] > moment && (!next || day[prayer] < next->time))
                next = NextPrayer{prayer, day[prayer]};
        }
    }
    return next;
}

PrayerCalendar::PrayerCalendar(const PrayerPlace& place, const PrayerSettings& settings)
    : place_(place), settings_(settings), zone_(place.zoneId)
{
    // An empty or unknown zone id falls back to UTC, so the computations and formatting still have
    // a zone.
    if (!zone_.isValid())
        zone_ = QTimeZone::utc();
}

DayTimes PrayerCalendar::timesOn(QDate date) const
{
    return computeDayTimes(place_.position, date, settings_, zone_);
}

QList<DayTimes> PrayerCalendar::daysAround(const QDateTime& moment) const
{
    // The date is taken on the zone's clock: 23:30 UTC is already the next day in UTC+3.
    const QDate today = moment.toTimeZone(zone_).date();
    QList<DayTimes> days;
    // The offsets -1 to 2 give four consecutive days.
    for (int offset = -1; offset <= 2; ++offset)
        days << timesOn(today.addDays(offset));
    return days;
}

QString PrayerCalendar::formatLine(const DayTimes& day) const
{
    QStringList parts;
    for (const QDateTime& time : day.times)
        parts << time.toTimeZone(zone_).toString(QStringLiteral("HH:mm"));
    return parts.join(u' ');
}

}  // namespace prayer
