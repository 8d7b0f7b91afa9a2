/*
 * Turns the tz database's tables in a zoneinfo folder into places: where a zone's city stands,
 * whether a zone id is known, and which place and calculation method to start from.
 * ZoneDirectory::load keeps zone1970.tab and zone.tab as raw bytes, and tzdata.zi is read only
 * when links are first needed. Lookups walk these bytes line by line with forEachLine, stopping
 * early where they can and parsing only the lines they keep. Positions come from the ISO 6709
 * coordinates in each table line. defaultPlaceForZone starts from Makkah and replaces it only when
 * the zone is known and its city is found; otherwise it reports why in a PlaceProblem.
 */
#include "zone_places.h"

#include "arabic_place_names.h"
#include "command_line/shown_argument.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <algorithm>

namespace prayer {

namespace {

// Degrees from a run of digits: DD[D]MM[SS].
std::optional<double> degreesFromDigits(QStringView digits, int degreeDigits)
{
    // Latitudes (2 degree digits) come as DDMM or DDMMSS, 4 or 6 characters; longitudes (3 degree
    // digits) as 5 or 7; any other length is rejected.
    if (digits.size() != degreeDigits + 2 && digits.size() != degreeDigits + 4)
        return std::nullopt;
    for (QChar c : digits) {
        if (!c.isDigit())
            return std::nullopt;
    }
    const double degrees = digits.left(degreeDigits).toInt();
    const double minutes = digits.mid(degreeDigits, 2).toInt();
    const double seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toInt() : 0;
    // For example, "0514" with 2 degree digits gives 5 + 14/60 = 5.2333 degrees.
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

QByteArray readWholeFile(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    // The tables are a few tens of kilobytes; anything far larger is not one. Asked for by the file's size:
    // read(cap) would reserve the whole cap first.
    constexpr qint64 kCap = 4 * 1024 * 1024;
    // A sequential device has no known size, so the cap itself is asked for; a failed open gives
    // an empty array with *ok false.
    return *ok ? file.read(file.isSequential() ? kCap : std::min(file.size(), kCap)) : QByteArray();
}

// One line of a zone table, or nothing when it is a comment or does not fit.
std::optional<ZonePlace> parseZoneLine(QByteArrayView rawLine)
{
    const QString line = QString::fromUtf8(rawLine).trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return std::nullopt;
    // Fields: country codes (comma-separated), coordinates, zone id, and an optional comment,
    // which value(3) turns into an empty string when absent.
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 3)
        return std::nullopt;
    const auto position = parseIso6709(fields[1]);
    if (!position || fields[2].isEmpty() || fields[0].isEmpty())
        return std::nullopt;
    return ZonePlace{fields[2], fields[0].split(u','), *position, fields.value(3)};
}

// Calls `take` with each line of the text until it returns true.
template <typename Take>
void forEachLine(QByteArrayView text, Take take)
{
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        const QByteArrayView line = end < 0 ? text : text.first(end);
        // A last line with no newline is still taken, and a trailing newline leaves nothing
        // behind, so no empty line follows it; a '\r' stays on the line and is trimmed by the
        // callers.
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (take(line))
            return;
    }
}

// The third tab-separated field of a table line, where the zone stands.
QByteArrayView zoneField(QByteArrayView line)
{
    // Trimming drops a trailing '\r' or spaces, so the comparison with the id is on the bare zone
    // name.
    line = line.trimmed();
    for (int tab = 0; tab < 2; ++tab) {
        const qsizetype at = line.indexOf('\t');
        if (at < 0)
            return {};
        line = line.sliced(at + 1);
    }
    const qsizetype end = line.indexOf('\t');
    return end < 0 ? line : line.first(end);
}

// The first usable line of the table naming the zone: only that line is parsed, so the place of the
// system's zone is found at start without building the whole list.
std::optional<ZonePlace> findZone(QByteArrayView table, QByteArrayView zoneId)
{
    std::optional<ZonePlace> found;
    forEachLine(table, [&](QByteArrayView line) {
        // A matching line that fails to parse leaves found empty, so the scan goes on to a later
        // line for the same zone.
        if (zoneField(line) == zoneId)
            found = parseZoneLine(line);
        return found.has_value();
    });
    return found;
}

bool tableListsZone(QByteArrayView table, QByteArrayView zoneId)
{
    bool listed = false;
    // The assignment's value stops the scan at the first matching line.
    forEachLine(table, [&](QByteArrayView line) { return listed = zoneField(line) == zoneId; });
    return listed;
}

// Whether tzdata.zi names the zone: its own zone line ("Z name ...") or a link to another ("L target name").
bool sourceNamesZone(QByteArrayView source, QByteArrayView zoneId)
{
    bool named = false;
    forEachLine(source, [&](QByteArrayView line) {
        // contains() is a cheap filter before splitting; a "Z" line holds the name in field 1 and
        // an "L" line holds the alias in field 2, so a zone that only appears as a link target
        // does not count here.
        if ((line.startsWith("Z ") || line.startsWith("L ")) && line.contains(zoneId)) {
            const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
            named = fields.value(line.startsWith("Z ") ? 1 : 2) == zoneId;
        }
        return named;
    });
    return named;
}

bool listsAnyZone(QByteArrayView table)
{
    bool any = false;
    // One parsable line is enough for the table to count as usable.
    forEachLine(table, [&](QByteArrayView line) { return any = parseZoneLine(line).has_value(); });
    return any;
}

// Where tzdata.zi links an alias ("L target alias"); when an alias is linked twice the last line counts.
QByteArray linkTarget(QByteArrayView links, QByteArrayView alias)
{
    QByteArray target;
    forEachLine(links, [&](QByteArrayView line) {
        if (line.startsWith("L ") && line.contains(alias)) {
            const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
            if (fields.size() >= 3 && fields[2] == alias)
                target = fields[1];
        }
        // Never stopping early is what lets a later link for the same alias override an earlier
        // one.
        return false;
    });
    return target;
}

}  // namespace

QString ZonePlace::cityName() const
{
    QStringList parts = zoneId.split(u'/');
    // For example, "America/Argentina/Buenos_Aires" becomes "Argentina / Buenos Aires", while a
    // single-part id such as "UTC" is kept whole.
    if (parts.size() > 1)
        parts.removeFirst();  // the continent or ocean
    return parts.join(QStringLiteral(" / ")).replace(u'_', u' ');
}

QString ZonePlace::arabicCityName() const
{
    const QString arabic = arabicNameOfZone(zoneId);
    return arabic.isEmpty() ? cityName() : arabic;
}

std::optional<GeoPosition> parseIso6709(QStringView text)
{
    // For example, "+2125+03950" splits at index 5: latitude "2125" gives 21.4167 and longitude
    // "03950" gives 39.8333.
    if (text.size() < 2 || (text[0] != u'+' && text[0] != u'-'))
        return std::nullopt;
    qsizetype split = 1;
    while (split < text.size() && text[split] != u'+' && text[split] != u'-')
        ++split;
    if (split == text.size())
        return std::nullopt;
    const auto latitude = degreesFromDigits(text.mid(1, split - 1), 2);
    const auto longitude = degreesFromDigits(text.mid(split + 1), 3);
    // The limits are checked on the magnitudes; the signs are applied afterwards from the leading
    // characters.
    if (!latitude || !longitude || *latitude > 90 || *longitude > 180)
        return std::nullopt;
    GeoPosition position;
    position.latitude = text[0] == u'-' ? -*latitude : *latitude;
    position.longitude = text[split] == u'-' ? -*longitude : *longitude;
    return position;
}

QList<ZonePlace> parseZoneTable(const QByteArray& text)
{
    QList<ZonePlace> places;
    forEachLine(text, [&](QByteArrayView line) {
        if (auto place = parseZoneLine(line))
            places.append(std::move(*place));
        return false;
    });
    return places;
}

QString zoneInfoFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TZDIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    for (const char* folder : {"/usr/share/zoneinfo", "/usr/lib/zoneinfo", "/usr/share/lib/zoneinfo"}) {
        // TZDIR is taken as given, while a standard folder is chosen only if it holds
        // zone1970.tab.
        if (QFile::exists(QString::fromLatin1(folder) + QStringLiteral("/zone1970.tab")))
            return QString::fromLatin1(folder);
    }
    // When no folder is found, load() then reports that zone1970.tab cannot be read there.
    return QStringLiteral("/usr/share/zoneinfo");
}

ZoneDirectory ZoneDirectory::load(const QString& folder)
{
    ZoneDirectory directory;
    bool ok = false;
    const QString mainTable = folder + QStringLiteral("/zone1970.tab");
    directory.zones1970_ = readWholeFile(mainTable, &ok);
    if (!ok)
        directory.problem_ = QStringLiteral("cannot read zone1970.tab in %1").arg(commandline::shownArgument(folder));
    else if (!listsAnyZone(directory.zones1970_))
        directory.problem_ =
            QStringLiteral("zone1970.tab in %1 lists no zones").arg(commandline::shownArgument(folder));
    // A missing zone.tab sets no problem: the array stays empty and its lookups simply find
    // nothing.
    directory.zonesByCountry_ = readWholeFile(folder + QStringLiteral("/zone.tab"), &ok);
    directory.folder_ = folder;
    return directory;
}

const QByteArray& ZoneDirectory::links() const
{
    // The file is read once; a failed read caches an empty array and is not tried again.
    if (!links_) {
        bool ok = false;
        links_ = readWholeFile(folder_ + QStringLiteral("/tzdata.zi"), &ok);
    }
    return *links_;
}

std::optional<ZonePlace> ZoneDirectory::placeOfZone(const QString& zoneId) const
{
    const auto find = [this](QByteArrayView id) {
        auto place = findZone(zones1970_, id);
        return place ? place : findZone(zonesByCountry_, id);
    };
    QByteArray id = zoneId.toUtf8();
    if (auto place = find(id))
        return place;
    // An alias ("Asia/Calcutta", "US/Eastern"): follow the links, a few at most.
    for (int hops = 0; hops < 4; ++hops) {
        id = linkTarget(links(), id);
        if (id.isEmpty())
            break;
        if (auto place = find(id))
            return place;
    }
    return std::nullopt;
}

bool ZoneDirectory::knowsZone(const QByteArray& zoneId) const
{
    if (zoneId.isEmpty())
        return false;
    // "UTC" is accepted outright. Without tzdata.zi, Qt's list is asked instead, excluding ids
    // starting with "UTC" such as "UTC+03:00". Every answer must also be a zone Qt can build.
    bool named = zoneId == "UTC" || tableListsZone(zones1970_, zoneId) || tableListsZone(zonesByCountry_, zoneId);
    if (!named && !links().isEmpty())
        named = sourceNamesZone(links(), zoneId);
    else if (!named)
        named = QTimeZone::isTimeZoneIdAvailable(zoneId) && !zoneId.startsWith("UTC");
    return named && QTimeZone(zoneId).isValid();
}

QList<ZonePlace> ZoneDirectory::cities() const
{
    QList<ZonePlace> list = parseZoneTable(zones1970_);
    for (const ZonePlace& place : parseZoneTable(zonesByCountry_)) {
        // Zones from zone1970.tab come first, and zone.tab adds only the ids not already listed.
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const ZonePlace& p) { return p.zoneId == place.zoneId; });
        if (!listed)
            list.append(place);
    }
    std::sort(list.begin(), list.end(), [](const ZonePlace& a, const ZonePlace& b) {
        const int byName = QString::compare(a.cityName(), b.cityName(), Qt::CaseInsensitive);
        // Equal city names are ordered by zone id, so the order does not depend on the sort.
        return byName != 0 ? byName < 0 : a.zoneId < b.zoneId;
    });
    return list;
}

PrayerPlace makkah()
{
    return PrayerPlace{QStringLiteral("Makkah"), GeoPosition{21.4225, 39.8262}, QByteArrayLiteral("Asia/Riyadh"),
                       Method::MuslimWorldLeague, QStringLiteral("مكة المكرمة")};
}

QByteArray systemClockZone(const ZoneDirectory& directory, const QByteArray& systemZone)
{
    if (directory.knowsZone(systemZone))
        return systemZone;
    const QDateTime now = QDateTime::currentDateTime();
    const QTimeZone asQtReadsIt(systemZone);
    // A POSIX rule such as "EST5EDT,M3.2.0,M11.1.0" Qt follows as the C library does, its changes of clock included.
    if (!systemZone.isEmpty() && asQtReadsIt.isValid() && asQtReadsIt.offsetFromUtc(now) == now.offsetFromUtc())
        return systemZone;
    // Otherwise a fixed-offset zone at the current offset is used, so the clock at least shows the
    // right time now.
    return QTimeZone(now.offsetFromUtc()).id();
}

DefaultPlace defaultPlaceForZone(const ZoneDirectory& directory, const QByteArray& zoneId, const QByteArray& systemZone)
{
    using Kind = PlaceProblem::Kind;
    DefaultPlace result{makkah(), {}};
    if (!directory.knowsZone(zoneId)) {
        result.problem = PlaceProblem{
            Kind::UnknownZone, QStringLiteral("unknown time zone \"%1\"").arg(commandline::shownArgument(zoneId))};
        // An unknown zone leaves Makkah on a zone the system clock can be shown in.
        result.place.zoneId = systemClockZone(directory, systemZone);
        return result;
    }
    // The zone can be known through tzdata.zi or Qt even while zone1970.tab is unreadable, so this
    // is checked only after knowsZone.
    if (!directory.problem().isEmpty()) {
        result.problem = PlaceProblem{Kind::ZoneTableUnreadable, directory.problem()};
    } else if (const auto place = directory.placeOfZone(QString::fromUtf8(zoneId))) {
        // The country code from the table line selects the default calculation method.
        result.place = PrayerPlace{place->cityName(), place->position, zoneId,
                                   defaultMethodForCountry(place->countryCode()), place->arabicCityName()};
        return result;
    } else {
        result.problem =
            PlaceProblem{Kind::ZoneNamesNoCity,
                         QStringLiteral("the time zone %1 names no city").arg(commandline::shownArgument(zoneId))};
    }
    // Makkah's times, shown on the zone's clock.
    result.place.zoneId = zoneId;
    return result;
}

QByteArray systemZoneId()
{
    return QTimeZone::systemTimeZoneId();
}

}  // namespace prayer
