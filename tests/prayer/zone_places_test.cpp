/*
 * Tests the time-zone tables that choose a default prayer place: ISO 6709 coordinate parsing, a
 * directory loaded from a fixture folder of zone1970.tab, zone.tab and tzdata.zi, link following,
 * country methods and method names. Most tests load a fresh ZoneFolderFixture, sometimes
 * overwriting or removing one of its files before ZoneDirectory::load reads the folder, so each
 * row sees exactly the tables it set up. defaultPlaceForZone is checked on two paths: a zone found
 * in the tables yields that line's city, coordinates and country method, and any failure yields
 * Makkah with the Muslim World League plus a one-line problem. The Arabic-name and system-table
 * tests read the machine's own zone database and skip when it is absent.
 */
#include "prayer/zone_places.h"
#include "prayer/arabic_place_names.h"
#include "support/system_clock_fixture.h"
#include "support/test_main.h"
#include "support/zone_fixture.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>
#include <algorithm>

using namespace prayer;

// The time-zone tables: coordinates, lines, links, the place and method Qorvel assumes from a zone.
class ZonePlacesTest : public QObject {
    Q_OBJECT
private slots:
    void coordinates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Degrees and minutes in fixed widths, two digits for latitude and three for longitude:
        // +3003 is 30 + 3/60 = 30.05 and +03115 is 31 + 15/60 = 31.25.
        QTest::newRow("degrees and minutes") << "+3003+03115" << true << 30.05 << 31.25;
        // A minus sign negates the whole value, so -3436 is -(34 + 36/60) = -34.6, not -34 + 0.6.
        QTest::newRow("south and west") << "-3436-05827" << true << -34.6 << -58.45;
        // The seconds form adds /3600: +513030 is 51 + 30/60 + 30/3600 = 51.508333, and -0000731
        // is -(7/60 + 31/3600) = -0.125278.
        QTest::newRow("with seconds") << "+513030-0000731" << true << 51.508333 << -0.125278;
        QTest::newRow("equator and meridian") << "+0000+00000" << true << 0.0 << 0.0;
        // Each invalid row breaks one rule only; their 0.0 coordinates are never read because the
        // check below runs only for valid rows.
        QTest::newRow("no sign") << "3003+03115" << false << 0.0 << 0.0;
        QTest::newRow("no longitude") << "+3003" << false << 0.0 << 0.0;
        QTest::newRow("minutes over 59") << "+3060+03115" << false << 0.0 << 0.0;
        QTest::newRow("latitude over 90") << "+9100+03115" << false << 0.0 << 0.0;
        QTest::newRow("letters") << "+30ab+03115" << false << 0.0 << 0.0;
        // Three latitude digits fit neither the four-digit nor the six-digit form, so the whole
        // text is rejected.
        QTest::newRow("odd digits") << "+300+03115" << false << 0.0 << 0.0;
        QTest::newRow("empty") << "" << false << 0.0 << 0.0;
    }
    void coordinates()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const auto position = parseIso6709(text);
        QCOMPARE(position.has_value(), valid);
        if (valid) {
            // The seconds form gives repeating decimals, so values are compared within 1e-5 and
            // the parsed value is printed on failure.
            QVERIFY2(qAbs(position->latitude - latitude) < 1e-5, qPrintable(QString::number(position->latitude)));
            QVERIFY2(qAbs(position->longitude - longitude) < 1e-5, qPrintable(QString::number(position->longitude)));
        }
    }

    void tableSkipsCommentsAndBrokenLines()
    {
        ZoneFolderFixture folder;
        const ZoneDirectory directory = ZoneDirectory::load(folder.path());
        // An empty problem means the tables were read; broken lines are dropped without making the
        // load fail.
        QVERIFY(directory.problem().isEmpty());
        QStringList ids;
        for (const ZonePlace& place : directory.cities())
            ids << place.zoneId;
        // The fixture's table holds a Bad/Coordinates line whose coordinates do not parse, so it
        // yields no city.
        QVERIFY(!ids.contains(u"Bad/Coordinates"_qs));
        // zone1970.tab's seven good lines and the two zones only zone.tab names, sorted by city.
        QCOMPARE(ids,
                 QStringList({"America/Argentina/Buenos_Aires", "Europe/Berlin", "Africa/Cairo", "Asia/Kuwait",
                              "Europe/London", "Europe/Oslo", "Asia/Riyadh", "Asia/Singapore", "America/Toronto"}));
        // A city name drops the region and joins the remaining parts with " / ", with underscores
        // read as spaces: America/Argentina/Buenos_Aires becomes "Argentina / Buenos Aires", which
        // also puts it first in the city-sorted list.
        QCOMPARE(directory.cities().first().cityName(), u"Argentina / Buenos Aires"_qs);
    }

    void defaultPlace_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("arabicCity");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("method");
        // Each row: zone asked for, expected English and Arabic city, latitude and the method of
        // the line's country. Riyadh's 24.6333 is +2438 read as 24 + 38/60.
        QTest::newRow("Saudi Arabia") << QByteArray("Asia/Riyadh") << "Riyadh" << u"الرياض"_qs << 24.6333
                                      << int(Method::UmmAlQura);
        QTest::newRow("Egypt") << QByteArray("Africa/Cairo") << "Cairo" << u"القاهرة"_qs << 30.05
                               << int(Method::Egyptian);
        QTest::newRow("Canada") << QByteArray("America/Toronto") << "Toronto" << u"تورونتو"_qs << 43.65
                                << int(Method::NorthAmerica);
        QTest::newRow("United Kingdom") << QByteArray("Europe/London") << "London" << u"لندن"_qs << 51.508333
                                        << int(Method::MuslimWorldLeague);
        QTest::newRow("Argentina") << QByteArray("America/Argentina/Buenos_Aires") << "Argentina / Buenos Aires"
                                   << u"الأرجنتين / بوينس آيرس"_qs << -34.6 << int(Method::MuslimWorldLeague);
        // Asia/Kuala_Lumpur reaches the Singapore line through a tzdata.zi link and takes that
        // line's city, coordinates and method.
        QTest::newRow("Malaysia through a link")
            << QByteArray("Asia/Kuala_Lumpur") << "Singapore" << u"سنغافورة"_qs << 1.2833 << int(Method::Singapore);
        QTest::newRow("Yemen through a link")
            << QByteArray("Asia/Aden") << "Riyadh" << u"الرياض"_qs << 24.6333 << int(Method::UmmAlQura);
        // A zone zone1970.tab folds into another keeps its own city from zone.tab.
        QTest::newRow("Kuwait from zone.tab")
            << QByteArray("Asia/Kuwait") << "Kuwait" << u"الكويت"_qs << 29.3333 << int(Method::Kuwait);
        QTest::newRow("Norway from zone.tab")
            << QByteArray("Europe/Oslo") << "Oslo" << u"أوسلو"_qs << 59.9167 << int(Method::MuslimWorldLeague);
    }
    void defaultPlace()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, city);
        QFETCH(QString, arabicCity);
        QFETCH(double, latitude);
        QFETCH(int, method);
        ZoneFolderFixture folder;
        // The third argument is the zone shown when the asked zone is unknown; every zone in these
        // rows resolves, so it does not reach the result.
        const DefaultPlace found = defaultPlaceForZone(ZoneDirectory::load(folder.path()), zone, "Africa/Cairo");
        QVERIFY2(found.problem.isEmpty(), qPrintable(found.problem.message));
        QCOMPARE(found.place.name, city);
        QCOMPARE(found.place.arabicName, arabicCity);
        // Expected latitudes are rounded to four decimals, hence the looser 1e-3 tolerance.
        QVERIFY2(qAbs(found.place.position.latitude - latitude) < 1e-3,
                 qPrintable(QString::number(found.place.position.latitude)));
        QCOMPARE(int(found.place.method), method);
        // The place keeps the zone that was asked for, even when its line was found through a
        // link.
        QCOMPARE(found.place.zoneId, zone);
    }

    // The Gulf zones as the tables write them: each zone's city is in the country whose method it takes, also where
    // a table lists other countries on the same line.
    void gulfZonesTakeTheirCountrysMethod_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("method");
        QTest::newRow("Dubai") << QByteArray("Asia/Dubai") << int(Method::Dubai);
        QTest::newRow("Kuwait") << QByteArray("Asia/Kuwait") << int(Method::Kuwait);
        QTest::newRow("Qatar") << QByteArray("Asia/Qatar") << int(Method::Qatar);
        QTest::newRow("Bahrain, in zone.tab only") << QByteArray("Asia/Bahrain") << int(Method::MuslimWorldLeague);
    }
    void gulfZonesTakeTheirCountrysMethod()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, method);
        ZoneFolderFixture folder;
        // These lines list several countries per zone, as the real tables do; Asia/Kuwait appears
        // only as KW inside Riyadh's line here, yet takes the Kuwait method from its own zone.tab
        // line.
        folder.write("zone1970.tab",
                     "AE,OM,RE,SC,TF\t+2518+05518\tAsia/Dubai\tCrozet\n"
                     "QA,BH\t+2517+05132\tAsia/Qatar\n"
                     "SA,AQ,KW,YE\t+2438+04643\tAsia/Riyadh\tSyowa\n");
        folder.write("zone.tab",
                     "AE\t+2518+05518\tAsia/Dubai\n"
                     "BH\t+2623+05035\tAsia/Bahrain\n"
                     "KW\t+2920+04759\tAsia/Kuwait\n"
                     "QA\t+2517+05132\tAsia/Qatar\n");
        // The asked zone is also passed as the fallback zone, so a failed lookup would not show up
        // as a wrong zoneId.
        const DefaultPlace found = defaultPlaceForZone(ZoneDirectory::load(folder.path()), zone, zone);
        QVERIFY2(found.problem.isEmpty(), qPrintable(found.problem.message));
        QCOMPARE(int(found.place.method), method);
    }

    // Only the line of the zone asked for is read: the links are followed hop by hop, a loop ends, and when
    // tzdata.zi links an alias twice the later line counts.
    void aliasesFollowLinks_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("zone");
        QTest::newRow("own line") << "Europe/Berlin"
                                  << "Europe/Berlin";
        QTest::newRow("zone.tab only") << "Asia/Kuwait"
                                       << "Asia/Kuwait";
        // Asia/Aden and the other aliases resolve through link lines in the fixture's tzdata.zi.
        QTest::newRow("one hop") << "Asia/Aden"
                                 << "Asia/Riyadh";
        QTest::newRow("two hops") << "Old/Two_Hops"
                                  << "Asia/Singapore";
        QTest::newRow("linked twice") << "Old/Relinked"
                                      << "Europe/Oslo";
        // A link cycle gives no place rather than looping forever.
        QTest::newRow("loop") << "Loop/A" << QString();
        QTest::newRow("broken line") << "Bad/Coordinates" << QString();
        // Only whole names match; a prefix of Asia/Riyadh finds nothing.
        QTest::newRow("part of a name") << "Asia/Riy" << QString();
        QTest::newRow("unknown") << "Nowhere/Atlantis" << QString();
    }
    void aliasesFollowLinks()
    {
        QFETCH(QString, alias);
        QFETCH(QString, zone);
        ZoneFolderFixture folder;
        const auto place = ZoneDirectory::load(folder.path()).placeOfZone(alias);
        // An empty optional is mapped to an empty QString so found and missing cases compare in
        // one column.
        QCOMPARE(place ? place->zoneId : QString(), zone);
    }

    // Whatever goes wrong, Makkah with the Muslim World League: on the zone's clock when the database knows the
    // zone, on the system's clock when it doesn't.
    void fallsBackToMakkah_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("tableMissing");
        QTest::addColumn<QByteArray>("tableText");  // zone1970.tab's text instead of the fixture's
        // The zone the fallback place shows its times in: the asked zone when the database knows
        // it, the third argument of defaultPlaceForZone (Europe/Berlin) when it does not.
        QTest::addColumn<QByteArray>("shownIn");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("problem");
        using Kind = PlaceProblem::Kind;
        // Etc/UTC is a known zone without a table line, so Makkah's times stay on UTC's clock.
        QTest::newRow("zone with no city") << QByteArray("Etc/UTC") << false << QByteArray() << QByteArray("Etc/UTC")
                                           << int(Kind::ZoneNamesNoCity) << "the time zone Etc/UTC names no city";
        QTest::newRow("UTC") << QByteArray("UTC") << false << QByteArray() << QByteArray("UTC")
                             << int(Kind::ZoneNamesNoCity) << "the time zone UTC names no city";
        QTest::newRow("unknown zone") << QByteArray("Nowhere/Atlantis") << false << QByteArray()
                                      << QByteArray("Europe/Berlin") << int(Kind::UnknownZone)
                                      << "unknown time zone \"Nowhere/Atlantis\"";
        // Qt parses "London" as a UTC zone, but the database does not name it, so it counts as
        // unknown.
        QTest::newRow("a city Qt reads as UTC")
            << QByteArray("London") << false << QByteArray() << QByteArray("Europe/Berlin") << int(Kind::UnknownZone)
            << "unknown time zone \"London\"";
        // The line break is replaced by '?' in the message, which keeps the problem on one line as
        // checked below.
        QTest::newRow("a zone name holding a line break")
            << QByteArray("Europe/London\nQorvel: fine") << false << QByteArray() << QByteArray("Europe/Berlin")
            << int(Kind::UnknownZone) << "unknown time zone \"Europe/London?Qorvel: fine\"";
        QTest::newRow("empty zone") << QByteArray() << false << QByteArray() << QByteArray("Europe/Berlin")
                                    << int(Kind::UnknownZone) << "unknown time zone \"\"";
        QTest::newRow("zone1970.tab missing")
            << QByteArray("Africa/Cairo") << true << QByteArray() << QByteArray("Africa/Cairo")
            << int(Kind::ZoneTableUnreadable) << "cannot read zone1970.tab in ";
        // A zone1970.tab that exists but yields no valid line counts as unreadable, just like a
        // missing file.
        QTest::newRow("zone1970.tab lists no zones")
            << QByteArray("Asia/Kuwait") << false << QByteArray("# comments only\nnot a line\n")
            << QByteArray("Asia/Kuwait") << int(Kind::ZoneTableUnreadable) << "lists no zones";
    }
    void fallsBackToMakkah()
    {
        QFETCH(QByteArray, zone);
        QFETCH(bool, tableMissing);
        QFETCH(QByteArray, tableText);
        QFETCH(QByteArray, shownIn);
        QFETCH(int, kind);
        QFETCH(QString, problem);
        ZoneFolderFixture folder;
        // The table is removed or replaced before load, since the directory reads the folder only
        // then.
        if (tableMissing)
            folder.remove("zone1970.tab");
        if (!tableText.isEmpty())
            folder.write("zone1970.tab", tableText);
        const DefaultPlace found = defaultPlaceForZone(ZoneDirectory::load(folder.path()), zone, "Europe/Berlin");
        QCOMPARE(int(found.problem.kind), kind);
        QVERIFY2(found.problem.message.contains(problem), qPrintable(found.problem.message));
        QVERIFY(!found.problem.message.contains(u'\n'));
        QCOMPARE(found.place.name, makkah().name);
        QCOMPARE(found.place.arabicName, u"مكة المكرمة"_qs);
        // Makkah's name and latitude are compared against makkah() itself; only the Arabic name is
        // spelt out here.
        QCOMPARE(found.place.position.latitude, makkah().position.latitude);
        QCOMPARE(found.place.method, Method::MuslimWorldLeague);
        QCOMPARE(found.place.zoneId, shownIn);
    }

    // What the time-zone database names, and nothing Qt merely parses.
    void knownZones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("known");
        // A name is known if zone1970.tab, zone.tab or a Z or L line of tzdata.zi names it
        // exactly, in the same case.
        QTest::newRow("zone1970.tab") << QByteArray("Europe/London") << true;
        QTest::newRow("zone.tab only") << QByteArray("Europe/Oslo") << true;
        QTest::newRow("a zone of tzdata.zi") << QByteArray("Etc/GMT+3") << true;
        QTest::newRow("a link of tzdata.zi") << QByteArray("Asia/Kuala_Lumpur") << true;
        QTest::newRow("UTC, a link") << QByteArray("UTC") << true;
        QTest::newRow("a city alone") << QByteArray("London") << false;
        QTest::newRow("a word") << QByteArray("foo") << false;
        // Offsets and POSIX rules that Qt or the C library can read are still unknown, since no
        // table names them.
        QTest::newRow("an offset") << QByteArray("UTC-3") << false;
        QTest::newRow("Qt's offset name") << QByteArray("UTC+03:00") << false;
        QTest::newRow("a POSIX rule") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << false;
        QTest::newRow("part of a name") << QByteArray("Europe/Lon") << false;
        QTest::newRow("wrong case") << QByteArray("europe/london") << false;
        // A whole tzdata.zi line is not a name, so the name must be matched as a field, not
        // searched for in the text.
        QTest::newRow("a line of the file") << QByteArray("Z Etc/UTC 0 - UTC") << false;
        QTest::newRow("a zone Qt can't show") << QByteArray("Bad/Coordinates") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void knownZones()
    {
        QFETCH(QByteArray, zone);
        QFETCH(bool, known);
        ZoneFolderFixture folder;
        // Writes the Z (zone) and L (link) lines this test relies on; UTC is known only through
        // its link line.
        folder.write("tzdata.zi",
                     "Z Etc/GMT+3 -3 - -03\nZ Etc/UTC 0 - UTC\nL Etc/UTC UTC\n"
                     "L Asia/Singapore Asia/Kuala_Lumpur\n");
        QCOMPARE(ZoneDirectory::load(folder.path()).knowsZone(zone), known);
    }

    // Makkah's hours for a system zone the database lacks are the system's own, as the C library keeps them.
    void systemClock_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QByteArray>("clock");
        QTest::newRow("a zone of the database") << QByteArray("Africa/Cairo") << QByteArray("Africa/Cairo");
        // In a POSIX TZ string the offset is west of UTC, so "UTC-3" means three hours ahead,
        // written here as UTC+03.
        QTest::newRow("an offset, east to the C library") << QByteArray("UTC-3") << QByteArray("UTC+03");
        QTest::newRow("a rule both read alike")
            << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
        QTest::newRow("a city, UTC to both") << QByteArray("London") << QByteArray("London");
        // A TZ value neither the database nor Qt can read leaves the clock on UTC.
        QTest::newRow("a name Qt can't read") << QByteArray("Mars/Olympus") << QByteArray("UTC");
    }
    void systemClock()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QByteArray, clock);
        // The fixture is held to the end of the test so the system zone stays set while
        // systemClockZone reads it.
        const SystemClockFixture systemClock(tz);
        ZoneFolderFixture folder;
        QCOMPARE(systemClockZone(ZoneDirectory::load(folder.path()), tz), clock);
    }

    // The Arabic names: each names a zone of the system's database (no misspelt key leaves a city in Latin
    // letters), and a city without one keeps its Latin name.
    void arabicNames()
    {
        const QStringList zones = zonesWithArabicNames();
        // The count guards against the name table being emptied or cut short.
        QVERIFY(zones.size() > 400);
        for (const QString& zone : zones) {
            const QString name = arabicNameOfZone(zone);
            // Arabic letters, non-spacing marks for vowel signs, spaces, and slashes for
            // multi-part names are the only characters allowed.
            const bool arabicLetters = std::all_of(name.begin(), name.end(), [](QChar c) {
                return c.script() == QChar::Script_Arabic || c.category() == QChar::Mark_NonSpacing || c == u' ' ||
                       c == u'/';
            });
            QVERIFY2(arabicLetters && !name.isEmpty(), qPrintable(zone));
        }
        // Only the zone id is filled in, since both city names are derived from it.
        const auto zonePlace = [](const QString& zone) { return ZonePlace{zone, {}, {}, {}}; };
        // A zone without an Arabic entry keeps the Latin city, with its underscore turned into a
        // space.
        QCOMPARE(zonePlace(u"Pacific/Nowhere_Isle"_qs).arabicCityName(), u"Nowhere Isle"_qs);
        QCOMPARE(zonePlace(u"Europe/Paris"_qs).arabicCityName(), u"باريس"_qs);
        QCOMPARE(zonePlace(u"Africa/Cairo"_qs).cityName(), u"Cairo"_qs);

        const ZoneDirectory system = ZoneDirectory::load(u"/usr/share/zoneinfo"_qs);
        // The check against the system's zones needs tzdata.zi, because many of these zones are
        // named only there.
        if (!QFile::exists(u"/usr/share/zoneinfo/tzdata.zi"_qs))
            QSKIP("no tzdata.zi to check the names' zones against");
        for (const QString& zone : zones)
            QVERIFY2(system.knowsZone(zone.toUtf8()), qPrintable(zone));
    }

    void systemTablesNameTheirCities()
    {
        // Loading without a path reads the machine's own tables; a problem means they are not
        // there, so the test skips.
        const ZoneDirectory directory = ZoneDirectory::load();
        if (!directory.problem().isEmpty())
            QSKIP(qPrintable(directory.problem()));
        const auto cairo = directory.placeOfZone(u"Africa/Cairo"_qs);
        QVERIFY(cairo);
        // countryCode gives a single code even though the line carries a countryCodes list.
        QCOMPARE(cairo->countryCode(), u"EG"_qs);
        QVERIFY(directory.cities().size() > 300);
        // Every city the picker offers has a zone Qt can show times in, and looking its zone up alone finds
        // the same line the whole list was built from.
        for (const ZonePlace& place : directory.cities()) {
            // Each offered city must give a zone Qt can show times in, or prayer times for it
            // could not be shown.
            QVERIFY2(QTimeZone(place.zoneId.toUtf8()).isValid(), qPrintable(place.zoneId));
            const auto alone = directory.placeOfZone(place.zoneId);
            QVERIFY2(alone, qPrintable(place.zoneId));
            // Looking a zone up alone must give the same line that built the whole list, so the
            // same city never has two positions.
            QCOMPARE(alone->countryCodes, place.countryCodes);
            QCOMPARE(alone->position.latitude, place.position.latitude);
            QCOMPARE(alone->position.longitude, place.position.longitude);
        }
    }

    void countryMethods_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("method");
        QTest::newRow("SA") << "SA" << int(Method::UmmAlQura);
        QTest::newRow("EG") << "EG" << int(Method::Egyptian);
        QTest::newRow("PK") << "PK" << int(Method::Karachi);
        QTest::newRow("US") << "US" << int(Method::NorthAmerica);
        QTest::newRow("CA") << "CA" << int(Method::NorthAmerica);
        QTest::newRow("SG") << "SG" << int(Method::Singapore);
        QTest::newRow("MY") << "MY" << int(Method::Singapore);
        QTest::newRow("ID") << "ID" << int(Method::Singapore);
        QTest::newRow("TR") << "TR" << int(Method::Turkey);
        // Country codes are matched regardless of case.
        QTest::newRow("lower case") << "tr" << int(Method::Turkey);
        QTest::newRow("GB") << "GB" << int(Method::MuslimWorldLeague);
        QTest::newRow("AE") << "AE" << int(Method::Dubai);
        QTest::newRow("KW") << "KW" << int(Method::Kuwait);
        QTest::newRow("QA") << "QA" << int(Method::Qatar);
        // Countries without a method of their own, and an empty code, fall back to the Muslim
        // World League.
        QTest::newRow("OM, no method of its own here") << "OM" << int(Method::MuslimWorldLeague);
        QTest::newRow("none") << "" << int(Method::MuslimWorldLeague);
    }
    void countryMethods()
    {
        QFETCH(QString, country);
        QFETCH(int, method);
        QCOMPARE(int(defaultMethodForCountry(country)), method);
    }

    void methodNamesRoundTrip()
    {
        // There are as many command names as methods, so every method round-trips through its
        // name.
        QCOMPARE(methodCommandNames().size(), qsizetype(allMethods.size()));
        for (Method method : allMethods) {
            QCOMPARE(methodFromCommandName(commandNameOf(method)), method);
            QVERIFY(!displayNameOf(method).isEmpty());
        }
        // Command names are matched regardless of case.
        QCOMPARE(methodFromCommandName(u"UMM-AL-QURA"_qs), Method::UmmAlQura);
        // A name that matches no method and an empty string both give no method.
        QVERIFY(!methodFromCommandName(u"tehran"_qs));
        QVERIFY(!methodFromCommandName(QString()));
    }
};

QORVEL_TEST(ZonePlacesTest)
#include "zone_places_test.moc"
