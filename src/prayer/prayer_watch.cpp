#include "prayer_watch.h"

namespace prayer {

PrayerWatch::PrayerWatch(const PrayerCalendar& calendar, int quietMinutes, Clock clock, QObject* parent)
    : QObject(parent), calendar_(calendar), quietMinutes_(quietMinutes), clock_(std::move(clock))
{
    timer_.setSingleShot(true);
    // Whole-second accuracy is plenty for minutes-long windows and lets the system batch the wake-up.
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &PrayerWatch::refresh);
    refresh();
}

int PrayerWatch::groupFor(int otherGroup) const
{
    return groupForPart(dayPart_, otherGroup);
}

void PrayerWatch::setCalendar(const PrayerCalendar& calendar, int quietMinutes)
{
    calendar_ = calendar;
    quietMinutes_ = quietMinutes;
    refresh();
}

void PrayerWatch::setQuietMinutes(int minutes)
{
    quietMinutes_ = minutes;
    refresh();
}

void PrayerWatch::refresh()
{
    const QDateTime now = clock_();
    const QList<DayTimes> days = calendar_.daysAround(now);
    const DayPart part = dayPartAt(now, days);
    const bool quiet = isQuietAt(now, days, quietMinutes_);
    const std::optional<NextPrayer> nextPrayer = nextPrayerAfter(now, days);
    nextCheck_ = nextChangeAfter(now, days, quietMinutes_);
    if (!nextCheck_.isValid())
        nextCheck_ = now.addSecs(24 * 3600);  // not reached with the days around now; a day later asks again
    // The next prayer is shown to the user, so its passing is a change too (Maghrib changes nothing else).
    if (nextPrayer && nextPrayer->time < nextCheck_)
        nextCheck_ = nextPrayer->time;
    // A second late, so that the clock stands past the boundary when the timer wakes.
    timer_.start(std::chrono::milliseconds(now.msecsTo(nextCheck_) + 1000));

    const auto prayerOf = [](const std::optional<NextPrayer>& p) { return p ? p->time : QDateTime(); };
    const bool different = part != dayPart_ || quiet != quiet_ || prayerOf(nextPrayer) != prayerOf(nextPrayer_);
    nextPrayer_ = nextPrayer;
    dayPart_ = part;
    quiet_ = quiet;
    if (different)
        emit changed();
}

}  // namespace prayer
