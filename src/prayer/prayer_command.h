#pragma once
// The command `Qorvel --prayer-times [options]`: prints the day's six times and ends, before any window or display
// is asked for and without writing anything.

#include "prayer_times.h"
#include "zone_places.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace prayer {

inline constexpr char prayerTimesCommand[] = "--prayer-times";

// The place and settings the user saved, read without creating anything.
struct StoredPrayerChoice {
    PrayerPlace place;
    PrayerSettings settings;
};

struct CommandEnvironment {
    QByteArray systemZone;                     // the system's zone, as systemZoneId() gives it
    QString zoneInfoFolder;                    // where zone1970.tab lies
    QDateTime now;                             // "today" is this moment's date in the zone asked about
    std::optional<StoredPrayerChoice> stored;  // used unless --tz names another zone

    // The system's zone and now; the stored choice from extras.txt in `dataFolder` (read only) when given.
    static CommandEnvironment current(const QString& dataFolder = {});
};

struct CommandResult {
    int exitCode = 0;  // 0 done, 2 a bad argument
    QString output;    // stdout
    QString errors;    // stderr: the reason of a failure, or a note on the place used
};

// The arguments are the whole command line, the program's name first.
CommandResult runCommandLine(const QStringList& arguments, const CommandEnvironment& environment);

// Its part of --help.
QString commandUsage();

}  // namespace prayer
