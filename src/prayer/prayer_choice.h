#pragma once
// The user's prayer-time choices as extras.txt keeps them ("key=value" lines): the place (from the time zone, a
// city of the list, or latitude and longitude), the method, the Asr shadow, the high-latitude rule, the quiet after
// each prayer and the group for the hours outside the morning and the evening. Every key falls back to its
// default on its own.
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>
#include "prayer_command.h"
#include "zone_places.h"
namespace prayer {

// extras.txt is read up to this size: its lines are short settings, and a file that grew past it is damaged.
inline constexpr qint64 kMaxExtrasBytes = 4 * 1024 * 1024;

struct PrayerChoice {
    enum class PlaceMode { Automatic, City, Coordinates };

    PlaceMode placeMode = PlaceMode::Automatic;
    QString cityZone;                        // City: the zone whose principal city it is
    GeoPosition position{21.4225, 39.8262};  // Coordinates
    std::optional<Method> method;            // none: the method of the place's country
    AsrShadow asrShadow = AsrShadow::Standard;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    bool quietAfterPrayer = true;
    int quietMinutes = 20;
    int otherGroup = 4;  // the group of the hours that are neither morning nor evening

    static constexpr int kMinQuietMinutes = 1;
    static constexpr int kMaxQuietMinutes = 120;

    bool operator==(const PrayerChoice&) const = default;
};

// One key of the choice in extras.txt: its name, the reader of its value (a bad value leaves the default) and its
// writer (nothing while the choice holds the default, so that a user who never set it finds the file unchanged).
// The defaults are PrayerChoice's own.
struct ChoiceKey {
    QString name;
    std::function<void(const QString& value, PrayerChoice& choice)> read;
    std::function<std::optional<QString>(const PrayerChoice& choice)> write;
};
// Every key, in the order they are written.
const QList<ChoiceKey>& choiceKeyTable();

// Takes one line's key and value into the choice; false when the key is not one of the choice's (a known key
// with a bad value leaves its default and still answers true).
bool readChoiceKey(const QString& key, const QString& value, PrayerChoice& choice);
bool isChoiceKey(const QString& key);
// The choice as key and value pairs, in the order they are written.
QList<QPair<QString, QString>> choiceKeys(const PrayerChoice& choice);
// The choice from the lines of extras.txt (its keys are plain ASCII, so any 8-bit decoding reads them).
PrayerChoice parseChoice(const QString& text);

// The place and settings the choice stands for. `problem` tells why Makkah stands in, when it does.
struct ResolvedChoice {
    StoredPrayerChoice stored;
    PlaceProblem problem;
};
ResolvedChoice resolveChoice(const PrayerChoice& choice, const ZoneDirectory& directory, const QByteArray& systemZone);

// The stored choice for the command line, read from extras.txt in `dataFolder` when the file exists; nothing is
// created or written.
std::optional<StoredPrayerChoice> readStoredChoice(const QString& dataFolder, const ZoneDirectory& directory,
                                                   const QByteArray& systemZone);

// The prayer's name as the user reads it: "الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء".
QString arabicNameOf(TimeIndex time);
// The name as the windows show it: Arabic, or the English catalogue's.
QString shownNameOf(TimeIndex time);

}  // namespace prayer
