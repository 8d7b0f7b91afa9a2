#pragma once
// The day's six times (Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha) for a place, a date and a calculation method.
//
// Design note: the astronomy is our own, written from the published formulas rather than taken from a library,
// so that the module needs nothing beyond Qt Core and runs with no network. The sun's place comes from
// solar_position.h (Meeus, "Astronomical Algorithms", chapters 12, 22 and 25); the times of transit and of the
// sun at a given altitude from Meeus chapter 15, interpolating the sun's place between the day before and the
// day after (formula 3.3) and correcting the first estimate once. Sunrise and sunset are the upper limb at the
// horizon with standard refraction (the centre 50 arc minutes below). Asr is when an object's shadow equals its
// noon shadow plus once (or twice, Hanafi) its height: altitude = arccot(k + tan|latitude - declination|).
//
// Where the sun never rises or never sets (polar day and night), sunrise, sunset and the sun's other times come
// from the nearest date on which the sun both rises and sets, searched alternately forward and backward. Fajr and
// Isha are then capped by the high-latitude rule as everywhere else. So every valid place and date gives six times.

#include "prayer_method.h"

#include <QDate>
#include <QDateTime>
#include <array>

namespace prayer {

struct GeoPosition {
    double latitude = 0;   // degrees, north positive, -90 to 90
    double longitude = 0;  // degrees, east positive, -180 to 180
    bool operator==(const GeoPosition&) const = default;
};

// Empty when the position can be used; otherwise why not, in a sentence.
QString positionProblem(GeoPosition position);

struct PrayerSettings {
    Method method = Method::MuslimWorldLeague;
    AsrShadow asrShadow = AsrShadow::Standard;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
};

struct DayTimes {
    QDate date;                                // the calendar date at the place
    std::array<QDateTime, TimeCount> times{};  // instants in UTC, each on a whole minute
    bool sunFromNearestDay = false;            // the sun neither rose nor set: polar day or night

    const QDateTime& operator[](TimeIndex index) const { return times[index]; }
};

// Whether a date falls in Ramadan, by the tabular (civil) Islamic calendar.
bool isInRamadan(QDate date);

// The six times of `date` at `position`; the position must be valid (positionProblem() empty).
DayTimes computeDayTimes(GeoPosition position, QDate date, const PrayerSettings& settings);

}  // namespace prayer
