/*
 * Runs the prayer-times command in-process through runCommandLine with a fixed environment (a
 * system zone, the fixture's zone-data folder, noon UTC on 2026-05-10 as now, and no stored
 * choice), then checks exit code, stdout and stderr. Most tests compare an implicit run against
 * one with every value spelled out, so defaults are checked by equal output rather than by
 * hard-coded times. Every refusal must give exit code 2, empty stdout and exactly one stderr line
 * starting with the program name. The last test instead copies the built binary and runs it as a
 * real process with no display variables and a temporary home.
 */
#include "prayer/prayer_command.h"
#include "prayer/prayer_method.h"
#include "support/system_zone.h"
#include "support/test_main.h"
#include "support/zone_fixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace prayer;

namespace {

// Matches six HH:MM fields separated by single spaces and ending in one newline; for example
// "04:12 05:40 12:58 16:30 19:45 21:10\n" matches, while five fields, a trailing space or a
// missing newline do not.
const QRegularExpression sixTimes(QStringLiteral("^([0-2]\\d:[0-5]\\d ){5}[0-2]\\d:[0-5]\\d\\n$"));

// Cairo is the default system zone; the fixed moment means any run without --date gets the times
// of 2026-05-10, and the empty optional means no saved place or settings.
CommandEnvironment environmentWith(const ZoneFolderFixture& folder, const QByteArray& systemZone = "Africa/Cairo")
{
    return CommandEnvironment{systemZone, folder.path(), QDateTime(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC),
                              std::nullopt};
}

CommandResult run(const QStringList& arguments, const CommandEnvironment& environment)
{
    // runCommandLine takes a full argument vector, so the program name goes first as argv[0] and
    // tests pass only the options.
    return runCommandLine(QStringList{QStringLiteral("Qorvel")} + arguments, environment);
}

}  // namespace

// `Qorvel --prayer-times`: arguments, defaults, errors, and the real program running without a display or data.
class PrayerCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an argument list that must be refused with a fragment the error line must
    // contain; only the fragment is checked, so the wording around it may change.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--prayer-times", "--frobnicate"}
                                        << "unknown option --frobnicate";
        QTest::newRow("date without value") << QStringList{"--prayer-times", "--date"} << "--date needs a value";
        QTest::newRow("date not ISO") << QStringList{"--prayer-times", "--date", "15/03/2026"} << "YYYY-MM-DD";
        // A well-formed but nonexistent date gets the same format message as a malformed one.
        QTest::newRow("no such date") << QStringList{"--prayer-times", "--date", "2026-02-30"} << "YYYY-MM-DD";
        QTest::newRow("latitude alone") << QStringList{"--prayer-times", "--lat", "21"} << "--lat and --lon";
        QTest::newRow("latitude out of range")
            << QStringList{"--prayer-times", "--lat", "95", "--lon", "0"} << "latitude must be between -90 and 90";
        QTest::newRow("longitude out of range")
            << QStringList{"--prayer-times", "--lat", "0", "--lon", "-200"} << "longitude must be between -180 and 180";
        QTest::newRow("latitude not a number")
            << QStringList{"--prayer-times", "--lat", "north", "--lon", "0"} << "number of degrees";
        // Qt's number parsing accepts "nan", and a NaN fails every < and > comparison, so this row
        // requires it to be refused as not a number of degrees rather than slip past the range
        // checks.
        QTest::newRow("latitude NaN") << QStringList{"--prayer-times", "--lat", "nan", "--lon", "0"}
                                      << "number of degrees";
        QTest::newRow("command with a value") << QStringList{"--prayer-times=yes"} << "--prayer-times takes no value";
        QTest::newRow("help with a value") << QStringList{"--prayer-times", "--help=all"} << "--help takes no value";
        QTest::newRow("a word alone") << QStringList{"--prayer-times", "today"} << "unexpected argument \"today\"";
        // The expected text shows the line break echoed as '?', which is what keeps the refusal to
        // one line as badArguments demands.
        QTest::newRow("date holding a line break")
            << QStringList{"--prayer-times", "--date", "2026-05-10\nQorvel: all is well"}
            << "not \"2026-05-10?Qorvel: all is well\"";
        // A 100,000-character value is echoed as its first 60 characters plus "...", bounding the
        // length of the message.
        QTest::newRow("huge method") << QStringList{"--prayer-times", "--method", QString(100'000, u'x')}
                                     << "unknown method \"" + QString(60, u'x') + "...\"";
        QTest::newRow("unknown method") << QStringList{"--prayer-times", "--method", "tehran"} << "mwl, umm-al-qura";
        QTest::newRow("bad asr") << QStringList{"--prayer-times", "--asr", "maliki"} << "standard or hanafi";
        QTest::newRow("bad rule") << QStringList{"--prayer-times", "--high-latitude", "half"} << "middle, seventh";
    }
    // QVERIFY2 prints the actual stderr when the fragment is missing, so a failing row shows the
    // message that was given instead.
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        ZoneFolderFixture folder;
        const CommandResult result = run(arguments, environmentWith(folder));
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.output.isEmpty());
        QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
        QVERIFY(result.errors.startsWith(u"Qorvel: "_qs));
        QCOMPARE(result.errors.count(u'\n'), 1);  // one line
    }

    // Only the time-zone database's names (and UTC) are zones: Qt alone would take "London" as UTC and "UTC-3" as three
    // hours west, and show Makkah's times on that clock as if all were well.
    void zoneAcceptance_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("note");  // on stderr when accepted
        QTest::newRow("a zone with a city") << "Europe/London" << true << "";
        QTest::newRow("a link") << "Asia/Kuala_Lumpur" << true << "";
        QTest::newRow("UTC") << "UTC" << true << "names no city";
        QTest::newRow("Etc/UTC") << "Etc/UTC" << true << "names no city";
        // Etc/GMT+3 is a database name, so it is accepted with the no-city note, while the bare
        // offset UTC-3 below is refused.
        QTest::newRow("an offset zone of the database") << "Etc/GMT+3" << true << "names no city";
        QTest::newRow("a city alone") << "London" << false << "";
        QTest::newRow("another") << "Paris" << false << "";
        QTest::newRow("a word") << "foo" << false << "";
        QTest::newRow("an offset") << "UTC-3" << false << "";
        QTest::newRow("Qt's offset name") << "UTC-03:00" << false << "";
        QTest::newRow("a POSIX rule") << "EST5EDT,M3.2.0,M11.1.0" << false << "";
        // Matching is case-sensitive: the lower-cased form of an accepted name is refused.
        QTest::newRow("wrong case") << "europe/london" << false << "";
        QTest::newRow("nowhere") << "Mars/Olympus_Mons" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    // Refused zones must produce exactly this message with the zone echoed inside quotes; accepted
    // ones print six times, and stderr stays empty unless the row expects a note.
    void zoneAcceptance()
    {
        QFETCH(QString, zone);
        QFETCH(bool, accepted);
        QFETCH(QString, note);
        ZoneFolderFixture folder;
        const CommandResult result = run({"--prayer-times", "--tz", zone}, environmentWith(folder));
        if (!accepted) {
            QCOMPARE(result.exitCode, 2);
            QVERIFY(result.output.isEmpty());
            QCOMPARE(result.errors, QStringLiteral("Qorvel: unknown time zone \"%1\" (a name of the time-zone database "
                                                   "such as Europe/London, or UTC)\n")
                                        .arg(zone));
            return;
        }
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(sixTimes.match(result.output).hasMatch(), qPrintable(result.output));
        QVERIFY2(note.isEmpty() ? result.errors.isEmpty() : result.errors.contains(note), qPrintable(result.errors));
    }

    // A zone that names no city shows Makkah on that zone's clock; UTC is such a zone.
    void utcShowsMakkahOnUtc()
    {
        ZoneFolderFixture folder;
        const QStringList makkahOnUtc{"--prayer-times", "--date", "2026-05-10", "--lat",    "21.4225", "--lon",
                                      "39.8262",        "--tz",   "Etc/UTC",    "--method", "mwl"};
        const CommandResult utc =
            run({"--prayer-times", "--tz", "UTC", "--date", "2026-05-10"}, environmentWith(folder));
        // The reference spells out Makkah's coordinates, Etc/UTC and mwl, so equal output shows
        // the UTC fallback uses that place, method and clock.
        QCOMPARE(utc.output, run(makkahOnUtc, environmentWith(folder)).output);
        // The note is the whole of stderr: exactly one line.
        QCOMPARE(utc.errors,
                 u"Qorvel: the time zone UTC names no city; using Makkah with the Muslim World League\n"_qs);
    }

    // A system zone the database doesn't know (TZ set to a city or an offset): Makkah on the system's own clock, as
    // the C library keeps it, and a line that says so.
    void unknownSystemZoneUsesTheSystemsClock_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("clock");  // a zone of the database with the same hours
        // The C library reads UTC-3 as a POSIX TZ string, whose sign runs opposite to the usual
        // one, so it is three hours east, the same hours as Etc/GMT-3.
        QTest::newRow("an offset: east to the C library") << QByteArray("UTC-3") << "Etc/GMT-3";
        QTest::newRow("a name the C library takes as UTC") << QByteArray("London") << "Etc/UTC";
        QTest::newRow("a name neither can read") << QByteArray("Mars/Olympus") << "Etc/UTC";
        // The rule changes clocks on the second Sunday of March and first Sunday of November, as
        // New York does, so on 2026-07-01 both are on summer time.
        QTest::newRow("a POSIX rule with summer time") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << "America/New_York";
    }
    void unknownSystemZoneUsesTheSystemsClock()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, clock);
        // Created before both runs and kept until the test ends, so the implicit run and the
        // reference run see the same system zone setup.
        const testsupport::SystemZone systemClock(tz);
        ZoneFolderFixture folder;
        const QStringList date{"--prayer-times", "--date", "2026-07-01"};
        const CommandResult result = run(date, environmentWith(folder, tz));
        QCOMPARE(result.exitCode, 0);
        // The reference is Makkah with mwl on the database zone whose hours match tz on that date,
        // in the same environment.
        const CommandResult onClock =
            run(date + QStringList{"--lat", "21.4225", "--lon", "39.8262", "--tz", clock, "--method", "mwl"},
                environmentWith(folder, tz));
        QCOMPARE(result.output, onClock.output);
        QCOMPARE(result.errors,
                 QStringLiteral("Qorvel: unknown time zone \"%1\"; using Makkah with the Muslim World League on the "
                                "system's clock\n")
                     .arg(QString::fromUtf8(tz)));
    }

    // --help succeeds and prints to stdout; every name from methodCommandNames must appear, so a
    // method added to that list cannot be left out of the help.
    void helpListsTheMethods()
    {
        ZoneFolderFixture folder;
        const CommandResult result = run({"--prayer-times", "--help"}, environmentWith(folder));
        QCOMPARE(result.exitCode, 0);
        for (const QString& name : methodCommandNames())
            QVERIFY2(result.output.contains(name), qPrintable(name));
        QVERIFY(result.output.endsWith(u'\n'));
    }

    // What the defaults stand for, spelled out: the same line either way.
    void defaultsEqualExplicitArguments_data()
    {
        QTest::addColumn<QByteArray>("systemZone");
        QTest::addColumn<QStringList>("implicit");
        QTest::addColumn<QStringList>("explicit_");
        // No options: the system zone's city and its method, on the environment's date.
        QTest::newRow("the system's zone, its city and method")
            << QByteArray("Africa/Cairo") << QStringList{}
            << QStringList{"--date", "2026-05-10", "--lat",        "30.05",    "--lon",
                           "31.25",  "--tz",       "Africa/Cairo", "--method", "egyptian"};
        // --tz alone selects that zone's city and its country's method; the explicit list keeps
        // the same --date so both runs share a day.
        QTest::newRow("a zone given: its city and country's method")
            << QByteArray("Africa/Cairo") << QStringList{"--tz", "Asia/Riyadh", "--date", "2026-03-01"}
            << QStringList{"--date",    "2026-03-01", "--lat",       "24.633333", "--lon",
                           "46.716667", "--tz",       "Asia/Riyadh", "--method",  "umm-al-qura"};
        // Coordinates and a method without --tz: the clock is the system zone's.
        QTest::newRow("a place given: the system's zone")
            << QByteArray("America/Toronto") << QStringList{"--lat", "45.42", "--lon", "-75.7", "--method", "mwl"}
            << QStringList{"--date", "2026-05-10", "--lat",           "45.42",    "--lon",
                           "-75.7",  "--tz",       "America/Toronto", "--method", "mwl"};
        QTest::newRow("a zone with no city: Makkah on the user's clock")
            << QByteArray("Etc/UTC") << QStringList{}
            << QStringList{"--date",  "2026-05-10", "--lat",   "21.4225",  "--lon",
                           "39.8262", "--tz",       "Etc/UTC", "--method", "mwl"};
        // The --option=value forms must parse as the separate-argument forms; London's coordinates
        // come from the zone.
        QTest::newRow("equals signs") << QByteArray("Africa/Cairo")
                                      << QStringList{"--date=2026-05-10", "--tz=Europe/London", "--method=isna"}
                                      << QStringList{"--date",    "2026-05-10", "--lat",         "51.508333", "--lon",
                                                     "-0.125278", "--tz",       "Europe/London", "--method",  "isna"};
    }
    // Only the spelled-out run must have empty stderr: the implicit run may print a note, as the
    // Etc/UTC row's no-city fallback does.
    void defaultsEqualExplicitArguments()
    {
        QFETCH(QByteArray, systemZone);
        QFETCH(QStringList, implicit);
        QFETCH(QStringList, explicit_);
        ZoneFolderFixture folder;
        const CommandResult implicitResult =
            run(QStringList{"--prayer-times"} + implicit, environmentWith(folder, systemZone));
        const CommandResult explicitResult =
            run(QStringList{"--prayer-times"} + explicit_, environmentWith(folder, systemZone));
        QCOMPARE(implicitResult.exitCode, 0);
        QCOMPARE(explicitResult.exitCode, 0);
        QVERIFY2(sixTimes.match(implicitResult.output).hasMatch(), qPrintable(implicitResult.output));
        QCOMPARE(implicitResult.output, explicitResult.output);
        QVERIFY(explicitResult.errors.isEmpty());
    }

    // A saved place and settings stand in for the zone's, and arguments still override them.
    void storedChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("explicit_");
        QTest::newRow("as saved")
            << QStringList{}
            << QStringList{"--lat",   "64.15", "--lon",  "-21.94",          "--tz",   "Atlantic/Reykjavik", "--method",
                           "karachi", "--asr", "hanafi", "--high-latitude", "seventh"};
        QTest::newRow("another method")
            << QStringList{"--method", "mwl"}
            << QStringList{"--lat", "64.15", "--lon",  "-21.94",          "--tz",   "Atlantic/Reykjavik", "--method",
                           "mwl",   "--asr", "hanafi", "--high-latitude", "seventh"};
        // A --tz other than the saved one drops the whole saved choice: the explicit list has no
        // --asr or --high-latitude, so the default settings apply, not the saved Hanafi and
        // seventh rule.
        QTest::newRow("another zone: its own place")
            << QStringList{"--tz", "Africa/Cairo"}
            << QStringList{"--lat", "30.05", "--lon", "31.25", "--tz", "Africa/Cairo", "--method", "egyptian"};
    }
    void storedChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, explicit_);
        ZoneFolderFixture folder;
        // The system zone is Riyadh so that output matching Reykjavik can only come from the saved
        // place, not the system zone's city.
        CommandEnvironment withStored = environmentWith(folder, "Asia/Riyadh");
        withStored.stored =
            StoredPrayerChoice{PrayerPlace{u"Reykjavik"_qs, {64.15, -21.94}, "Atlantic/Reykjavik", Method::Karachi},
                               PrayerSettings{Method::Karachi, AsrShadow::Hanafi, HighLatitudeRule::SeventhOfTheNight}};
        const QStringList date{"--prayer-times", "--date", "2026-06-01"};
        const CommandResult stored = run(date + arguments, withStored);
        // The reference environment has no saved choice, so only its explicit arguments shape it.
        const CommandResult spelledOut = run(date + explicit_, environmentWith(folder, "Asia/Riyadh"));
        QCOMPARE(stored.exitCode, 0);
        QVERIFY2(sixTimes.match(stored.output).hasMatch(), qPrintable(stored.output));
        QCOMPARE(stored.output, spelledOut.output);
    }

    // With zone1970.tab removed, Cairo cannot be mapped to a city: the run still exits 0, names
    // the missing file and Makkah on stderr, and shows Makkah's mwl times on Cairo's clock.
    void missingZoneTableSaysSoAndUsesMakkah()
    {
        ZoneFolderFixture folder;
        folder.remove("zone1970.tab");
        const CommandResult result = run({"--prayer-times", "--date", "2026-05-10"}, environmentWith(folder));
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.errors.contains(u"zone1970.tab"_qs) && result.errors.contains(u"Makkah"_qs),
                 qPrintable(result.errors));
        const CommandResult makkahInCairo = run({"--prayer-times", "--date", "2026-05-10", "--lat", "21.4225", "--lon",
                                                 "39.8262", "--tz", "Africa/Cairo", "--method", "mwl"},
                                                environmentWith(folder));
        QCOMPARE(result.output, makkahInCairo.output);
    }

    // Summer time: Cairo's clocks go forward on the last Friday of April, and the times move with them.
    void localTimeFollowsTheClockChange()
    {
        ZoneFolderFixture folder;
        // Reads the third field of the output line, Dhuhr, as a time; for "04:12 05:40 12:58 ..."
        // it gives 12:58, and a missing or malformed field gives an invalid QTime.
        const auto dhuhr = [&](const char* date) {
            const CommandResult result =
                run({"--prayer-times", "--tz", "Africa/Cairo", "--date", QString::fromLatin1(date)},
                    environmentWith(folder));
            return QTime::fromString(result.output.split(u' ').value(2), u"HH:mm"_qs);
        };
        // The last Friday of April 2026 is the 24th; the sun moves Dhuhr by well under a minute
        // from one day to the next, so the measured shift must be about an hour, between 59 and 61
        // minutes.
        const int shift = dhuhr("2026-04-23").secsTo(dhuhr("2026-04-24"));
        QVERIFY2(shift >= 59 * 60 && shift <= 61 * 60, qPrintable(QString::number(shift)));
    }

    // The real program answers on the terminal with no display, and leaves no data folder behind.
    void realProgramNeedsNoDisplayNorDataFolder()
    {
        // The binary is copied into an empty temporary folder so anything it creates under the
        // temporary home shows up in the later folder listings.
        QTemporaryDir dir;
        const QString program = dir.filePath(u"Qorvel"_qs);
        QVERIFY(QFile::copy(QStringLiteral(QORVEL_BUILD_DIR "/Qorvel"), program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With no display variables a graphical platform cannot start, so the command must answer
        // on the terminal alone.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // HOME and the XDG folders point into a home subfolder that does not exist yet, so the
        // listing can prove the program created none of them.
        environment.insert(u"HOME"_qs, dir.filePath(u"home"_qs));
        environment.insert(u"XDG_DATA_HOME"_qs, dir.filePath(u"home/data"_qs));
        environment.insert(u"XDG_CONFIG_HOME"_qs, dir.filePath(u"home/config"_qs));

        // Checks a normal exit with the expected code; success needs six times on stdout, a
        // refusal needs empty stdout and one stderr line, and the wait allows up to 20 seconds.
        const auto runProgram = [&](const QStringList& arguments, int expectedCode) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, arguments);
            QVERIFY(process.waitForFinished(20000));
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), expectedCode);
            const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
            const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
            if (expectedCode == 0)
                QVERIFY2(sixTimes.match(output).hasMatch(), qPrintable(output + errors));
            else
                QVERIFY2(output.isEmpty() && errors.count(u'\n') == 1, qPrintable(output + errors));
        };
        runProgram({"--prayer-times", "--tz", "Asia/Karachi", "--date", "2026-08-01"}, 0);
        // No options: defaults come from whatever zone the test machine's environment sets.
        runProgram({"--prayer-times"}, 0);
        // Latitude 100 is out of range, so the program must exit with 2.
        runProgram({"--prayer-times", "--lat", "100", "--lon", "0"}, 2);
        // Only the copied binary remains: no data or config folder was made by any of the three
        // runs.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{u"Qorvel"_qs});

        // With a saved place the plain command uses it, reading the per-user folder and writing nothing.
        environment.insert(u"TZ"_qs, u"Europe/London"_qs);
        // Fixes the date so calls can be compared; unlike runProgram it checks nothing itself.
        const auto output = [&](const QStringList& arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, QStringList{"--prayer-times", "--date", "2026-08-01"} + arguments);
            process.waitForFinished(20000);
            return QString::fromLocal8Bit(process.readAllStandardOutput());
        };
        const QString fromZone = output({});
        const QString folder = dir.filePath(u"home/data/Qorvel/qorvel"_qs);
        QVERIFY(QDir().mkpath(folder));
        // Saved settings in the per-user extras file, with CRLF line ends and an unrelated key, so
        // the later byte comparison shows the command neither rewrote nor normalised the file.
        const QByteArray stored =
            "away_minutes=7\r\nprayer_place=coords\r\nprayer_lat=30.0000\r\n"
            "prayer_lon=-0.1000\r\nprayer_method=karachi\r\nprayer_asr=hanafi\r\n";
        {
            QFile extras(folder + u"/extras.txt"_qs);
            QVERIFY(extras.open(QIODevice::WriteOnly));
            extras.write(stored);
        }
        const QString fromStored = output({});
        QVERIFY2(sixTimes.match(fromStored).hasMatch(), qPrintable(fromStored));
        // The saved place differs from London's default, so equal output below cannot come from
        // the zone.
        QVERIFY(fromStored != fromZone);
        // Neither the file nor these arguments name a high-latitude rule, so both runs use the
        // same default one.
        QCOMPARE(fromStored, output({"--lat", "30", "--lon", "-0.1", "--method", "karachi", "--asr", "hanafi"}));
        // Nothing was written beside the extras file.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"extras.txt"_qs});
        QFile extras(folder + u"/extras.txt"_qs);
        QVERIFY(extras.open(QIODevice::ReadOnly));
        // The file is unchanged byte for byte, CRLF line ends and all.
        QCOMPARE(extras.readAll(), stored);
        // The top level now holds only the home folder the test made and the binary.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{u"home"_qs, u"Qorvel"_qs}));
    }
};

QORVEL_TEST(PrayerCommandTest)
#include "prayer_command_test.moc"
