#pragma once
// The command line `Qorvel --prayer-times [options]` (and `Qorvel --help`): prints the day's six times and ends,
// before any window, display or data folder is touched.

#include "prayer_times.h"
#include "zone_places.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace prayer {

// Whether the arguments (program name first) ask for the command line rather than the program's windows.
bool isCommandLineRequest(const QStringList& arguments);

// The place and settings the user saved, read without creating anything.
struct StoredPrayerChoice {
    PrayerPlace place;
    PrayerSettings settings;
};

struct CommandEnvironment {
    QByteArray systemZone;                     // IANA name of the system's zone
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

CommandResult runCommandLine(const QStringList& arguments, const CommandEnvironment& environment);

QString commandUsage();

}  // namespace prayer
