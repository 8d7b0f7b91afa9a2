#include "prayer/zone_places.h"
#include "support/test_main.h"
#include "zone_fixture.h"

#include <QTest>
#include <QTimeZone>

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
        QTest::newRow("degrees and minutes") << "+3003+03115" << true << 30.05 << 31.25;
        QTest::newRow("south and west") << "-3436-05827" << true << -34.6 << -58.45;
        QTest::newRow("with seconds") << "+513030-0000731" << true << 51.508333 << -0.125278;
        QTest::newRow("equator and meridian") << "+0000+00000" << true << 0.0 << 0.0;
        QTest::newRow("no sign") << "3003+03115" << false << 0.0 << 0.0;
        QTest::newRow("no longitude") << "+3003" << false << 0.0 << 0.0;
        QTest::newRow("minutes over 59") << "+3060+03115" << false << 0.0 << 0.0;
        QTest::newRow("latitude over 90") << "+9100+03115" << false << 0.0 << 0.0;
        QTest::newRow("letters") << "+30ab+03115" << false << 0.0 << 0.0;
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
            QVERIFY2(qAbs(position->latitude - latitude) < 1e-5, qPrintable(QString::number(position->latitude)));
            QVERIFY2(qAbs(position->longitude - longitude) < 1e-5, qPrintable(QString::number(position->longitude)));
        }
    }

    void tableSkipsCommentsAndBrokenLines()
    {
        ZoneFolderFixture folder;
        const ZoneDirectory directory = ZoneDirectory::load(folder.path());
        QVERIFY(directory.problem().isEmpty());
        QStringList ids;
        for (const ZonePlace& place : directory.cities())
            ids << place.zoneId;
        QVERIFY(!ids.contains(u"Bad/Coordinates"_qs));
        // zone1970.tab's seven good lines and the two zones only zone.tab names, sorted by city.
        QCOMPARE(ids,
                 QStringList({"America/Argentina/Buenos_Aires", "Europe/Berlin", "Africa/Cairo", "Asia/Kuwait",
                              "Europe/London", "Europe/Oslo", "Asia/Riyadh", "Asia/Singapore", "America/Toronto"}));
        QCOMPARE(directory.cities().first().cityName(), u"Argentina / Buenos Aires"_qs);
    }

    void defaultPlace_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("city");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("method");
        QTest::newRow("Saudi Arabia") << QByteArray("Asia/Riyadh") << "Riyadh" << 24.6333 << int(Method::UmmAlQura);
        QTest::newRow("Egypt") << QByteArray("Africa/Cairo") << "Cairo" << 30.05 << int(Method::Egyptian);
        QTest::newRow("Canada") << QByteArray("America/Toronto") << "Toronto" << 43.65 << int(Method::NorthAmerica);
        QTest::newRow("United Kingdom") << QByteArray("Europe/London") << "London" << 51.508333
                                        << int(Method::MuslimWorldLeague);
        QTest::newRow("Malaysia through a link")
            << QByteArray("Asia/Kuala_Lumpur") << "Singapore" << 1.2833 << int(Method::Singapore);
        QTest::newRow("Yemen through a link")
            << QByteArray("Asia/Aden") << "Riyadh" << 24.6333 << int(Method::UmmAlQura);
        // A zone zone1970.tab folds into another keeps its own city from zone.tab.
        QTest::newRow("Kuwait from zone.tab")
            << QByteArray("Asia/Kuwait") << "Kuwait" << 29.3333 << int(Method::Kuwait);
        QTest::newRow("Norway from zone.tab")
            << QByteArray("Europe/Oslo") << "Oslo" << 59.9167 << int(Method::MuslimWorldLeague);
    }
    void defaultPlace()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, city);
        QFETCH(double, latitude);
        QFETCH(int, method);
        ZoneFolderFixture folder;
        const DefaultPlace found = defaultPlaceForZone(ZoneDirectory::load(folder.path()), zone);
        QVERIFY2(found.problem.isEmpty(), qPrintable(found.problem));
        QCOMPARE(found.place.name, city);
        QVERIFY2(qAbs(found.place.position.latitude - latitude) < 1e-3,
                 qPrintable(QString::number(found.place.position.latitude)));
        QCOMPARE(int(found.place.method), method);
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
        folder.write("zone1970.tab",
                     "AE,OM,RE,SC,TF\t+2518+05518\tAsia/Dubai\tCrozet\n"
                     "QA,BH\t+2517+05132\tAsia/Qatar\n"
                     "SA,AQ,KW,YE\t+2438+04643\tAsia/Riyadh\tSyowa\n");
        folder.write("zone.tab",
                     "AE\t+2518+05518\tAsia/Dubai\n"
                     "BH\t+2623+05035\tAsia/Bahrain\n"
                     "KW\t+2920+04759\tAsia/Kuwait\n"
                     "QA\t+2517+05132\tAsia/Qatar\n");
        const DefaultPlace found = defaultPlaceForZone(ZoneDirectory::load(folder.path()), zone);
        QVERIFY2(found.problem.isEmpty(), qPrintable(found.problem));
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
        QTest::newRow("one hop") << "Asia/Aden"
                                 << "Asia/Riyadh";
        QTest::newRow("two hops") << "Old/Two_Hops"
                                  << "Asia/Singapore";
        QTest::newRow("linked twice") << "Old/Relinked"
                                      << "Europe/Oslo";
        QTest::newRow("loop") << "Loop/A" << QString();
        QTest::newRow("broken line") << "Bad/Coordinates" << QString();
        QTest::newRow("part of a name") << "Asia/Riy" << QString();
        QTest::newRow("unknown") << "Nowhere/Atlantis" << QString();
    }
    void aliasesFollowLinks()
    {
        QFETCH(QString, alias);
        QFETCH(QString, zone);
        ZoneFolderFixture folder;
        const auto place = ZoneDirectory::load(folder.path()).placeOfZone(alias);
        QCOMPARE(place ? place->zoneId : QString(), zone);
    }

    // Whatever goes wrong, Makkah with the Muslim World League, on the user's own clock when the zone is known.
    void fallsBackToMakkah_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("tableMissing");
        QTest::addColumn<QByteArray>("tableText");  // zone1970.tab's text instead of the fixture's
        QTest::addColumn<QByteArray>("shownIn");
        QTest::addColumn<QString>("problem");
        QTest::newRow("zone with no city")
            << QByteArray("Etc/UTC") << false << QByteArray() << QByteArray("Etc/UTC") << "names no city";
        QTest::newRow("unknown zone") << QByteArray("Nowhere/Atlantis") << false << QByteArray()
                                      << QByteArray("Asia/Riyadh") << "unknown time zone";
        QTest::newRow("empty zone") << QByteArray() << false << QByteArray() << QByteArray("Asia/Riyadh")
                                    << "unknown time zone";
        QTest::newRow("zone1970.tab missing")
            << QByteArray("Africa/Cairo") << true << QByteArray() << QByteArray("Africa/Cairo") << "zone1970.tab";
        QTest::newRow("zone1970.tab lists no zones")
            << QByteArray("Asia/Kuwait") << false << QByteArray("# comments only\nnot a line\n")
            << QByteArray("Asia/Kuwait") << "lists no zones";
    }
    void fallsBackToMakkah()
    {
        QFETCH(QByteArray, zone);
        QFETCH(bool, tableMissing);
        QFETCH(QByteArray, tableText);
        QFETCH(QByteArray, shownIn);
        QFETCH(QString, problem);
        ZoneFolderFixture folder;
        if (tableMissing)
            folder.remove("zone1970.tab");
        if (!tableText.isEmpty())
            folder.write("zone1970.tab", tableText);
        const DefaultPlace found = defaultPlaceForZone(ZoneDirectory::load(folder.path()), zone);
        QVERIFY2(found.problem.contains(problem), qPrintable(found.problem));
        QCOMPARE(found.place.name, makkah().name);
        QCOMPARE(found.place.position.latitude, makkah().position.latitude);
        QCOMPARE(found.place.method, Method::MuslimWorldLeague);
        QCOMPARE(found.place.zoneId, shownIn);
    }

    void systemTablesNameTheirCities()
    {
        const ZoneDirectory directory = ZoneDirectory::load();
        if (!directory.problem().isEmpty())
            QSKIP(qPrintable(directory.problem()));
        const auto cairo = directory.placeOfZone(u"Africa/Cairo"_qs);
        QVERIFY(cairo);
        QCOMPARE(cairo->countryCode(), u"EG"_qs);
        QVERIFY(directory.cities().size() > 300);
        // Every city the picker offers has a zone Qt can show times in, and looking its zone up alone finds
        // the same line the whole list was built from.
        for (const ZonePlace& place : directory.cities()) {
            QVERIFY2(QTimeZone(place.zoneId.toUtf8()).isValid(), qPrintable(place.zoneId));
            const auto alone = directory.placeOfZone(place.zoneId);
            QVERIFY2(alone, qPrintable(place.zoneId));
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
        QTest::newRow("lower case") << "tr" << int(Method::Turkey);
        QTest::newRow("GB") << "GB" << int(Method::MuslimWorldLeague);
        QTest::newRow("AE") << "AE" << int(Method::Dubai);
        QTest::newRow("KW") << "KW" << int(Method::Kuwait);
        QTest::newRow("QA") << "QA" << int(Method::Qatar);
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
        QCOMPARE(methodCommandNames().size(), qsizetype(allMethods.size()));
        for (Method method : allMethods) {
            QCOMPARE(methodFromCommandName(commandNameOf(method)), method);
            QVERIFY(!displayNameOf(method).isEmpty());
        }
        QCOMPARE(methodFromCommandName(u"UMM-AL-QURA"_qs), Method::UmmAlQura);
        QVERIFY(!methodFromCommandName(u"tehran"_qs));
        QVERIFY(!methodFromCommandName(QString()));
    }
};

QORVEL_TEST(ZonePlacesTest)
#include "zone_places_test.moc"
