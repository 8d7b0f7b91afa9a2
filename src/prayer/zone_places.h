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

    // Every city a user can pick, sorted by name.
    QList<ZonePlace> cities() const;

private:
    // tzdata.zi, read at the first alias asked for: most systems name a zone the tables hold.
    const QByteArray& links() const;

    QByteArray zones1970_;
    QByteArray zonesByCountry_;  // zone.tab: one line per country, keeps Oslo and Kuwait as themselves
    QString folder_;
    mutable std::optional<QByteArray> links_;
    QString problem_;
};

// The place prayer times are computed for, in which zone they are shown, and the method used there.
struct PrayerPlace {
    QString name;
    GeoPosition position;
    QByteArray zoneId;
    Method method = Method::MuslimWorldLeague;
};

// Makkah with the Muslim World League: what Qorvel falls back to when it can't tell where the user is.
PrayerPlace makkah();

struct DefaultPlace {
    PrayerPlace place;
    QString problem;  // empty when the zone's own city was found; otherwise why Makkah stands in
};

// The place of a time zone and its country's method. An unknown zone, or a zone with no city in the tables,
// gives Makkah with the Muslim World League, shown in that zone when Qt knows it (so the hours stay the user's).
DefaultPlace defaultPlaceForZone(const ZoneDirectory& directory, const QByteArray& zoneId);

// The system's time zone as an IANA name (Qt maps Windows zone names to theirs).
QByteArray systemZoneId();

}  // namespace prayer
