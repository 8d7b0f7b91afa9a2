#include "prayer_times.h"

#include "solar_position.h"

#include <QCalendar>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace prayer {

namespace {

constexpr double sunriseAltitude = -50.0 / 60.0;  // upper limb on the horizon, with standard refraction
constexpr double siderealDegreesPerDay = 360.985647;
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

// Meeus 3.3: the value at a fraction n of a day from three values a day apart (y1 the day before, y3 after).
double interpolate(double y1, double y2, double y3, double n)
{
    const double a = y2 - y1;
    const double b = y3 - y2;
    return y2 + n / 2.0 * (a + b + n * (b - a));
}

// The same for angles that wrap at 360 degrees (right ascension).
double interpolateAngle(double y1, double y2, double y3, double n)
{
    return normalizedDegrees(interpolate(y2 - signedDegrees(y2 - y1), y2, y2 + signedDegrees(y3 - y2), n));
}

// The sun over one place on one date: the transit and the times the sun stands at a given altitude, in hours of
// universal time from 0h of the date (they may fall before 0 or after 24 far from Greenwich).
class SolarDay {
public:
    SolarDay(GeoPosition position, QDate date) : position_(position)
    {
        const double jd = julianDayAtMidnight(date);
        before_ = solarPositionAt(jd - 1);
        day_ = solarPositionAt(jd);
        after_ = solarPositionAt(jd + 1);

        // Meeus 15.2, with the longitude counted east: the transit nearest to local mean noon, so that the times
        // belong to the date as it is lived at the place.
        double m0 = normalizedDegrees(day_.rightAscension - position_.longitude - day_.apparentSiderealTime) / 360.0;
        const double meanNoon = (12.0 - position_.longitude / 15.0) / 24.0;
        m0 += std::round(meanNoon - m0);
        approximateTransit_ = m0;

        const double hourAngle = localHourAngle(m0);
        transit_ = (m0 - hourAngle / 360.0) * 24.0;
        sunrise_ = timeAtAltitude(sunriseAltitude, false);
        sunset_ = timeAtAltitude(sunriseAltitude, true);
    }

    double transit() const { return transit_; }
    double sunrise() const { return sunrise_; }
    double sunset() const { return sunset_; }
    bool sunRisesAndSets() const { return !std::isnan(sunrise_) && !std::isnan(sunset_); }

    // When the sun's centre is at `altitude` degrees, before or after the transit; NaN when it never is.
    double timeAtAltitude(double altitude, bool afterTransit) const
    {
        const double phi = radians(position_.latitude);
        const double delta = radians(day_.declination);
        const double cosH0 =
            (std::sin(radians(altitude)) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
        if (!(cosH0 >= -1.0 && cosH0 <= 1.0))
            return std::nan("");
        const double H0 = degreesOf(std::acos(cosH0));
        double m = approximateTransit_ + (afterTransit ? H0 : -H0) / 360.0;

        // One correction (Meeus 15, "Δm"): the altitude the sun really has at m, from its interpolated place.
        const double declination = interpolate(before_.declination, day_.declination, after_.declination, m);
        const double H = localHourAngle(m);
        const double d = radians(declination);
        const double h =
            degreesOf(std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(radians(H))));
        const double denominator = 360.0 * std::cos(d) * std::cos(phi) * std::sin(radians(H));
        if (denominator != 0.0)
            m += (h - altitude) / denominator;
        return m * 24.0;
    }

    // Asr: the sun's altitude when a shadow is its noon length plus `shadow` times the object's height.
    double asr(AsrShadow shadow) const
    {
        const double noonZenith = std::abs(position_.latitude - day_.declination);
        const double altitude = degreesOf(std::atan(1.0 / (static_cast<int>(shadow) + std::tan(radians(noonZenith)))));
        return timeAtAltitude(altitude, true);
    }

private:
    // The sun's local hour angle at a fraction m of the day (Meeus 15: θ - L - α, longitude east), in [-180, 180).
    double localHourAngle(double m) const
    {
        const double sidereal = day_.apparentSiderealTime + siderealDegreesPerDay * m;
        const double ascension =
            interpolateAngle(before_.rightAscension, day_.rightAscension, after_.rightAscension, m);
        return signedDegrees(sidereal + position_.longitude - ascension);
    }

    GeoPosition position_;
    SolarPosition before_, day_, after_;
    double approximateTransit_ = 0;
    double transit_ = 0, sunrise_ = 0, sunset_ = 0;
};

// Seconds since the epoch of a time given in hours from 0h UT of a date.
double epochSeconds(QDate date, double hoursFromMidnight)
{
    return static_cast<double>(QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch()) + hoursFromMidnight * 3600.0;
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

struct SunDays {
    SolarDay day;
    SolarDay next;  // the day after, for the length of the night
    bool fromNearestDay = false;
};

SunDays sunDaysFor(GeoPosition position, QDate date)
{
    SunDays days{SolarDay(position, date), SolarDay(position, date.addDays(1))};
    if (days.day.sunRisesAndSets() && !std::isnan(days.next.sunrise()))
        return days;
    // Polar day or night: the nearest date, forward first, whose sun and the next day's both rise and set.
    for (int step = 1; step <= searchDaysLimit; ++step) {
        for (int direction : {1, -1}) {
            const QDate candidate = date.addDays(direction * step);
            SolarDay day(position, candidate);
            if (!day.sunRisesAndSets())
                continue;
            SolarDay next(position, candidate.addDays(1));
            if (next.sunRisesAndSets())
                return SunDays{day, next, true};
        }
    }
    // At the poles themselves: the nearest latitude where the sun rises and sets on this date.
    GeoPosition closer = position;
    while (std::abs(closer.latitude) > 0.5) {
        closer.latitude -= std::copysign(0.5, closer.latitude);
        SunDays resolved{SolarDay(closer, date), SolarDay(closer, date.addDays(1)), true};
        if (resolved.day.sunRisesAndSets() && resolved.next.sunRisesAndSets())
            return resolved;
    }
    return days;  // unreachable: the equator always has a sunrise
}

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
    const QCalendar islamic(QCalendar::System::IslamicCivil);
    return islamic.isValid() && islamic.partsFromDate(date).month == 9;
}

DayTimes computeDayTimes(GeoPosition position, QDate date, const PrayerSettings& settings)
{
    const MethodParameters parameters = parametersOf(settings.method);
    const SunDays sun = sunDaysFor(position, date);
    const SolarDay& day = sun.day;

    const double sunrise = epochSeconds(date, day.sunrise());
    const double sunset = epochSeconds(date, day.sunset());
    // Next to the poles the sun can set later than it rises the next day, by the clock of the two days: no night.
    const double night = std::max(0.0, epochSeconds(date.addDays(1), sun.next.sunrise()) - sunset);
    const double transit = epochSeconds(date, day.transit());

    std::array<double, TimeCount> seconds{};
    seconds[Sunrise] = sunrise;
    seconds[Dhuhr] = transit;
    seconds[Maghrib] = sunset;

    // Fajr no earlier, Isha no later, than the rule's portion of the night allows; where the sun never sinks to
    // the angle, the rule alone gives the time.
    const double fajr = epochSeconds(date, day.timeAtAltitude(-parameters.fajrAngle, false));
    const double earliestFajr = sunrise - nightPortion(settings.highLatitudeRule, parameters.fajrAngle) * night;
    seconds[Fajr] = std::isnan(fajr) || fajr < earliestFajr ? earliestFajr : fajr;

    const int ishaMinutes = parameters.ishaMinutesInRamadan != 0 && isInRamadan(date) ? parameters.ishaMinutesInRamadan
                                                                                      : parameters.ishaMinutes;
    if (ishaMinutes != 0) {
        seconds[Isha] = sunset + ishaMinutes * 60.0;
    } else {
        const double isha = epochSeconds(date, day.timeAtAltitude(-parameters.ishaAngle, true));
        const double latestIsha = sunset + nightPortion(settings.highLatitudeRule, parameters.ishaAngle) * night;
        seconds[Isha] = std::isnan(isha) || isha > latestIsha ? latestIsha : isha;
    }

    const double asr = epochSeconds(date, day.asr(settings.asrShadow));
    // Where the sun barely clears the horizon the shadow rule has no answer inside the afternoon: halfway between
    // noon and sunset keeps the order of the day.
    seconds[Asr] = std::isnan(asr) || asr <= transit || asr >= sunset ? (transit + sunset) / 2.0 : asr;

    // Every time is defined by now; should arithmetic still fail, noon stands in rather than a nonsense hour.
    for (double& value : seconds) {
        if (!std::isfinite(value))
            value = transit;
    }

    DayTimes result;
    result.date = date;
    result.sunFromNearestDay = sun.fromNearestDay;
    for (int i = 0; i < TimeCount; ++i)
        result.times[i] = roundedToMinute(seconds[i] + parameters.adjustmentMinutes[i] * 60.0, parameters.rounding);
    // Where the night or the afternoon shrinks to minutes, the methods' minute offsets could swap two times; keep
    // the order of the day.
    result.times[Fajr] = std::min(result.times[Fajr], result.times[Sunrise]);
    result.times[Asr] =
        std::clamp(result.times[Asr], result.times[Dhuhr], std::max(result.times[Dhuhr], result.times[Maghrib]));
    result.times[Isha] = std::max(result.times[Isha], result.times[Maghrib]);
    return result;
}

}  // namespace prayer
