#include "solar_position.h"

#include <cmath>
#include <numbers>

namespace prayer {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double degreesOf(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

}  // namespace

double normalizedDegrees(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

double julianDayAtMidnight(QDate date)
{
    // QDate's Julian day number counts from noon.
    return static_cast<double>(date.toJulianDay()) - 0.5;
}

SolarPosition solarPositionAt(double julianDay)
{
    const double T = (julianDay - 2451545.0) / 36525.0;  // Julian centuries from J2000.0 (25.1)

    // Geometric mean longitude, mean anomaly and equation of the centre (25.2, 25.3, chapter 25).
    const double L0 = normalizedDegrees(280.46646 + 36000.76983 * T + 0.0003032 * T * T);
    const double M = normalizedDegrees(357.52911 + 35999.05029 * T - 0.0001537 * T * T);
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(radians(M)) +
                     (0.019993 - 0.000101 * T) * std::sin(radians(2 * M)) + 0.000289 * std::sin(radians(3 * M));
    const double trueLongitude = L0 + C;

    // Longitude of the moon's ascending node, the moon's mean longitude (chapter 22).
    const double omega = normalizedDegrees(125.04452 - 1934.136261 * T);
    const double moonLongitude = normalizedDegrees(218.3165 + 481267.8813 * T);

    // Apparent longitude: aberration and nutation (chapter 25).
    const double lambda = trueLongitude - 0.00569 - 0.00478 * std::sin(radians(omega));

    // Mean obliquity (22.2) and the nutations in longitude and obliquity, in arc seconds (chapter 22).
    const double meanObliquity =
        23.0 + 26.0 / 60.0 + (21.448 - 46.8150 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600.0;
    const double nutationLongitude = -17.20 * std::sin(radians(omega)) - 1.32 * std::sin(radians(2 * L0)) -
                                     0.23 * std::sin(radians(2 * moonLongitude)) + 0.21 * std::sin(radians(2 * omega));
    const double nutationObliquity = 9.20 * std::cos(radians(omega)) + 0.57 * std::cos(radians(2 * L0)) +
                                     0.10 * std::cos(radians(2 * moonLongitude)) - 0.09 * std::cos(radians(2 * omega));
    // The sun's apparent place uses the corrected obliquity of chapter 25.
    const double apparentObliquity = meanObliquity + 0.00256 * std::cos(radians(omega));

    SolarPosition position;
    // Right ascension and declination (25.6, 25.7).
    position.rightAscension = normalizedDegrees(degreesOf(
        std::atan2(std::cos(radians(apparentObliquity)) * std::sin(radians(lambda)), std::cos(radians(lambda)))));
    position.declination = degreesOf(std::asin(std::sin(radians(apparentObliquity)) * std::sin(radians(lambda))));

    // Mean sidereal time at Greenwich (12.4), made apparent by the equation of the equinoxes (chapter 12).
    const double meanSidereal =
        280.46061837 + 360.98564736629 * (julianDay - 2451545.0) + 0.000387933 * T * T - T * T * T / 38710000.0;
    const double trueObliquity = meanObliquity + nutationObliquity / 3600.0;
    position.apparentSiderealTime =
        normalizedDegrees(meanSidereal + nutationLongitude / 3600.0 * std::cos(radians(trueObliquity)));
    return position;
}

}  // namespace prayer
