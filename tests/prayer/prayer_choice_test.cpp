#include "prayer/prayer_choice.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QTest>
#include <functional>

using namespace prayer;

namespace {

PrayerChoice changed(const std::function<void(PrayerChoice&)>& change)
{
    PrayerChoice c;
    change(c);
    return c;
}

}  // namespace

Q_DECLARE_METATYPE(PrayerChoice)

// The prayer keys of extras.txt: each falls back to its default alone, and what is written reads back the same.
class PrayerChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PrayerChoice>("expected");
        QTest::newRow("nothing: automatic, country's method, 20 minutes") << "" << PrayerChoice{};
        QTest::newRow("a city") << "prayer_place=city\r\nprayer_zone=Africa/Cairo\r\n"
                                << changed([](PrayerChoice& c) {
                                       c.placeMode = PrayerChoice::PlaceMode::City;
                                       c.cityZone = "Africa/Cairo";
                                   });
        QTest::newRow("coordinates and every setting")
            << "prayer_place=coords\nprayer_lat=-33.9\nprayer_lon=18.4\nprayer_method=egyptian\nprayer_asr=hanafi\n"
               "prayer_high_latitude=seventh\nquiet_after_prayer=0\nquiet_minutes=45\ntime_of_day_other_group=1\n"
            << changed([](PrayerChoice& c) {
                   c.placeMode = PrayerChoice::PlaceMode::Coordinates;
                   c.position = {-33.9, 18.4};
                   c.method = Method::Egyptian;
                   c.asrShadow = AsrShadow::Hanafi;
                   c.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
                   c.quietAfterPrayer = false;
                   c.quietMinutes = 45;
                   c.otherGroup = 1;
               });
        QTest::newRow("bad values: each key its default")
            << "prayer_place=mars\nprayer_lat=95\nprayer_lon=abc\nprayer_method=moon\nprayer_asr=x\n"
               "prayer_high_latitude=\nquiet_after_prayer=yes\nquiet_minutes=0\ntime_of_day_other_group=5\n"
               "prayer_zone=two words\n"
            << PrayerChoice{};
        QTest::newRow("one bad value spoils only its key") << "quiet_minutes=500\ntime_of_day_other_group=2\n"
                                                           << changed([](PrayerChoice& c) { c.otherGroup = 2; });
        QTest::newRow("too many minutes, too few") << "quiet_minutes=121\nquiet_minutes=-3\n" << PrayerChoice{};
        // Line ends as older editors leave them; the file's own reader in the program splits them the same way.
        const auto lahoreHanafi = changed([](PrayerChoice& c) {
            c.placeMode = PrayerChoice::PlaceMode::Coordinates;
            c.position = {31.5, 74.3};
            c.asrShadow = AsrShadow::Hanafi;
        });
        QTest::newRow("lone CR line ends")
            << "prayer_place=coords\rprayer_lat=31.5\rprayer_lon=74.3\rprayer_asr=hanafi\r" << lahoreHanafi;
        QTest::newRow("mixed line ends, no final one")
            << "prayer_place=coords\r\nprayer_lat=31.5\rprayer_lon=74.3\nprayer_asr=hanafi" << lahoreHanafi;
        QTest::newRow("auto method after a named one") << "prayer_method=karachi\nprayer_method=auto\n"
                                                       << PrayerChoice{};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(PrayerChoice, expected);
        const PrayerChoice parsed = parseChoice(text);
        QVERIFY(parsed == expected);
        // Written and read again, the choice is the same; defaults write nothing.
        QString written;
        for (const auto& [key, value] : choiceKeys(parsed))
            written += key + u'=' + value + QStringLiteral("\r\n");
        QVERIFY(parseChoice(written) == parsed);
        QCOMPARE(written.isEmpty(), parsed == PrayerChoice{});
    }

    // The place the choice stands for, in which zone, with which method.
    void resolve()
    {
        const ZoneDirectory none = ZoneDirectory::load(QStringLiteral("/nonexistent"));
        PrayerChoice c;
        c.placeMode = PrayerChoice::PlaceMode::Coordinates;
        c.position = {51.5, -0.12};
        c.method = Method::Turkey;
        const ResolvedChoice coords = resolveChoice(c, none, "Europe/London");
        QCOMPARE(coords.stored.place.zoneId, QByteArray("Europe/London"));
        QCOMPARE(coords.stored.place.position.latitude, 51.5);
        QCOMPARE(coords.stored.settings.method, Method::Turkey);
        QVERIFY(coords.problem.isEmpty());
        QVERIFY(coords.stored.place.name.isEmpty() && coords.stored.place.arabicName.isEmpty());

        // An unknown zone with no coordinates: Makkah stands in, and says why.
        const ResolvedChoice automatic = resolveChoice(PrayerChoice{}, none, "Nowhere/City");
        QCOMPARE(automatic.stored.place.position.latitude, makkah().position.latitude);
        QCOMPARE(automatic.problem.kind, PlaceProblem::Kind::UnknownZone);

        // The coordinates keep the system's own hours even when its zone is no name of the database: TZ=UTC-3 is
        // three hours east of UTC to the C library, where Qt would read three hours west.
        const testsupport::SystemZone systemClock("UTC-3");
        QCOMPARE(resolveChoice(c, none, "UTC-3").stored.place.zoneId, QByteArray("UTC+03"));
    }
};

QORVEL_TEST(PrayerChoiceTest)
#include "prayer_choice_test.moc"
