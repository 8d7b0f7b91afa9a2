/*
 * Turns one civil day's prayer times into the occasions the settings enable, sorted by time, and
 * finds the earliest one after a moment over a run of days. An occasion whose computed time is
 * invalid is dropped, so a missing prayer time silently removes it. nextAfter pairs each day with
 * the next one so that the night can be measured up to the next Fajr.
 */
#include "core/occasion_plan.h"

#include "hijri/day_occasions.h"
#include "hijri/hijri_calendar.h"

#include <algorithm>

namespace occasions {

QList<Due> dayPlan(const prayer::DayTimes& today, const prayer::DayTimes& tomorrow, const OccasionSettings& settings,
                   int hijriAdjustDays)
{
    using namespace prayer;
    QList<Due> plan;
    const QDate day = today.date;
    const auto add = [&](const QDateTime& at, Kind kind, TimeIndex prayer = Fajr) {
        if (at.isValid())
            plan << Due{at, kind, day, prayer};
    };
    const hijri::HijriDate hijriToday = hijri::hijriDateOf(day, hijriAdjustDays);
    if (settings.friday && day.dayOfWeek() == Qt::Friday) {
        add(today[Sunrise].addSecs(3600), Kind::FridayMorning);
        // With 45 minutes, the Friday prayer reminder falls 2700 seconds before Dhuhr.
        add(today[Dhuhr].addSecs(-60 * qint64(settings.fridayMinutesBeforeDhuhr)), Kind::FridayPrayer);
    }
    if (settings.fastTomorrow) {
        const QDate next = day.addDays(1);
        // The fast is judged by tomorrow's date, but it is announced at today's Maghrib.
        if (hijri::isRecommendedFast(next, hijri::hijriDateOf(next, hijriAdjustDays)))
            add(today[Maghrib], Kind::FastTomorrow);
    }
    if (settings.dhulHijjahTen && hijriToday.month == hijri::DhulHijjah && hijriToday.day <= 10)
        add(today[Fajr], Kind::DhulHijjahTen);
    if (settings.lastThirdOfNight && today[Maghrib].isValid() && tomorrow[Fajr].isValid()) {
        const qint64 night = today[Maghrib].secsTo(tomorrow[Fajr]);
        // Maghrib at 18:00 and Fajr at 04:30 give 37800 s; two thirds of that, 25200 s, puts the
        // last third at 01:00.
        if (night > 0)
            add(today[Maghrib].addSecs(night * 2 / 3), Kind::LastThirdOfNight);
    }
    if (settings.prayerAlert) {
        for (const TimeIndex prayer : {Fajr, Dhuhr, Asr, Maghrib, Isha})
            add(today[prayer].addSecs(-60 * qint64(settings.prayerAlertMinutesBefore)), Kind::PrayerAlert, prayer);
    }
    // The sort is stable, so occasions at the same instant keep the order they were added in.
    std::stable_sort(plan.begin(), plan.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    return plan;
}

std::optional<Due> nextAfter(const QDateTime& moment, const QList<prayer::DayTimes>& days,
                             const OccasionSettings& settings, int hijriAdjustDays)
{
    std::optional<Due> first;
    for (qsizetype i = 0; i < days.size(); ++i) {
        // The last day's night runs past the days given: its last third is not known here.
        const prayer::DayTimes tomorrow = i + 1 < days.size() ? days[i + 1] : prayer::DayTimes{};
        for (const Due& due : dayPlan(days[i], tomorrow, settings, hijriAdjustDays)) {
            if (due.at > moment && (!first || due.at < first->at))
                first = due;
        }
    }
    return first;
}

}  // namespace occasions
