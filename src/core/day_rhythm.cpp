/*
 * Keeps one lazily built PrayerWatch for the chosen place and relays its changed signal, and a
 * midnight timer's, as DayRhythm::changed. The watch starts on the first call that needs times,
 * with Makkah's calendar until setChoice has been called. chosenCalendar records the system zone
 * it resolved under, and setChoice and refresh rebuild the watch's calendar when the choice or
 * that zone differs. Group, quiet end and next-prayer line are all read through the watch, while
 * hijriDateLine also re-arms the timer for just past the next midnight.
 */
#include "core/day_rhythm.h"

#include "hijri/hijri_calendar.h"
#include "hijri/hijri_names.h"

#include <QCoreApplication>

DayRhythm::DayRhythm(Clock clock, QObject* parent) : QObject(parent), clock_(std::move(clock))
{
    midnightTimer_.setSingleShot(true);
    midnightTimer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&midnightTimer_, &QTimer::timeout, this, &DayRhythm::changed);
}

DayRhythm::~DayRhythm() = default;

prayer::PrayerWatch& DayRhythm::watch() const
{
    if (!watch_)
        startWatch(chosenCalendar());
    return *watch_;
}

void DayRhythm::startWatch(const prayer::PrayerCalendar& calendar) const
{
    watch_ = std::make_unique<prayer::PrayerWatch>(calendar, quietMinutes(), clock_);
    // Only the watch's own signal is forwarded: the rhythm itself is not changed by being read.
    connect(watch_.get(), &prayer::PrayerWatch::changed, const_cast<DayRhythm*>(this), &DayRhythm::changed);
}

prayer::PrayerCalendar DayRhythm::chosenCalendar() const
{
    if (!chosen_)
        return prayer::PrayerCalendar(prayer::makkah(), {});
    // Recorded so that setChoice and refresh can later tell whether the system zone moved since
    // this lookup.
    resolvedZone_ = prayer::systemZoneId();
    const prayer::StoredPrayerChoice place =
        prayer::resolveChoice(choice_, prayer::ZoneDirectory::load(), resolvedZone_).stored;
    return prayer::PrayerCalendar(place.place, place.settings);
}

prayer::ResolvedChoice DayRhythm::resolve(const prayer::PrayerChoice& choice)
{
    return prayer::resolveChoice(choice, prayer::ZoneDirectory::load(), prayer::systemZoneId());
}

void DayRhythm::setChoice(const prayer::PrayerChoice& choice)
{
    // Nothing to do only when this choice is already taken and either no watch runs yet or its
    // place was resolved under the current zone.
    if (chosen_ && choice == choice_ && (!placeLookedUp() || prayer::systemZoneId() == resolvedZone_))
        return;
    choice_ = choice;
    chosen_ = true;
    if (watch_)
        watch_->setCalendar(chosenCalendar(), quietMinutes());
    else
        emit changed();  // the first answer is news, as a changed one would be
}

const prayer::PrayerCalendar& DayRhythm::calendar() const
{
    return watch().calendar();
}

int DayRhythm::quietMinutes() const
{
    // Zero whenever the quiet is switched off, whatever number of minutes the choice holds.
    return choice_.quietAfterPrayer ? choice_.quietMinutes : 0;
}

int DayRhythm::group() const
{
    return watch().groupFor(choice_.otherGroup);
}

QDateTime DayRhythm::quietUntil(const QDateTime& moment) const
{
    const int minutes = quietMinutes();
    const QList<prayer::DayTimes> days = calendar().daysAround(moment);
    if (!prayer::isQuietAt(moment, days, minutes))
        return {};
    // A day part may begin inside the quiet (Dhuhr, Asr): walk the changes to the quiet's end.
    QDateTime at = moment;
    // At most eight changes are walked; if the quiet still holds after them, the last change found
    // is returned.
    for (int step = 0; step < 8; ++step) {
        at = prayer::nextChangeAfter(at, days, minutes);
        if (!at.isValid() || !prayer::isQuietAt(at, days, minutes))
            return at;
    }
    return at;
}

QString DayRhythm::nextPrayerLine() const
{
    const auto next = watch().nextPrayer();
    if (!next)
        return {};
    // Shown in the chosen place's zone rather than the system's, so a distant place reads in its
    // own hours.
    const QString time = next->time.toTimeZone(calendar().zone()).toString(QStringLiteral("HH:mm"));
    return QCoreApplication::translate("DayRhythm", "الصلاة القادمة: %1 %2")
        .arg(prayer::shownNameOf(next->prayer), time);
}

void DayRhythm::setHijriOptions(int adjustDays, bool dayBeginsAtMaghrib)
{
    if (adjustDays == hijriAdjustDays_ && dayBeginsAtMaghrib == hijriDayBeginsAtMaghrib_)
        return;
    hijriAdjustDays_ = adjustDays;
    hijriDayBeginsAtMaghrib_ = dayBeginsAtMaghrib;
    emit changed();
}

QString DayRhythm::hijriDateLine() const
{
    const QDateTime now = clock_().toLocalTime();
    std::optional<QDateTime> maghrib;
    // Today's Maghrib is needed only when the Hijri day turns at sunset.
    if (hijriDayBeginsAtMaghrib_)
        maghrib = calendar().timesOn(now.date())[prayer::Maghrib];
    const QDate civilDay = hijri::civilDayForHijri(now, maghrib, hijriDayBeginsAtMaghrib_);
    // A second past midnight, so that the clock has surely turned when the timer fires.
    const QDateTime nextMidnight(now.date().addDays(1), QTime(0, 0, 1), now.timeZone());
    // Never less than one second ahead, whatever msecsTo returns.
    midnightTimer_.start(std::chrono::milliseconds(std::max<qint64>(1000, now.msecsTo(nextMidnight))));
    return hijri::arabicDateLine(civilDay, hijri::hijriDateOf(civilDay, hijriAdjustDays_), hijri::Digits::Latin);
}

void DayRhythm::refresh()
{
    // A zone change moves the automatic place and the hours.
    if (placeLookedUp() && prayer::systemZoneId() != resolvedZone_)
        watch_->setCalendar(chosenCalendar(), quietMinutes());
    // The watch then recomputes from the clock; this also starts the watch if none runs yet.
    watch().refresh();
}
