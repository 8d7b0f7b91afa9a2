#pragma once
// The calculation methods of the prayer times: their angles, intervals and minute adjustments, their names on the
// command line, and the method a country uses by default.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace prayer {

enum class Method {
    MuslimWorldLeague,
    UmmAlQura,
    Egyptian,
    Karachi,
    NorthAmerica,  // ISNA
    Dubai,
    Kuwait,
    Qatar,
    Singapore,
    Turkey,
};
inline constexpr std::array<Method, 10> allMethods = {
    Method::MuslimWorldLeague, Method::UmmAlQura, Method::Egyptian, Method::Karachi,
    Method::NorthAmerica,      Method::Dubai,     Method::Kuwait,   Method::Qatar,
    Method::Singapore,         Method::Turkey,
};

// How long the afternoon shadow must grow: once (standard, the Shafi'i, Maliki and Hanbali schools) or twice
// (Hanafi) the object's height, beyond its noon shadow.
enum class AsrShadow { Standard = 1, Hanafi = 2 };

// Where the sun does not sink deep enough for Fajr or Isha, these cap the times to a portion of the night
// (sunset to the next sunrise): half, a seventh, or the angle divided by 60.
enum class HighLatitudeRule { MiddleOfTheNight, SeventhOfTheNight, TwilightAngle };

// Whole minutes, as mosques publish them: to the nearest minute, or up to the next one.
enum class Rounding { Nearest, Up };

enum TimeIndex { Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha, TimeCount };

struct MethodParameters {
    double fajrAngle = 18;                           // degrees below the horizon
    double ishaAngle = 17;                           // degrees below the horizon; unused when ishaMinutes is set
    int ishaMinutes = 0;                             // Isha this many minutes after Maghrib, when not 0
    int ishaMinutesInRamadan = 0;                    // the same during the month of Ramadan, when not 0
    std::array<int, TimeCount> adjustmentMinutes{};  // added to each time before rounding
    Rounding rounding = Rounding::Nearest;
};

MethodParameters parametersOf(Method method);

// The short names of the command line ("mwl", "umm-al-qura", ...) and the names shown to the user.
QString commandNameOf(Method method);
QString displayNameOf(Method method);
std::optional<Method> methodFromCommandName(const QString& name);
QStringList methodCommandNames();

// The method a country (ISO 3166 code, as in the time-zone tables) uses by default.
Method defaultMethodForCountry(const QString& countryCode);

}  // namespace prayer
