#include "prayer_times.h"

#include "hijri/hijri_calendar.h"
#include "solar_position.h"

#include <QCalendar>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace prayer {

namespace {

constexpr double sunriseAltitude = -50.0 / 60.0;  // upper limb on the horizon, with standard refraction
constexpr double siderealDegreesPerDay = 360.985647;
constexpr double solarDegreesPerDay = 360.0;  // the hour angle's rate from one transit to the next
constexpr double secondsPerDay = 86400.0;
constexpr double unixEpochJulianDay = 2440587.5;
constexpr double settledDays = 1e-7;  // under a hundredth of a second
constexpr double closeDays = 1e-4;    // under nine seconds
constexpr int searchDaysLimit = 184;  // half a year: every place off the very poles sees a sunrise by then

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double degreesOf(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// An angle brought into [-180, 180).
double signedDegrees(double degrees)
{
    return normalizedDegrees(degrees + 180.0) - 180.0;
}

double julianDayOf(double epochSeconds)
{
    return epochSeconds / secondsPerDay + unixEpochJulianDay;
}

double epochSecondsOf(double julianDay)
{
    return (julianDay - unixEpochJulianDay) * secondsPerDay;
}

// The sun seen from one place: its altitude at any instant, and the instants it culminates or stands at an altitude.
class SunAtPlace {
public:
    explicit SunAtPlace(GeoPosition position)
        : position_(position),
          sinLatitude_(std::sin(radians(position.latitude))),
          cosLatitude_(std::cos(radians(position.latitude)))
    {
    }

    const GeoPosition& position() const { return position_; }

    struct Sight {
        double altitude = 0;     // of the centre, degrees, without refraction
        double hourAngle = 0;    // local, degrees, [-180, 180)
        double declination = 0;  // degrees
        double rate = 0;         // of the altitude, degrees per day, from the turning of the sky alone
    };

    Sight at(double julianDay) const
    {
        const SolarPosition sun = solarPositionAt(julianDay);
        Sight sight;
        sight.hourAngle = signedDegrees(sun.apparentSiderealTime + position_.longitude - sun.rightAscension);
        sight.declination = sun.declination;
        const double delta = radians(sun.declination);
        const double H = radians(sight.hourAngle);
        const double sinAltitude =
            std::clamp(sinLatitude_ * std::sin(delta) + cosLatitude_ * std::cos(delta) * std::cos(H), -1.0, 1.0);
        sight.altitude = degreesOf(std::asin(sinAltitude));
        const double cosAltitude = std::sqrt(1.0 - sinAltitude * sinAltitude);
        if (cosAltitude > 0)
            sight.rate = -cosLatitude_ * std::cos(delta) * std::sin(H) * siderealDegreesPerDay / cosAltitude;
        return sight;
    }

    struct Culmination {
        double time = 0;  // Julian day
        double altitude = 0;
        double declination = 0;
    };

    // Where the sun's hour angle is `hourAngle` (0 the transit, 180 the lower culmination) nearest `julianDay`. The
    // hour angle turns evenly to within a part in three thousand, so a step from a guess seconds off leaves
    // milliseconds, and one from hours off a second or so for the next step. The altitude is that of the last
    // instant tried, seconds away at most, where the sun's altitude hardly changes.
    Culmination culmination(double julianDay, double hourAngle) const
    {
        double t = julianDay;
        Sight sight;
        for (int step = 0; step < 10; ++step) {
            sight = at(t);
            const double correction = signedDegrees(sight.hourAngle - hourAngle) / solarDegreesPerDay;
            t -= correction;
            if (std::abs(correction) < closeDays)
                break;
        }
        return Culmination{t, sight.altitude, sight.declination};
    }

    // The instant between `from` and `to` (whose altitudes are given) at which the sun's altitude is `altitude`, or
    // NaN when both ends lie on one side of it. Newton's steps from `guess`, kept inside the bracket that every
    // altitude tried narrows: where the sun barely reaches the altitude a step would overshoot, and halving the
    // bracket takes over.
    double crossing(double from, double fromAltitude, double to, double toAltitude, double altitude, double guess) const
    {
        if (fromAltitude == altitude)
            return from;
        if (toAltitude == altitude)
            return to;
        const bool aboveAtFrom = fromAltitude > altitude;
        if (aboveAtFrom == (toAltitude > altitude))
            return std::nan("");
        double low = from;
        double high = to;
        double t = guess > low && guess < high ? guess : (low + high) / 2;
        for (int step = 0; step < 100 && high - low > settledDays; ++step) {
            const Sight sight = at(t);
            const double difference = sight.altitude - altitude;
            if (difference == 0)
                return t;
            ((difference > 0) == aboveAtFrom ? low : high) = t;
            double next = sight.rate != 0 ? t - difference / sight.rate : std::nan("");
            if (!(next > low && next < high))
                next = (low + high) / 2;
            if (std::abs(next - t) < settledDays)
                return next;
            t = next;
        }
        return t;
    }

private:
    GeoPosition position_;
    double sinLatitude_;
    double cosLatitude_;
};

double nightPortion(HighLatitudeRule rule, double angle)
{
    switch (rule) {
        case HighLatitudeRule::MiddleOfTheNight:
            return 1.0 / 2.0;
        case HighLatitudeRule::SeventhOfTheNight:
            return 1.0 / 7.0;
        case HighLatitudeRule::TwilightAngle:
            return angle / 60.0;
    }
    return 1.0 / 2.0;
}

// A day's six instants (Julian days) before the methods' minute offsets and rounding.
struct SunTimes {
    std::array<double, TimeCount> at{};
    bool fromNearestDay = false;
};

// The sun's days at a place, numbered from the one whose transit is nearest a given instant: each day runs from
// the lower culmination before its transit to the one after, the sun rising between the first two and setting
// between the last two when it does. Each culmination and time is found once, when first asked for (the search for
// the nearest sunny day next to a polar night or day asks about many days). Times are Julian days.
class SolarDays {
public:
    using Culmination = SunAtPlace::Culmination;

    SolarDays(const SunAtPlace& sun, double nearTransit) : sun_(sun)
    {
        transits_.emplace(0, sun.culmination(nearTransit, 0));
    }

    const SunAtPlace& sun() const { return sun_; }

    // The number of the day whose transit is nearest `julianDay`.
    int dayNearest(double julianDay)
    {
        return static_cast<int>(std::lround(sun_.culmination(julianDay, 0).time - transit(0).time));
    }

    const Culmination& transit(int day)
    {
        auto found = transits_.find(day);
        if (found == transits_.end()) {
            // From the neighbour nearer the first day, a day on: a guess within a minute.
            const int toward = day > 0 ? day - 1 : day + 1;
            found = transits_.emplace(day, sun_.culmination(transit(toward).time + (day - toward), 0)).first;
        }
        return found->second;
    }

    // The lower culmination between the transits of `day` and the day after.
    const Culmination& midnightAfter(int day)
    {
        auto found = midnights_.find(day);
        if (found == midnights_.end())
            found = midnights_.emplace(day, sun_.culmination(transit(day).time + 0.5, 180)).first;
        return found->second;
    }

    bool rises(int day) { return midnightAfter(day - 1).altitude < sunriseAltitude && aboveAtNoon(day); }
    bool sets(int day) { return midnightAfter(day).altitude < sunriseAltitude && aboveAtNoon(day); }

    // The sun rises and sets that day, and at least one of its nights ends: the day can stand for itself.
    bool isWhole(int day) { return rises(day) && sets(day) && (sets(day - 1) || rises(day + 1)); }

    // When the sun's centre is at `altitude` on `day` before its transit (rising) or after it (setting); NaN when
    // it is not.
    double morning(int day, double altitude) { return timeAt(day, altitude, false); }
    double afternoon(int day, double altitude) { return timeAt(day, altitude, true); }

private:
    bool aboveAtNoon(int day) { return transit(day).altitude > sunriseAltitude; }

    double timeAt(int day, double altitude, bool afterTransit)
    {
        const auto key = std::make_tuple(day, altitude, afterTransit);
        if (const auto found = times_.find(key); found != times_.end())
            return found->second;
        const Culmination& noon = transit(day);
        const Culmination& midnight = afterTransit ? midnightAfter(day) : midnightAfter(day - 1);
        const double guess = noon.time + (afterTransit ? 1 : -1) * hourAngleGuess(noon, altitude) / solarDegreesPerDay;
        const double time =
            afterTransit ? sun_.crossing(noon.time, noon.altitude, midnight.time, midnight.altitude, altitude, guess)
                         : sun_.crossing(midnight.time, midnight.altitude, noon.time, noon.altitude, altitude, guess);
        times_.emplace(key, time);
        return time;
    }

    // The hour angle of an altitude with the sun's declination as at the transit (Meeus 15.1): the first try.
    double hourAngleGuess(const Culmination& noon, double altitude) const
    {
        const double phi = radians(sun_.position().latitude);
        const double delta = radians(noon.declination);
        const double cosH =
            (std::sin(radians(altitude)) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
        return std::isfinite(cosH) ? degreesOf(std::acos(std::clamp(cosH, -1.0, 1.0))) : 90.0;
    }

    const SunAtPlace& sun_;
    std::map<int, Culmination> transits_;
    std::map<int, Culmination> midnights_;
    std::map<std::tuple<int, double, bool>, double> times_;
};

// The times of `day`, whose sun rises and sets.
SunTimes timesOfWholeDay(SolarDays& days, int day, const MethodParameters& parameters, const PrayerSettings& settings,
                         int ishaMinutes)
{
    const double sunrise = days.morning(day, sunriseAltitude);
    const double sunset = days.afternoon(day, sunriseAltitude);
    // The night before the day and the one after; where one has no end (polar night or day beside it), the other.
    double nightBefore = days.sets(day - 1) ? sunrise - days.afternoon(day - 1, sunriseAltitude) : std::nan("");
    double nightAfter = days.rises(day + 1) ? days.morning(day + 1, sunriseAltitude) - sunset : std::nan("");
    if (std::isnan(nightBefore))
        nightBefore = nightAfter;
    if (std::isnan(nightAfter))
        nightAfter = nightBefore;

    SunTimes times;
    const double transit = days.transit(day).time;
    times.at[Sunrise] = sunrise;
    times.at[Dhuhr] = transit;
    times.at[Maghrib] = sunset;

    // Fajr no earlier, Isha no later, than the rule's portion of the night allows; where the sun never sinks to
    // the angle, the rule alone gives the time.
    const double fajr = days.morning(day, -parameters.fajrAngle);
    const double earliestFajr = sunrise - nightPortion(settings.highLatitudeRule, parameters.fajrAngle) * nightBefore;
    times.at[Fajr] = std::isnan(fajr) || fajr < earliestFajr ? earliestFajr : fajr;
    if (ishaMinutes != 0) {
        times.at[Isha] = sunset + ishaMinutes / (24.0 * 60.0);
    } else {
        const double isha = days.afternoon(day, -parameters.ishaAngle);
        const double latestIsha = sunset + nightPortion(settings.highLatitudeRule, parameters.ishaAngle) * nightAfter;
        times.at[Isha] = std::isnan(isha) || isha > latestIsha ? latestIsha : isha;
    }

    // The noon shadow from the sun at this day's transit. Where the sun barely clears the horizon (its centre stays
    // below it at noon) the shadow rule has no answer: halfway between noon and sunset keeps the order of the day.
    const double noonAltitude = days.transit(day).altitude;
    double asr = std::nan("");
    if (noonAltitude > 0) {
        const double noonShadow = 1.0 / std::tan(radians(noonAltitude));
        asr = days.afternoon(day, degreesOf(std::atan(1.0 / (static_cast<int>(settings.asrShadow) + noonShadow))));
    }
    times.at[Asr] = std::isnan(asr) ? (transit + sunset) / 2.0 : asr;
    return times;
}

// The nearest day to `day` that can stand for itself, forward first; none within half a year.
std::optional<int> nearestWholeDay(SolarDays& days, int day)
{
    if (days.isWhole(day))
        return day;
    for (int step = 1; step <= searchDaysLimit; ++step) {
        for (int direction : {1, -1}) {
            if (days.isWhole(day + direction * step))
                return day + direction * step;
        }
    }
    return std::nullopt;
}

// The instants of the day `day` of `days` by the sun.
SunTimes sunTimesOf(SolarDays& days, int day, const MethodParameters& parameters, const PrayerSettings& settings,
                    int ishaMinutes)
{
    // At the poles themselves the sun's altitude does not turn with the sky: no day there rises and sets.
    const bool atAPole = std::abs(days.sun().position().latitude) == 90.0;
    if (const std::optional<int> nearest = atAPole ? std::nullopt : nearestWholeDay(days, day)) {
        SunTimes times = timesOfWholeDay(days, *nearest, parameters, settings, ishaMinutes);
        if (*nearest != day) {
            // The nearest day's times, kept at their distance from its transit around this day's transit.
            const double shift = days.transit(day).time - days.transit(*nearest).time;
            for (double& time : times.at)
                time += shift;
            times.fromNearestDay = true;
        }
        return times;
    }
    // Next to the poles and at them: the nearest latitude where the sun rises and sets on this date.
    GeoPosition closer = days.sun().position();
    while (std::abs(closer.latitude) > 0.5) {
        closer.latitude -= std::copysign(0.5, closer.latitude);
        const SunAtPlace closerSun(closer);
        SolarDays closerDays(closerSun, days.transit(day).time);
        if (closerDays.isWhole(0)) {
            SunTimes times = timesOfWholeDay(closerDays, 0, parameters, settings, ishaMinutes);
            times.fromNearestDay = true;
            return times;
        }
    }
    return timesOfWholeDay(days, day, parameters, settings, ishaMinutes);  // unreachable: the equator has sunrises
}

QDateTime roundedToMinute(double seconds, Rounding rounding)
{
    // Whole seconds first, then the minute: a time at 29.9 seconds past is still the minute before.
    const auto whole = static_cast<qint64>(std::floor(seconds));
    const qint64 intoMinute = ((whole % 60) + 60) % 60;
    qint64 minute = whole - intoMinute;
    if (rounding == Rounding::Up || intoMinute >= 30)
        minute += 60;
    return QDateTime::fromSecsSinceEpoch(minute, Qt::UTC);
}

// The times as the method publishes them: its minute offsets, its rounding, and the order of the day kept.
std::array<QDateTime, TimeCount> publishedTimes(const SunTimes& sun, const MethodParameters& parameters)
{
    std::array<QDateTime, TimeCount> times;
    const double transit = epochSecondsOf(sun.at[Dhuhr]);
    for (int i = 0; i < TimeCount; ++i) {
        double seconds = epochSecondsOf(sun.at[i]);
        // Every time is defined by now; should arithmetic still fail, noon stands in rather than a nonsense hour.
        if (!std::isfinite(seconds))
            seconds = transit;
        times[i] = roundedToMinute(seconds + parameters.adjustmentMinutes[i] * 60.0, parameters.rounding);
    }
    // Where the night or the afternoon shrinks to minutes, the methods' minute offsets could swap two times; keep
    // the order of the day.
    times[Fajr] = std::min(times[Fajr], times[Sunrise]);
    times[Asr] = std::clamp(times[Asr], times[Dhuhr], std::max(times[Dhuhr], times[Maghrib]));
    times[Isha] = std::max(times[Isha], times[Maghrib]);
    return times;
}

int ishaMinutesOn(QDate date, const MethodParameters& parameters)
{
    return parameters.ishaMinutesInRamadan != 0 && isInRamadan(date) ? parameters.ishaMinutesInRamadan
                                                                     : parameters.ishaMinutes;
}

// The six times of a date whose noon, as a Julian day, `noonOf` gives.
template <typename NoonOf>
DayTimes dayTimes(GeoPosition position, QDate date, const PrayerSettings& settings, NoonOf noonOf)
{
    const MethodParameters parameters = parametersOf(settings.method);
    const SunAtPlace sun(position);
    SolarDays days(sun, noonOf(date));
    const SunTimes today = sunTimesOf(days, 0, parameters, settings, ishaMinutesOn(date, parameters));

    DayTimes result;
    result.date = date;
    result.sunFromNearestDay = today.fromNearestDay;
    result.times = publishedTimes(today, parameters);

    // Isha ends at the next dawn: where a fixed interval outlasts the night, Isha comes with the next day's Fajr
    // (as that day publishes it). Maghrib still comes first should the method's offsets leave no room between.
    const QDate tomorrow = date.addDays(1);
    const SunTimes next =
        sunTimesOf(days, days.dayNearest(noonOf(tomorrow)), parameters, settings, ishaMinutesOn(tomorrow, parameters));
    const QDateTime nextFajr = publishedTimes(next, parameters)[Fajr];
    result.times[Isha] = std::max(std::min(result.times[Isha], nextFajr), result.times[Maghrib]);
    return result;
}

}  // namespace

QString positionProblem(GeoPosition position)
{
    if (!std::isfinite(position.latitude) || position.latitude < -90.0 || position.latitude > 90.0)
        return QStringLiteral("latitude must be between -90 and 90 degrees");
    if (!std::isfinite(position.longitude) || position.longitude < -180.0 || position.longitude > 180.0)
        return QStringLiteral("longitude must be between -180 and 180 degrees");
    return {};
}

bool isInRamadan(QDate date)
{
    return hijri::hijriDateOf(date).month == hijri::Ramadan;
}

DayTimes computeDayTimes(GeoPosition position, QDate date, const PrayerSettings& settings, const QTimeZone& zone)
{
    // Noon on the zone's clock, with the offset that holds then (a clock change comes at night).
    return dayTimes(position, date, settings, [&zone](QDate day) {
        const QDateTime utcNoon(day, QTime(12, 0), Qt::UTC);
        const int firstGuess = zone.offsetFromUtc(utcNoon);
        return julianDayOf(
            static_cast<double>(utcNoon.toSecsSinceEpoch() - zone.offsetFromUtc(utcNoon.addSecs(-firstGuess))));
    });
}

DayTimes computeDayTimes(GeoPosition position, QDate date, const PrayerSettings& settings)
{
    return dayTimes(position, date, settings,
                    [&position](QDate day) { return julianDayAtMidnight(day) + 0.5 - position.longitude / 360.0; });
}

}  // namespace prayer
