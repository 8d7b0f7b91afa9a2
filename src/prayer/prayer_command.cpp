/*
 * Runs the --prayer-times command: reads its options, picks a place and settings, and prints one
 * line of the day's times. parseArguments fills a Request whose unset fields mean "take the
 * fallback". runCommandLine lays them over either the user's stored choice or a zone's default
 * place: first the place, then the coordinates, then method, Asr shadow and high-latitude rule.
 * CommandEnvironment::current gathers the system zone, the zone folder, the time and the stored
 * choice, so runCommandLine takes them from its argument.
 */
#include "prayer_command.h"

#include "command_line/option_reader.h"
#include "command_line/shown_argument.h"
#include "prayer_choice.h"
#include "prayer_moments.h"
#include "zone_places.h"

#include <QTimeZone>
#include <optional>

namespace prayer {

namespace {

using commandline::shownArgument;

const QString prayerTimesOption = QString::fromLatin1(prayerTimesCommand);

// Each option as given, or unset when it was not; help comes from the option reader.
struct Request {
    bool help = false;
    std::optional<QDate> date;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QByteArray> zone;
    std::optional<Method> method;
    std::optional<AsrShadow> asrShadow;
    std::optional<HighLatitudeRule> highLatitudeRule;
};

// Exit status 2 with no output; the message goes to the error text, prefixed with the program's
// name and ended with a newline.
CommandResult failure(const QString& message)
{
    return CommandResult{2, {}, QStringLiteral("Qorvel: %1\n").arg(message)};
}

// Any finite number is taken here; the range is checked once both coordinates are known.
std::optional<double> parseDegrees(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Fills `request`, or says what is wrong with the arguments.
QString parseArguments(const QStringList& arguments, Request& request)
{
    // Options that take a value; readOptions calls the lambda for each with its name and value,
    // and a non-empty answer is the error reported.
    static const QStringList valued = {
        QStringLiteral("--date"),   QStringLiteral("--lat"), QStringLiteral("--lon"),          QStringLiteral("--tz"),
        QStringLiteral("--method"), QStringLiteral("--asr"), QStringLiteral("--high-latitude")};
    const commandline::OptionsRead read = commandline::readOptions(
        arguments, prayerTimesOption, valued, [&request](const QString& name, const QString& value) {
            // The value as it may appear in a message; the raw value is what gets parsed.
            const QString shown = shownArgument(value);
            if (name == u"--date")
                return commandline::readDate(value, request.date);
            if (name == u"--lat" || name == u"--lon") {
                const auto degrees = parseDegrees(value);
                if (!degrees)
                    return QStringLiteral("%1 wants a number of degrees, not \"%2\"").arg(name, shown);
                (name == u"--lat" ? request.latitude : request.longitude) = degrees;
            } else if (name == u"--tz") {
                // Checked against the time-zone database once its folder is known.
                request.zone = value.toUtf8();
            } else if (name == u"--method") {
                request.method = methodFromCommandName(value);
                if (!request.method)
                    return QStringLiteral("unknown method \"%1\"; one of: %2")
                        .arg(shown, methodCommandNames().join(u", "));
            } else if (name == u"--asr") {
                if (value == u"standard")
                    request.asrShadow = AsrShadow::Standard;
                else if (value == u"hanafi")
                    request.asrShadow = AsrShadow::Hanafi;
                else
                    return QStringLiteral("--asr is standard or hanafi, not \"%1\"").arg(shown);
            } else if (value == u"middle") {
                // Every other valued name is handled above, so these branches read
                // --high-latitude.
                request.highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
            } else if (value == u"seventh") {
                request.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
            } else if (value == u"twilight") {
                request.highLatitudeRule = HighLatitudeRule::TwilightAngle;
            } else {
                return QStringLiteral("--high-latitude is middle, seventh or twilight, not \"%1\"").arg(shown);
            }
            return QString();
        });
    // Set before the problem check, but runCommandLine looks at a problem first, so a bad argument
    // wins over a request for help.
    request.help = read.help;
    if (!read.problem.isEmpty())
        return read.problem;
    // Only one of the two is an error; neither means the place comes from the stored choice or a
    // zone.
    if (request.latitude.has_value() != request.longitude.has_value())
        return QStringLiteral("--lat and --lon go together");
    if (request.latitude) {
        const QString problem = positionProblem(GeoPosition{*request.latitude, *request.longitude});
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

}  // namespace

CommandEnvironment CommandEnvironment::current(const QString& dataFolder)
{
    // The zone directory is loaded here only to read the stored choice; runCommandLine loads its
    // own from the same folder.
    const QByteArray zone = systemZoneId();
    const QString zoneFolder = prayer::zoneInfoFolder();
    const std::optional<StoredPrayerChoice> stored =
        dataFolder.isEmpty() ? std::nullopt : readStoredChoice(dataFolder, ZoneDirectory::load(zoneFolder), zone);
    return CommandEnvironment{zone, zoneFolder, QDateTime::currentDateTimeUtc(), stored};
}

QString commandUsage()
{
    return QStringLiteral(
               "Usage: Qorvel --prayer-times [--date YYYY-MM-DD] [--lat DEG --lon DEG] [--tz ZONE]\n"
               "                             [--method NAME] [--asr standard|hanafi]\n"
               "                             [--high-latitude middle|seventh|twilight]\n"
               "Prints the day's Fajr, sunrise, Dhuhr, Asr, Maghrib and Isha as HH:MM in the zone's local time.\n"
               "ZONE is a name of the time-zone database (Europe/London, Asia/Riyadh) or UTC.\n"
               "Without --lat and --lon the place is the principal city of the zone; without --tz the zone is the\n"
               "system's; without --method the method is the one usual in the zone's country.\n"
               "Methods: %1\n")
        .arg(methodCommandNames().join(u", "));
}

CommandResult runCommandLine(const QStringList& arguments, const CommandEnvironment& environment)
{
    Request request;
    if (const QString problem = parseArguments(arguments, request); !problem.isEmpty())
        return failure(problem);
    if (request.help)
        return CommandResult{0, commandUsage(), {}};

    const ZoneDirectory directory = ZoneDirectory::load(environment.zoneInfoFolder);
    // An unknown --tz is an error, whereas a problem with the system zone below is only a warning.
    if (request.zone && !directory.knowsZone(*request.zone))
        return failure(QStringLiteral("unknown time zone \"%1\" (a name of the time-zone database such as "
                                      "Europe/London, or UTC)")
                           .arg(shownArgument(*request.zone)));

    CommandResult result;
    PrayerPlace place;
    PrayerSettings settings;
    // --tz replaces the stored place and settings whole: the stored method, Asr shadow and rule go
    // unused as well.
    if (environment.stored && !request.zone) {
        // The user's own choice, unless a zone asks for that zone's place.
        place = environment.stored->place;
        settings = environment.stored->settings;
    } else {
        const QByteArray zoneId = request.zone.value_or(environment.systemZone);
        const DefaultPlace fromZone = defaultPlaceForZone(directory, zoneId, environment.systemZone);
        place = fromZone.place;
        settings.method = place.method;
        // With --lat and --lon the zone's place is replaced anyway, so its problem is not warned
        // of; otherwise the warning goes to errors while the times are still printed.
        if (!request.latitude && !fromZone.problem.isEmpty())
            result.errors = QStringLiteral("Qorvel: %1; using Makkah with the Muslim World League%2\n")
                                .arg(fromZone.problem.message, fromZone.problem.kind == PlaceProblem::Kind::UnknownZone
                                                                   ? QStringLiteral(" on the system's clock")
                                                                   : QString());
    }
    // Coordinates replace only the position and names; the zone, and with it the hours printed,
    // stay those of the chosen place.
    if (request.latitude) {
        place.position = GeoPosition{*request.latitude, *request.longitude};
        place.name.clear();
        place.arabicName.clear();
    }
    // Each option given overrides what the stored choice or the zone supplied.
    settings.method = request.method.value_or(settings.method);
    settings.asrShadow = request.asrShadow.value_or(settings.asrShadow);
    settings.highLatitudeRule = request.highLatitudeRule.value_or(settings.highLatitudeRule);

    const PrayerCalendar calendar(place, settings);
    // Without --date the day is today in the calendar's zone: at 22:30 UTC it is already the next
    // day in Asia/Riyadh, three hours ahead.
    const QDate date = request.date.value_or(environment.now.toTimeZone(calendar.zone()).date());
    result.output = calendar.formatLine(calendar.timesOn(date)) + u'\n';
    return result;
}

}  // namespace prayer
