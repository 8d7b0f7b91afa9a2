#include "prayer_choice.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace prayer {

namespace {

const QString kPlace = QStringLiteral("prayer_place");
const QString kZone = QStringLiteral("prayer_zone");
const QString kLatitude = QStringLiteral("prayer_lat");
const QString kLongitude = QStringLiteral("prayer_lon");
const QString kMethod = QStringLiteral("prayer_method");
const QString kAsr = QStringLiteral("prayer_asr");
const QString kHighLatitude = QStringLiteral("prayer_high_latitude");
const QString kQuiet = QStringLiteral("quiet_after_prayer");
const QString kQuietMinutes = QStringLiteral("quiet_minutes");
const QString kOtherGroup = QStringLiteral("time_of_day_other_group");

const QString kAutomatic = QStringLiteral("auto");
const QString kCity = QStringLiteral("city");
const QString kCoordinates = QStringLiteral("coords");

struct Named {
    HighLatitudeRule rule;
    const char* name;
};
constexpr Named highLatitudeNames[] = {{HighLatitudeRule::MiddleOfTheNight, "middle"},
                                       {HighLatitudeRule::SeventhOfTheNight, "seventh"},
                                       {HighLatitudeRule::TwilightAngle, "twilight"}};

std::optional<double> degrees(const QString& value, double limit)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) > limit)
        return std::nullopt;
    return d;
}

std::optional<int> whole(const QString& value, int low, int high)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

}  // namespace

bool isChoiceKey(const QString& key)
{
    static const QStringList keys = {kPlace, kZone,         kLatitude, kLongitude,    kMethod,
                                     kAsr,   kHighLatitude, kQuiet,    kQuietMinutes, kOtherGroup};
    return keys.contains(key);
}

bool readChoiceKey(const QString& key, const QString& value, PrayerChoice& c)
{
    using Mode = PrayerChoice::PlaceMode;
    if (key == kPlace) {
        if (value == kAutomatic)
            c.placeMode = Mode::Automatic;
        else if (value == kCity)
            c.placeMode = Mode::City;
        else if (value == kCoordinates)
            c.placeMode = Mode::Coordinates;
    } else if (key == kZone) {
        if (!value.isEmpty() && !value.contains(u' '))
            c.cityZone = value;
    } else if (key == kLatitude) {
        if (const auto d = degrees(value, 90))
            c.position.latitude = *d;
    } else if (key == kLongitude) {
        if (const auto d = degrees(value, 180))
            c.position.longitude = *d;
    } else if (key == kMethod) {
        if (value == kAutomatic)
            c.method.reset();
        else if (const auto method = methodFromCommandName(value))
            c.method = method;
    } else if (key == kAsr) {
        if (value == u"standard")
            c.asrShadow = AsrShadow::Standard;
        else if (value == u"hanafi")
            c.asrShadow = AsrShadow::Hanafi;
    } else if (key == kHighLatitude) {
        for (const Named& named : highLatitudeNames) {
            if (value == QLatin1String(named.name))
                c.highLatitudeRule = named.rule;
        }
    } else if (key == kQuiet) {
        if (value == u"1")
            c.quietAfterPrayer = true;
        else if (value == u"0")
            c.quietAfterPrayer = false;
    } else if (key == kQuietMinutes) {
        if (const auto n = whole(value, PrayerChoice::kMinQuietMinutes, PrayerChoice::kMaxQuietMinutes))
            c.quietMinutes = *n;
    } else if (key == kOtherGroup) {
        if (const auto n = whole(value, 1, 4))
            c.otherGroup = *n;
    } else {
        return false;
    }
    return true;
}

QList<QPair<QString, QString>> choiceKeys(const PrayerChoice& c)
{
    // Only what differs from the defaults: a file of a user who never set these stays as it was.
    using Mode = PrayerChoice::PlaceMode;
    const PrayerChoice d;
    QList<QPair<QString, QString>> keys;
    if (c.placeMode != d.placeMode)
        keys.append({kPlace, c.placeMode == Mode::City ? kCity : kCoordinates});
    if (c.cityZone != d.cityZone)
        keys.append({kZone, c.cityZone});
    if (c.position != d.position) {
        keys.append({kLatitude, QString::number(c.position.latitude, 'f', 4)});
        keys.append({kLongitude, QString::number(c.position.longitude, 'f', 4)});
    }
    if (c.method)
        keys.append({kMethod, commandNameOf(*c.method)});
    if (c.asrShadow != d.asrShadow)
        keys.append({kAsr, QStringLiteral("hanafi")});
    if (c.highLatitudeRule != d.highLatitudeRule) {
        for (const Named& named : highLatitudeNames) {
            if (named.rule == c.highLatitudeRule)
                keys.append({kHighLatitude, QLatin1String(named.name)});
        }
    }
    if (c.quietAfterPrayer != d.quietAfterPrayer)
        keys.append({kQuiet, QStringLiteral("0")});
    if (c.quietMinutes != d.quietMinutes)
        keys.append({kQuietMinutes, QString::number(c.quietMinutes)});
    if (c.otherGroup != d.otherGroup)
        keys.append({kOtherGroup, QString::number(c.otherGroup)});
    return keys;
}

PrayerChoice parseChoice(const QString& text)
{
    PrayerChoice choice;
    const auto readLine = [&choice](QStringView line) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            readChoiceKey(line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString(), choice);
    };
    // Lines end as the program's own reader of the file ends them: CR LF, LF or a lone CR.
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != u'\r' && all[i] != u'\n')
            continue;
        readLine(all.mid(start, i - start));
        if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    readLine(all.mid(start));
    return choice;
}

ResolvedChoice resolveChoice(const PrayerChoice& choice, const ZoneDirectory& directory, const QByteArray& systemZone)
{
    using Mode = PrayerChoice::PlaceMode;
    ResolvedChoice resolved;
    const QByteArray zone =
        choice.placeMode == Mode::City && !choice.cityZone.isEmpty() ? choice.cityZone.toUtf8() : systemZone;
    const DefaultPlace fromZone = defaultPlaceForZone(directory, zone, systemZone);
    PrayerPlace place = fromZone.place;
    if (choice.placeMode == Mode::Coordinates && positionProblem(choice.position).isEmpty()) {
        // The hours stay the system's: the coordinates are where the user is.
        place.position = choice.position;
        place.name.clear();
        place.arabicName.clear();
        place.zoneId = systemClockZone(directory, systemZone);
    } else {
        resolved.problem = fromZone.problem;
    }
    PrayerSettings settings;
    settings.method = choice.method.value_or(place.method);
    settings.asrShadow = choice.asrShadow;
    settings.highLatitudeRule = choice.highLatitudeRule;
    place.method = settings.method;
    resolved.stored = StoredPrayerChoice{place, settings};
    return resolved;
}

std::optional<StoredPrayerChoice> readStoredChoice(const QString& dataFolder, const ZoneDirectory& directory,
                                                   const QByteArray& systemZone)
{
    if (dataFolder.isEmpty())
        return std::nullopt;
    // Only a regular file, and only as much of it as the program itself reads: a FIFO or a device in its place
    // would hold the command line or fill the memory.
    const QString path = dataFolder + QStringLiteral("/extras.txt");
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const PrayerChoice choice = parseChoice(QString::fromLatin1(file.read(kMaxExtrasBytes)));
    return resolveChoice(choice, directory, systemZone).stored;
}

QString arabicNameOf(TimeIndex time)
{
    switch (time) {
        case Fajr:
            return QStringLiteral("الفجر");
        case Sunrise:
            return QStringLiteral("الشروق");
        case Dhuhr:
            return QStringLiteral("الظهر");
        case Asr:
            return QStringLiteral("العصر");
        case Maghrib:
            return QStringLiteral("المغرب");
        case Isha:
        case TimeCount:
            break;
    }
    return QStringLiteral("العشاء");
}

}  // namespace prayer
