#pragma once
// Where the sun stands on the sky for an instant: the apparent coordinates the prayer times are computed from.
//
// Formulas from Jean Meeus, "Astronomical Algorithms" (2nd ed., 1998): the sun of low accuracy (chapter 25,
// about 0.01 degree), mean obliquity (22.2), nutation in longitude and obliquity in their short form (chapter 22)
// and sidereal time at Greenwich (12.4). The difference between dynamical and universal time (about a minute)
// moves the sun by well under a second of time and is left out.

#include <QDate>

namespace prayer {

struct SolarPosition {
    double declination = 0;           // degrees
    double rightAscension = 0;        // degrees, 0 to 360
    double apparentSiderealTime = 0;  // at Greenwich, degrees, 0 to 360
};

// The Julian day at 0h universal time of a calendar date.
double julianDayAtMidnight(QDate date);

SolarPosition solarPositionAt(double julianDay);

// Angles in degrees brought into [0, 360).
double normalizedDegrees(double degrees);

}  // namespace prayer
