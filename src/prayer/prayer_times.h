#pragma once
// The day's six times (Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha) for a place, a date and a calculation method.
//
// Design note: the astronomy is our own, written from the published formulas rather than taken from a library,
// so that the module needs nothing beyond Qt Core and runs with no network. The sun's place comes from
// solar_position.h (Meeus, "Astronomical Algorithms", chapters 12, 22 and 25), computed afresh for each instant
// tried; a time is the instant the sun's altitude reaches the time's angle between a culmination and the next,
// found by Newton's method kept inside a bracket (so it settles even where the sun barely reaches the angle and
// its altitude hardly changes). Sunrise and sunset are the upper limb at the horizon with standard refraction (the
// centre 50 arc minutes below). Asr is when an object's shadow equals its noon shadow plus once (or twice, Hanafi)
// its height: altitude = arccot(k + cot(noon altitude)), with the sun's altitude at that day's transit.
//
// A date is the civil day of the zone the times are shown in: its transit is the one nearest the zone's noon, so
// that east of UTC+12 (Chatham, Samoa, Kiribati) the times are the date's own and not the next day's.
//
// Fajr is no earlier, and Isha by angle no later, than the high-latitude rule's share of the night beside it: Fajr's
// of the night before it, Isha's of the night after. Isha is never after the next day's Fajr (a fixed interval can
// outlast a short summer night), unless the method's minute offsets leave no room between Maghrib and that Fajr.
//
// Where the sun never rises or never sets (polar day and night), Dhuhr is still the day's own transit; sunrise,
// sunset and the others come from the nearest date on which the sun both rises and sets (searched alternately
// forward and backward), kept at the same distance from the transit. A night next to polar night or day that has
// no end on one side is measured by the night on the other side of the day. So every valid place and date gives six
// times.

#include "prayer_method.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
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

// Whether a date falls in Ramadan, by the Umm al-Qura calendar (the tabular one outside its table).
bool isInRamadan(QDate date);

// The six times of `date` at `position` (which must be valid: positionProblem() empty), the date being the civil day
// of `zone`.
DayTimes computeDayTimes(GeoPosition position, QDate date, const PrayerSettings& settings, const QTimeZone& zone);
// The same with the date taken at the place's local mean time (its longitude), for a place shown in no zone.
DayTimes computeDayTimes(GeoPosition position, QDate date, const PrayerSettings& settings);

}  // namespace prayer
