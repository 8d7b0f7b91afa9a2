#include "zone_places.h"

#include <QFile>
#include <QTimeZone>
#include <algorithm>

namespace prayer {

namespace {

// Degrees from a run of digits: DD[D]MM[SS].
std::optional<double> degreesFromDigits(QStringView digits, int degreeDigits)
{
    if (digits.size() != degreeDigits + 2 && digits.size() != degreeDigits + 4)
        return std::nullopt;
    for (QChar c : digits) {
        if (!c.isDigit())
            return std::nullopt;
    }
    const double degrees = digits.left(degreeDigits).toInt();
    const double minutes = digits.mid(degreeDigits, 2).toInt();
    const double seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toInt() : 0;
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
    return *ok ? file.read(file.isSequential() ? kCap : std::min(file.size(), kCap)) : QByteArray();
}

}  // namespace

QString ZonePlace::cityName() const
{
    QStringList parts = zoneId.split(u'/');
    if (parts.size() > 1)
        parts.removeFirst();  // the continent or ocean
    return parts.join(QStringLiteral(" / ")).replace(u'_', u' ');
}

std::optional<GeoPosition> parseIso6709(QStringView text)
{
    if (text.size() < 2 || (text[0] != u'+' && text[0] != u'-'))
        return std::nullopt;
    qsizetype split = 1;
    while (split < text.size() && text[split] != u'+' && text[split] != u'-')
        ++split;
    if (split == text.size())
        return std::nullopt;
    const auto latitude = degreesFromDigits(text.mid(1, split - 1), 2);
    const auto longitude = degreesFromDigits(text.mid(split + 1), 3);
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
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3)
            continue;
        const auto position = parseIso6709(fields[1]);
        if (!position || fields[2].isEmpty() || fields[0].isEmpty())
            continue;
        places.append(ZonePlace{fields[2], fields[0].split(u','), *position, fields.value(3)});
    }
    return places;
}

QHash<QString, QString> parseZoneLinks(const QByteArray& text)
{
    QHash<QString, QString> links;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("L "))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 3)
            links.insert(QString::fromUtf8(fields[2]), QString::fromUtf8(fields[1]));
    }
    return links;
}

QString zoneInfoFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TZDIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    for (const char* folder : {"/usr/share/zoneinfo", "/usr/lib/zoneinfo", "/usr/share/lib/zoneinfo"}) {
        if (QFile::exists(QString::fromLatin1(folder) + QStringLiteral("/zone1970.tab")))
            return QString::fromLatin1(folder);
    }
    return QStringLiteral("/usr/share/zoneinfo");
}

ZoneDirectory ZoneDirectory::load(const QString& folder)
{
    ZoneDirectory directory;
    bool ok = false;
    const QString mainTable = folder + QStringLiteral("/zone1970.tab");
    directory.zones1970_ = parseZoneTable(readWholeFile(mainTable, &ok));
    if (!ok)
        directory.problem_ = QStringLiteral("cannot read %1").arg(mainTable);
    else if (directory.zones1970_.isEmpty())
        directory.problem_ = QStringLiteral("%1 lists no zones").arg(mainTable);
    directory.zonesByCountry_ = parseZoneTable(readWholeFile(folder + QStringLiteral("/zone.tab"), &ok));
    directory.folder_ = folder;
    return directory;
}

const QHash<QString, QString>& ZoneDirectory::links() const
{
    if (!links_) {
        bool ok = false;
        links_ = parseZoneLinks(readWholeFile(folder_ + QStringLiteral("/tzdata.zi"), &ok));
    }
    return *links_;
}

std::optional<ZonePlace> ZoneDirectory::placeOfZone(const QString& zoneId) const
{
    const auto find = [](const QList<ZonePlace>& table, const QString& id) -> std::optional<ZonePlace> {
        const auto it = std::find_if(table.begin(), table.end(), [&](const ZonePlace& p) { return p.zoneId == id; });
        return it == table.end() ? std::nullopt : std::optional<ZonePlace>(*it);
    };
    if (auto place = find(zones1970_, zoneId))
        return place;
    if (auto place = find(zonesByCountry_, zoneId))
        return place;
    // An alias ("Asia/Calcutta", "US/Eastern"): follow the links, a few at most.
    const QHash<QString, QString>& links = this->links();
    QString id = zoneId;
    for (int hops = 0; hops < 4 && links.contains(id); ++hops) {
        id = links.value(id);
        if (auto place = find(zones1970_, id))
            return place;
        if (auto place = find(zonesByCountry_, id))
            return place;
    }
    return std::nullopt;
}

QList<ZonePlace> ZoneDirectory::cities() const
{
    QList<ZonePlace> list = zones1970_;
    for (const ZonePlace& place : zonesByCountry_) {
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const ZonePlace& p) { return p.zoneId == place.zoneId; });
        if (!listed)
            list.append(place);
    }
    std::sort(list.begin(), list.end(), [](const ZonePlace& a, const ZonePlace& b) {
        const int byName = QString::compare(a.cityName(), b.cityName(), Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.zoneId < b.zoneId;
    });
    return list;
}

PrayerPlace makkah()
{
    return PrayerPlace{QStringLiteral("Makkah"), GeoPosition{21.4225, 39.8262}, QByteArrayLiteral("Asia/Riyadh"),
                       Method::MuslimWorldLeague};
}

DefaultPlace defaultPlaceForZone(const ZoneDirectory& directory, const QByteArray& zoneId)
{
    DefaultPlace result{makkah(), {}};
    if (zoneId.isEmpty() || !QTimeZone(zoneId).isValid()) {
        result.problem = QStringLiteral("unknown time zone \"%1\"").arg(QString::fromUtf8(zoneId));
        return result;
    }
    if (!directory.problem().isEmpty()) {
        result.problem = directory.problem();
    } else if (const auto place = directory.placeOfZone(QString::fromUtf8(zoneId))) {
        result.place =
            PrayerPlace{place->cityName(), place->position, zoneId, defaultMethodForCountry(place->countryCode())};
        return result;
    } else {
        result.problem = QStringLiteral("the time zone %1 names no city").arg(QString::fromUtf8(zoneId));
    }
    // Makkah's times, shown on the user's own clock.
    result.place.zoneId = zoneId;
    return result;
}

QByteArray systemZoneId()
{
    return QTimeZone::systemTimeZoneId();
}

}  // namespace prayer
