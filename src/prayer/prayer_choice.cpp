/*
 * Reads and writes the user's prayer-time choice as key=value lines of extras.txt, and turns it
 * into the place and settings the calculations use. choiceKeyTable pairs each key name with a
 * reader that takes only a good value and a writer that gives nothing for the default.
 * readChoiceKey, choiceKeys and parseChoice all walk that one table in its order. parseChoice
 * feeds each line to readChoiceKey, resolveChoice turns the result into a StoredPrayerChoice
 * through the zone directory, and readStoredChoice chains the two for the command line.
 */
#include "prayer_choice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace prayer {

namespace {

// The key names as they stand before the '=' in extras.txt; renaming one leaves a value already
// stored under the old name unread.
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

// Values of the place key; "auto" also sends the method key back to the place's own method.
const QString kAutomatic = QStringLiteral("auto");
const QString kCity = QStringLiteral("city");
const QString kCoordinates = QStringLiteral("coords");

struct Named {
    HighLatitudeRule rule;
    const char* name;
};
// The names the high-latitude key stores for each rule; its reader and writer both search this one
// table.
constexpr Named highLatitudeNames[] = {{HighLatitudeRule::MiddleOfTheNight, "middle"},
                                       {HighLatitudeRule::SeventhOfTheNight, "seventh"},
                                       {HighLatitudeRule::TwilightAngle, "twilight"}};

// A number of degrees no further than `limit` from zero, either sign: with limit 90, "-90" gives
// -90, while "90.5", "nan" or "north" give nothing and the caller keeps its value.
std::optional<double> degrees(const QString& value, double limit)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) > limit)
        return std::nullopt;
    return d;
}

// An integer from low to high inclusive: with 1 and 4, "4" gives 4, while "5" or "2.5" give
// nothing.
std::optional<int> whole(const QString& value, int low, int high)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

}  // namespace

// The choice's keys in the order they are written. A reader takes a good value and leaves the default for a bad
// one; a writer gives nothing for the default, so a file of a user who never set these stays as it was.
const QList<ChoiceKey>& choiceKeyTable()
{
    using Mode = PrayerChoice::PlaceMode;
    using Value = std::optional<QString>;
    // A default-built choice for the writers to compare against, so what counts as the default is
    // PrayerChoice's own.
    static const PrayerChoice d;
    static const QList<ChoiceKey> table = {
        {kPlace,
         [](const QString& v, PrayerChoice& c) {
             // An unknown word leaves the mode as it was.
             if (v == kAutomatic)
                 c.placeMode = Mode::Automatic;
             else if (v == kCity)
                 c.placeMode = Mode::City;
             else if (v == kCoordinates)
                 c.placeMode = Mode::Coordinates;
         },
         [](const PrayerChoice& c) -> Value {
             // With Automatic as the default, only City and Coordinates get past this, so anything
             // not City writes "coords".
             if (c.placeMode == d.placeMode)
                 return {};
             return c.placeMode == Mode::City ? kCity : kCoordinates;
         }},
        {kZone,
         [](const QString& v, PrayerChoice& c) {
             // A value with a space is refused, and an empty one keeps the zone rather than
             // clearing it.
             if (!v.isEmpty() && !v.contains(u' '))
                 c.cityZone = v;
         },
         [](const PrayerChoice& c) -> Value { return c.cityZone != d.cityZone ? Value(c.cityZone) : Value(); }},
        // The two coordinates are written together, whichever of them differs.
        {kLatitude,
         [](const QString& v, PrayerChoice& c) {
             // Each coordinate is read on its own: a bad latitude keeps the latitude as it was
             // even when the longitude is good.
             if (const auto deg = degrees(v, 90))
                 c.position.latitude = *deg;
         },
         [](const PrayerChoice& c) -> Value {
             // Four decimals: a latitude of 51.50735 is written as "51.5074".
             return c.position != d.position ? Value(QString::number(c.position.latitude, 'f', 4)) : Value();
         }},
        {kLongitude,
         [](const QString& v, PrayerChoice& c) {
             if (const auto deg = degrees(v, 180))
                 c.position.longitude = *deg;
         },
         [](const PrayerChoice& c) -> Value {
             return c.position != d.position ? Value(QString::number(c.position.longitude, 'f', 4)) : Value();
         }},
        {kMethod,
         [](const QString& v, PrayerChoice& c) {
             // Only "auto" clears the method; an unknown name leaves it as it was.
             if (v == kAutomatic)
                 c.method.reset();
             else if (const auto method = methodFromCommandName(v))
                 c.method = method;
         },
         [](const PrayerChoice& c) -> Value { return c.method ? Value(commandNameOf(*c.method)) : Value(); }},
        {kAsr,
         [](const QString& v, PrayerChoice& c) {
             if (v == u"standard")
                 c.asrShadow = AsrShadow::Standard;
             else if (v == u"hanafi")
                 c.asrShadow = AsrShadow::Hanafi;
         },
         [](const PrayerChoice& c) -> Value {
             // Any shadow other than the default is written as "hanafi".
             return c.asrShadow != d.asrShadow ? Value(QStringLiteral("hanafi")) : Value();
         }},
        {kHighLatitude,
         [](const QString& v, PrayerChoice& c) {
             for (const Named& named : highLatitudeNames) {
                 if (v == QLatin1String(named.name))
                     c.highLatitudeRule = named.rule;
             }
         },
         [](const PrayerChoice& c) -> Value {
             for (const Named& named : highLatitudeNames) {
                 // The default rule never matches here and falls through to writing nothing.
                 if (named.rule == c.highLatitudeRule && c.highLatitudeRule != d.highLatitudeRule)
                     return QString::fromLatin1(named.name);
             }
             return {};
         }},
        {kQuiet,
         [](const QString& v, PrayerChoice& c) {
             // Only "1" and "0" are taken; "true" or "yes" leave the setting as it was.
             if (v == u"1")
                 c.quietAfterPrayer = true;
             else if (v == u"0")
                 c.quietAfterPrayer = false;
         },
         [](const PrayerChoice& c) -> Value {
             // The default is on, so "0" is the only value written.
             return c.quietAfterPrayer != d.quietAfterPrayer ? Value(QStringLiteral("0")) : Value();
         }},
        {kQuietMinutes,
         [](const QString& v, PrayerChoice& c) {
             // Minutes outside 1 to 120, such as 0 or 121, leave the value as it was.
             if (const auto n = whole(v, PrayerChoice::kMinQuietMinutes, PrayerChoice::kMaxQuietMinutes))
                 c.quietMinutes = *n;
         },
         [](const PrayerChoice& c) -> Value {
             return c.quietMinutes != d.quietMinutes ? Value(QString::number(c.quietMinutes)) : Value();
         }},
        {kOtherGroup,
         [](const QString& v, PrayerChoice& c) {
             if (const auto n = whole(v, 1, 4))
                 c.otherGroup = *n;
         },
         [](const PrayerChoice& c) -> Value {
             return c.otherGroup != d.otherGroup ? Value(QString::number(c.otherGroup)) : Value();
         }},
    };
    return table;
}

bool isChoiceKey(const QString& key)
{
    const QList<ChoiceKey>& table = choiceKeyTable();
    return std::any_of(table.begin(), table.end(), [&key](const ChoiceKey& k) { return k.name == key; });
}

bool readChoiceKey(const QString& key, const QString& value, PrayerChoice& choice)
{
    // The first key with the name takes the value; the answer is true even when that value was
    // refused.
    for (const ChoiceKey& k : choiceKeyTable()) {
        if (k.name == key) {
            k.read(value, choice);
            return true;
        }
    }
    return false;
}

QList<QPair<QString, QString>> choiceKeys(const PrayerChoice& choice)
{
    QList<QPair<QString, QString>> keys;
    // Keys whose writer gives nothing are left out, so a choice equal to the default gives an
    // empty list.
    for (const ChoiceKey& k : choiceKeyTable()) {
        if (const std::optional<QString> value = k.write(choice))
            keys.append({k.name, *value});
    }
    return keys;
}

PrayerChoice parseChoice(const QString& text)
{
    PrayerChoice choice;
    // A line without '=' or starting with it has no key and is skipped; key and value are trimmed.
    // A later line with the same key overrides an earlier one.
    const auto readLine = [&choice](QStringView line) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            readChoiceKey(line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString(), choice);
    };
    // Lines end as the program's own reader of the file ends them: CR LF, LF or a lone CR.
    const QStringView all(text);
    qsizetype start = 0;
    // For "a=1\r\nb=2\rc=3" the lines are "a=1", "b=2" and "c=3": a CR followed by LF ends one
    // line, not two.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != u'\r' && all[i] != u'\n')
            continue;
        readLine(all.mid(start, i - start));
        if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The text after the last line end; empty when the text ends with one, and then skipped.
    readLine(all.mid(start));
    return choice;
}

ResolvedChoice resolveChoice(const PrayerChoice& choice, const ZoneDirectory& directory, const QByteArray& systemZone)
{
    using Mode = PrayerChoice::PlaceMode;
    ResolvedChoice resolved;
    // A city's zone is used only in City mode with a zone set; every other case starts from the
    // system zone.
    const QByteArray zone =
        choice.placeMode == Mode::City && !choice.cityZone.isEmpty() ? choice.cityZone.toUtf8() : systemZone;
    const DefaultPlace fromZone = defaultPlaceForZone(directory, zone, systemZone);
    PrayerPlace place = fromZone.place;
    // Coordinates that positionProblem refuses fall back to the zone's place, and that zone's
    // problem is then reported.
    if (choice.placeMode == Mode::Coordinates && positionProblem(choice.position).isEmpty()) {
        // The hours stay the system's: the coordinates are where the user is.
        place.position = choice.position;
        place.name.clear();
        place.arabicName.clear();
        place.zoneId = systemClockZone(directory, systemZone);
    } else {
        // Only here is the zone's problem passed on; with good coordinates the zone's place
        // supplies no more than its method.
        resolved.problem = fromZone.problem;
    }
    PrayerSettings settings;
    // Without a method of its own the choice takes the place's; place.method is then kept equal to
    // the one used.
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
    // No folder, no file, or a path that is not an openable regular file all give nothing rather
    // than an error.
    if (dataFolder.isEmpty())
        return std::nullopt;
    // Only a regular file, and only as much of it as the program itself reads: a FIFO or a device in its place
    // would hold the command line or fill the memory.
    const QString path = dataFolder + QStringLiteral("/extras.txt");
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Latin-1 maps every byte to one character, so any bytes parse and the ASCII keys read as
    // written.
    const PrayerChoice choice = parseChoice(QString::fromLatin1(file.read(kMaxExtrasBytes)));
    // The problem resolveChoice found is dropped; only the place and settings are returned.
    return resolveChoice(choice, directory, systemZone).stored;
}

QString arabicNameOf(TimeIndex time)
{
    // Isha, TimeCount and any value outside the enumeration all end at Isha's name.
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

QString shownNameOf(TimeIndex time)
{
    // The Arabic names above, as the windows show them.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PrayerNames", "الفجر"),  QT_TRANSLATE_NOOP("PrayerNames", "الشروق"),
        QT_TRANSLATE_NOOP("PrayerNames", "الظهر"),  QT_TRANSLATE_NOOP("PrayerNames", "العصر"),
        QT_TRANSLATE_NOOP("PrayerNames", "المغرب"), QT_TRANSLATE_NOOP("PrayerNames", "العشاء"),
    };
    // Only the count is checked; the entries must also follow TimeIndex's order, since they are
    // looked up by it.
    static_assert(std::size(names) == TimeCount);
    // The catalogue is searched with the Arabic text as key; an index outside the table falls back
    // to arabicNameOf.
    return time >= 0 && time < TimeCount ? QCoreApplication::translate("PrayerNames", names[time]) : arabicNameOf(time);
}

}  // namespace prayer
