#include "core/day_rhythm.h"

DayRhythm::DayRhythm(Clock clock, QObject* parent)
    : QObject(parent),
      clock_(std::move(clock)),
      watch_(
          std::make_unique<prayer::PrayerWatch>(prayer::PrayerCalendar(prayer::makkah(), {}), quietMinutes(), clock_))
{
    connect(watch_.get(), &prayer::PrayerWatch::changed, this, &DayRhythm::changed);
}

DayRhythm::~DayRhythm() = default;

prayer::ResolvedChoice DayRhythm::resolve(const prayer::PrayerChoice& choice)
{
    return prayer::resolveChoice(choice, prayer::ZoneDirectory::load(), prayer::systemZoneId());
}

void DayRhythm::setChoice(const prayer::PrayerChoice& choice)
{
    const QByteArray zone = prayer::systemZoneId();
    if (resolved_ && choice == choice_ && zone == resolvedZone_)
        return;
    choice_ = choice;
    resolvedZone_ = zone;
    resolved_ = true;
    const prayer::StoredPrayerChoice place = prayer::resolveChoice(choice, prayer::ZoneDirectory::load(), zone).stored;
    watch_->setQuietMinutes(quietMinutes());
    watch_->setCalendar(prayer::PrayerCalendar(place.place, place.settings));
}

const prayer::PrayerCalendar& DayRhythm::calendar() const
{
    return watch_->calendar();
}

int DayRhythm::quietMinutes() const
{
    return choice_.quietAfterPrayer ? choice_.quietMinutes : 0;
}

int DayRhythm::group() const
{
    return watch_->groupFor(choice_.otherGroup);
}

QDateTime DayRhythm::quietUntil(const QDateTime& moment) const
{
    const int minutes = quietMinutes();
    const QList<prayer::DayTimes> days = calendar().daysAround(moment);
    if (!prayer::isQuietAt(moment, days, minutes))
        return {};
    // A day part may begin inside the quiet (Dhuhr, Asr): walk the changes to the quiet's end.
    QDateTime at = moment;
    for (int step = 0; step < 8; ++step) {
        at = prayer::nextChangeAfter(at, days, minutes);
        if (!at.isValid() || !prayer::isQuietAt(at, days, minutes))
            return at;
    }
    return at;
}

QString DayRhythm::nextPrayerLine() const
{
    const auto next = watch_->nextPrayer();
    if (!next)
        return {};
    const QString time = next->time.toTimeZone(calendar().zone()).toString(QStringLiteral("HH:mm"));
    return QStringLiteral("الصلاة القادمة: %1 %2").arg(prayer::arabicNameOf(next->prayer), time);
}

void DayRhythm::refresh()
{
    // A zone change moves the automatic place and the hours.
    if (resolved_ && prayer::systemZoneId() != resolvedZone_) {
        resolved_ = false;
        setChoice(choice_);
    }
    watch_->refresh();
}
