#pragma once
// Places from the time-zone database: the principal city of each zone (zone1970.tab, with zone.tab for the zones it
// folds into another), the place Qorvel assumes from the system's time zone, and the list of cities to pick from.

#include "prayer_method.h"
#include "prayer_times.h"

#include <QList>
#include <QString>
#include <optional>

namespace prayer {

struct ZonePlace {
    QString zoneId;            // "America/New_York"
    QStringList countryCodes;  // the first is the country of the principal city
    GeoPosition position;
    QString comment;

    QString countryCode() const { return countryCodes.value(0); }
    // The city part of the zone name, readable: "New York", "Argentina / Buenos Aires".
    QString cityName() const;
    // The city's name in Arabic ("نيويورك"), or cityName() for a city without one.
    QString arabicCityName() const;
};

// ISO 6709 coordinates as the tables write them: ±DDMM±DDDMM or ±DDMMSS±DDDMMSS.
std::optional<GeoPosition> parseIso6709(QStringView text);

// The lines of a zone table (country codes, coordinates, zone, comment; tab-separated); lines that don't fit are
// skipped.
QList<ZonePlace> parseZoneTable(const QByteArray& text);

// The folder of the time-zone database: $TZDIR when set, else the first usual folder that holds zone1970.tab.
QString zoneInfoFolder();

// The zone tables of one folder, read once (the links when first needed) and kept as text: finding one zone
// parses only its line, so the place of the system's zone costs next to nothing at start.
class ZoneDirectory {
public:
    static ZoneDirectory load(const QString& folder = zoneInfoFolder());

    // Empty when zone1970.tab was read; otherwise what went wrong.
    QString problem() const { return problem_; }

    // The principal city of a zone: its own line, or the line of the zone it is an alias of.
    std::optional<ZonePlace> placeOfZone(const QString& zoneId) const;

    // Whether the time-zone database names this zone (a zone or a link of tzdata.zi, or a line of the tables;
    // "UTC" always) and Qt can show times in it. Qt alone takes far more: "London" (as UTC), "UTC-3" (three hours
    // west, where the C library puts it east), any POSIX rule. Without tzdata.zi (Windows), Qt's own list of
    // zones answers, without its offset names.
    bool knowsZone(const QByteArray& zoneId) const;

    // Every city a user can pick, sorted by name.
    QList<ZonePlace> cities() const;

private:
    // tzdata.zi, read at the first alias or the first zone the tables don't hold: most systems name a zone they do.
    const QByteArray& links() const;

    QByteArray zones1970_;
    QByteArray zonesByCountry_;  // zone.tab: one line per country, keeps Oslo and Kuwait as themselves
    QString folder_;
    mutable std::optional<QByteArray> links_;
    QString problem_;
};

// The place prayer times are computed for, in which zone they are shown, and the method used there.
struct PrayerPlace {
    QString name;  // Latin letters, as the command line writes it; empty for a place given by its coordinates
    GeoPosition position;
    QByteArray zoneId;
    Method method = Method::MuslimWorldLeague;
    QString arabicName{};  // as the windows show it
};

// Makkah with the Muslim World League: what Qorvel falls back to when it can't tell where the user is.
PrayerPlace makkah();

// Why Makkah stands in for the place of a zone.
struct PlaceProblem {
    enum class Kind {
        None,
        UnknownZone,          // not a zone of the time-zone database
        ZoneNamesNoCity,      // a zone such as Etc/UTC
        ZoneTableUnreadable,  // zone1970.tab missing or empty
    };
    Kind kind = Kind::None;
    QString message;  // one line in English, for the command line

    bool isEmpty() const { return kind == Kind::None; }
};

struct DefaultPlace {
    PrayerPlace place;
    PlaceProblem problem;  // empty when the zone's own city was found
};

// The zone whose hours are the system's own: the system's zone when the database knows it; otherwise (TZ set to a
// POSIX rule or to a name the database lacks) the system's local time as the C library keeps it, which Qt can read
// differently from the same text ("UTC-3" is three hours east to the C library, three hours west to Qt).
QByteArray systemClockZone(const ZoneDirectory& directory, const QByteArray& systemZone);

// The place of a time zone and its country's method. A zone with no city in the tables (or no tables) gives Makkah
// with the Muslim World League shown on that zone's clock; a zone the database doesn't know gives Makkah on the
// system's clock, so that the hours stay the user's.
DefaultPlace defaultPlaceForZone(const ZoneDirectory& directory, const QByteArray& zoneId,
                                 const QByteArray& systemZone);

// The system's time zone as Qt reads it: an IANA name (Qt maps Windows zone names to theirs), or TZ's text.
QByteArray systemZoneId();

}  // namespace prayer
