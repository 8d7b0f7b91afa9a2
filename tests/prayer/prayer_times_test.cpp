#include "prayer/prayer_times.h"
#include "prayer/prayer_moments.h"
#include "support/test_main.h"

#include <QTest>

using namespace prayer;

namespace {

QString describe(const DayTimes& day)
{
    QStringList parts;
    for (const QDateTime& time : day.times)
        parts << time.toString(Qt::ISODate);
    return parts.join(u' ');
}

PrayerCalendar calendarAt(double latitude, double longitude, const QByteArray& zone, const QString& method,
                          HighLatitudeRule rule = HighLatitudeRule::MiddleOfTheNight,
                          AsrShadow shadow = AsrShadow::Standard)
{
    const Method chosen = methodFromCommandName(method).value_or(Method::MuslimWorldLeague);
    return PrayerCalendar(PrayerPlace{{}, {latitude, longitude}, zone, chosen}, PrayerSettings{chosen, shadow, rule});
}

int minutesOfDay(const QString& hhmm)
{
    return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt();
}

}  // namespace

Q_DECLARE_METATYPE(prayer::HighLatitudeRule)

// The calculation's own guarantees and the sun's own times at the places where estimates fail; its accuracy over
// many places and a year is measured by the sun (prayer_sun) and against the adhan package (prayer_reference).
class PrayerTimesTest : public QObject {
    Q_OBJECT
private slots:
    void positionChecks_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("problem");
        QTest::newRow("Makkah") << 21.4225 << 39.8262 << "";
        QTest::newRow("north pole") << 90.0 << 0.0 << "";
        QTest::newRow("date line") << -10.0 << -180.0 << "";
        QTest::newRow("latitude 91") << 91.0 << 0.0 << "latitude";
        QTest::newRow("latitude -90.5") << -90.5 << 0.0 << "latitude";
        QTest::newRow("longitude 181") << 0.0 << 181.0 << "longitude";
        QTest::newRow("not a number") << qQNaN() << 0.0 << "latitude";
        QTest::newRow("infinite") << 0.0 << qInf() << "longitude";
    }
    void positionChecks()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, problem);
        const QString found = positionProblem(GeoPosition{latitude, longitude});
        QCOMPARE(found.isEmpty(), problem.isEmpty());
        QVERIFY(found.contains(problem));
    }

    // Polar day, polar night and the poles themselves: six whole-minute times in the order of the day, Dhuhr at the
    // date's own noon and the rest within a day of it, for every method and rule.
    void everyPlaceGetsSixOrderedTimes_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("polar");
        QTest::newRow("Tromso midnight sun") << 69.65 << 18.96 << QDate(2026, 6, 21) << true;
        QTest::newRow("Tromso polar night") << 69.65 << 18.96 << QDate(2026, 12, 21) << true;
        QTest::newRow("Longyearbyen polar night") << 78.22 << 15.63 << QDate(2026, 1, 15) << true;
        QTest::newRow("McMurdo winter") << -77.85 << 166.67 << QDate(2026, 6, 15) << true;
        QTest::newRow("north pole") << 90.0 << 0.0 << QDate(2026, 6, 21) << true;
        QTest::newRow("south pole") << -90.0 << 0.0 << QDate(2026, 6, 21) << true;
        // The sun circles the horizon: it sets later than it rises again the next day.
        QTest::newRow("beside the pole at the equinox") << 89.99 << -179.99 << QDate(2026, 3, 20) << true;
        QTest::newRow("Oslo summer, no twilight angle") << 59.91 << 10.75 << QDate(2026, 6, 21) << false;
        QTest::newRow("date line west") << -14.0 << -171.0 << QDate(2026, 3, 1) << false;
        QTest::newRow("date line east") << 1.87 << 179.9 << QDate(2026, 9, 1) << false;
    }
    void everyPlaceGetsSixOrderedTimes()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QDate, date);
        QFETCH(bool, polar);
        // Local mean noon; the true noon is within the equation of time (under 17 minutes) of it.
        const QDateTime meanNoon = QDateTime(date, QTime(12, 0), Qt::UTC).addSecs(qRound(-longitude / 15.0 * 3600));
        for (Method method : allMethods) {
            for (auto rule : {HighLatitudeRule::MiddleOfTheNight, HighLatitudeRule::SeventhOfTheNight,
                              HighLatitudeRule::TwilightAngle}) {
                for (auto shadow : {AsrShadow::Standard, AsrShadow::Hanafi}) {
                    const DayTimes day = computeDayTimes({latitude, longitude}, date, {method, shadow, rule});
                    const QString what = commandNameOf(method) + QStringLiteral(": ") + describe(day);
                    QCOMPARE(day.sunFromNearestDay, polar);
                    QVERIFY2(qAbs(day[Dhuhr].secsTo(meanNoon)) < 25 * 60, qPrintable(what));
                    for (int i = 0; i < TimeCount; ++i) {
                        QVERIFY2(day.times[i].isValid(), qPrintable(what));
                        QCOMPARE(day.times[i].time().second(), 0);
                        QVERIFY2(qAbs(day.times[i].secsTo(day[Dhuhr])) < 24 * 3600, qPrintable(what));
                        if (i > 0)
                            QVERIFY2(day.times[i - 1] <= day.times[i], qPrintable(what));
                    }
                }
            }
        }
    }

    // The same guarantees over the whole globe, month by month.
    void orderHoldsEverywhere()
    {
        for (double latitude = -90; latitude <= 90; latitude += 7.5) {
            for (double longitude : {-179.5, -64.0, 0.0, 77.0, 179.5}) {
                for (int month = 1; month <= 12; ++month) {
                    const QDate date(2026, month, 1 + (month * 7) % 28);
                    const QDateTime meanNoon =
                        QDateTime(date, QTime(12, 0), Qt::UTC).addSecs(qRound(-longitude / 15.0 * 3600));
                    for (Method method : allMethods) {
                        const DayTimes day = computeDayTimes({latitude, longitude}, date, {method});
                        const QString what = QStringLiteral("%1 %2 %3 %4: ")
                                                 .arg(latitude)
                                                 .arg(longitude)
                                                 .arg(date.toString(Qt::ISODate), commandNameOf(method)) +
                                             describe(day);
                        QVERIFY2(qAbs(day[Dhuhr].secsTo(meanNoon)) < 25 * 60, qPrintable(what));
                        for (int i = 1; i < TimeCount; ++i)
                            QVERIFY2(day.times[i - 1] <= day.times[i], qPrintable(what));
                    }
                }
            }
        }
    }

    // Umm al-Qura: Isha 90 minutes after Maghrib, 120 in Ramadan by the Umm al-Qura calendar (1447 runs from
    // 18 February to 19 March 2026). The Eids of 2025, 2027, 2028 and 2029 and 1 Ramadan 1451 are days on which the
    // tabular calendar says otherwise.
    void ummAlQuraIshaInRamadan_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("minutes");
        QTest::newRow("before") << QDate(2026, 2, 17) << 90;
        QTest::newRow("first day") << QDate(2026, 2, 18) << 120;
        QTest::newRow("middle") << QDate(2026, 3, 5) << 120;
        QTest::newRow("last day") << QDate(2026, 3, 19) << 120;
        QTest::newRow("Eid") << QDate(2026, 3, 20) << 90;
        QTest::newRow("Eid 2025") << QDate(2025, 3, 30) << 90;
        QTest::newRow("Eid 2027") << QDate(2027, 3, 9) << 90;
        QTest::newRow("Eid 2028") << QDate(2028, 2, 26) << 90;
        QTest::newRow("Eid 2029") << QDate(2029, 2, 14) << 90;
        QTest::newRow("1 Ramadan 1451") << QDate(2030, 1, 5) << 120;
    }
    void ummAlQuraIshaInRamadan()
    {
        QFETCH(QDate, date);
        QFETCH(int, minutes);
        for (Method method : {Method::UmmAlQura, Method::Qatar}) {
            const DayTimes day = computeDayTimes({21.4225, 39.8262}, date, {method});
            const int expected = method == Method::Qatar ? 90 : minutes;
            QCOMPARE(day[Maghrib].secsTo(day[Isha]), expected * 60);
        }
    }

    // The sun's own times: the published minute of the instant the sun stands at each time's altitude, from an exact
    // solver (bisection on the sun's altitude: tests/prayer/reference/sun.mjs), at places and dates where a
    // one-step estimate of a time (the sun barely reaching the angle), the noon shadow taken at 0h UT, or the date
    // taken by longitude went wrong. Each time within a minute.
    void agreesWithTheSun_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("hanafi");
        QTest::addColumn<QString>("sun");  // Fajr sunrise Dhuhr Asr Maghrib Isha, local
        QTest::newRow("Reykjavik: the sun just reaches 17.5 degrees before midnight")
            << 64.1466 << -21.9426 << QByteArray("Atlantic/Reykjavik") << QDate(2026, 9, 1) << "egyptian" << false
            << "01:29 06:10 13:29 17:08 20:44 00:48";
        QTest::newRow("Berlin: Isha at 18 degrees after midnight")
            << 52.52 << 13.405 << QByteArray("Europe/Berlin") << QDate(2026, 7, 26) << "karachi" << false
            << "01:13 05:17 13:14 17:28 21:08 00:47";
        QTest::newRow("Stockholm: Isha at 17.5 degrees after midnight")
            << 59.3293 << 18.0686 << QByteArray("Europe/Stockholm") << QDate(2026, 8, 18) << "egyptian" << false
            << "00:52 05:12 12:53 16:53 20:30 00:18";
        QTest::newRow("Anchorage: Fajr and Isha at 15 degrees, an hour apart")
            << 61.2181 << -149.9003 << QByteArray("America/Anchorage") << QDate(2026, 8, 16) << "isna" << false
            << "02:26 06:11 14:05 18:08 21:55 01:23";
        QTest::newRow("Tromso: the first sunrise after the polar night")
            << 69.6492 << 18.9553 << QByteArray("Europe/Oslo") << QDate(2026, 1, 15) << "mwl" << false
            << "06:14 11:29 11:55 12:06 12:19 17:22";
        QTest::newRow("Tromso: a short day's Asr exists")
            << 69.6492 << 18.9553 << QByteArray("Europe/Oslo") << QDate(2026, 11, 20) << "mwl" << false
            << "05:34 09:59 11:31 11:35 13:00 17:12";
        QTest::newRow("Tromso: a short day's Hanafi Asr")
            << 69.6492 << 18.9553 << QByteArray("Europe/Oslo") << QDate(2026, 11, 20) << "mwl" << true
            << "05:34 09:59 11:31 11:38 13:00 17:12";
        // Dhuhr is the day's own transit; the rest keep the nearest sunny day's distances from its transit.
        QTest::newRow("Tromso: polar night") << 69.6492 << 18.9553 << QByteArray("Europe/Oslo") << QDate(2026, 12, 21)
                                             << "mwl" << false << "06:03 11:31 11:43 11:47 11:53 17:09";
        QTest::newRow("Chatham: the civil day at UTC+13:45, not the next")
            << -43.9535 << -176.5597 << QByteArray("Pacific/Chatham") << QDate(2026, 4, 4) << "mwl" << false
            << "06:15 07:51 13:35 16:43 19:17 20:47";
    }
    void agreesWithTheSun()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(QString, method);
        QFETCH(bool, hanafi);
        QFETCH(QString, sun);
        const PrayerCalendar calendar =
            calendarAt(latitude, longitude, zone, method, HighLatitudeRule::MiddleOfTheNight,
                       hanafi ? AsrShadow::Hanafi : AsrShadow::Standard);
        const QString ours = calendar.formatLine(calendar.timesOn(date));
        const QStringList oursTimes = ours.split(u' ');
        const QStringList sunTimes = sun.split(u' ');
        QCOMPARE(oursTimes.size(), sunTimes.size());
        for (int i = 0; i < TimeCount; ++i) {
            const int difference = qAbs(minutesOfDay(oursTimes[i]) - minutesOfDay(sunTimes[i]));
            QVERIFY2(qMin(difference, 24 * 60 - difference) <= 1, qPrintable(ours + u" / the sun: "_qs + sun));
        }
    }

    // East of UTC+12 the zone's civil day runs a day ahead of the sun's day at the date line: a date's times are
    // still that date's (its Dhuhr on that date on the zone's clock), through a year and its clock changes.
    void civilDayOfTheZone_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Chatham, UTC+12:45 and +13:45") << -43.9535 << -176.5597 << QByteArray("Pacific/Chatham");
        QTest::newRow("Apia, UTC+13") << -13.8333 << -171.75 << QByteArray("Pacific/Apia");
        QTest::newRow("Kiritimati, UTC+14") << 1.87 << -157.4 << QByteArray("Pacific/Kiritimati");
        QTest::newRow("Tongatapu, UTC+13") << -21.1333 << -175.2 << QByteArray("Pacific/Tongatapu");
        QTest::newRow("Fakaofo, UTC+13") << -9.3667 << -171.2333 << QByteArray("Pacific/Fakaofo");
        QTest::newRow("Pago Pago, UTC-11") << -14.2756 << -170.702 << QByteArray("Pacific/Pago_Pago");
        QTest::newRow("Auckland, UTC+12 and +13") << -36.8485 << 174.7633 << QByteArray("Pacific/Auckland");
    }
    void civilDayOfTheZone()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, zone);
        const PrayerCalendar calendar = calendarAt(latitude, longitude, zone, u"mwl"_qs);
        DayTimes previous = calendar.timesOn(QDate(2025, 12, 31));
        for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1)) {
            const DayTimes day = calendar.timesOn(date);
            const QDateTime dhuhr = day[Dhuhr].toTimeZone(calendar.zone());
            QVERIFY2(dhuhr.date() == date && qAbs(dhuhr.time().secsTo(QTime(12, 0))) < 3 * 3600,
                     qPrintable(date.toString(Qt::ISODate) + u": "_qs + calendar.formatLine(day)));
            QVERIFY2(previous[Isha] < day[Fajr] && day[Isha].secsTo(previous[Isha]) < -23 * 3600,
                     qPrintable(date.toString(Qt::ISODate)));
            previous = day;
        }
    }

    // Isha never comes after the next day's Fajr, and the day's rhythm turns to the morning at that Fajr: summer
    // nights whose Fajr is the rule's share of the night (the night it ends, the one Isha's share is taken from),
    // and fixed intervals longer than the night, which end with that Fajr.
    void ishaBeforeTheNextFajr_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("method");
        QTest::addColumn<HighLatitudeRule>("rule");
        QTest::addColumn<bool>("intervalCut");  // some night is shorter than the method's interval after Maghrib
        const auto middle = HighLatitudeRule::MiddleOfTheNight;
        QTest::newRow("Oslo") << 59.9139 << 10.7522 << QByteArray("Europe/Oslo") << "mwl" << middle << false;
        QTest::newRow("Reykjavik") << 64.1466 << -21.9426 << QByteArray("Atlantic/Reykjavik") << "mwl" << middle
                                   << false;
        QTest::newRow("Reykjavik, a seventh of the night")
            << 64.1466 << -21.9426 << QByteArray("Atlantic/Reykjavik") << "egyptian"
            << HighLatitudeRule::SeventhOfTheNight << false;
        QTest::newRow("Tromso, by the twilight angle")
            << 69.6492 << 18.9553 << QByteArray("Europe/Oslo") << "mwl" << HighLatitudeRule::TwilightAngle << false;
        QTest::newRow("Tromso, Qatar's 90 minutes")
            << 69.6492 << 18.9553 << QByteArray("Europe/Oslo") << "qatar" << middle << true;
        QTest::newRow("Reykjavik, Umm al-Qura's 90 minutes")
            << 64.1466 << -21.9426 << QByteArray("Atlantic/Reykjavik") << "umm-al-qura" << middle << true;
        QTest::newRow("Oslo, Umm al-Qura's 90 minutes fit")
            << 59.9139 << 10.7522 << QByteArray("Europe/Oslo") << "umm-al-qura" << middle << false;
    }
    void ishaBeforeTheNextFajr()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, zone);
        QFETCH(QString, method);
        QFETCH(HighLatitudeRule, rule);
        QFETCH(bool, intervalCut);
        const PrayerCalendar calendar = calendarAt(latitude, longitude, zone, method, rule);
        const int interval = parametersOf(calendar.settings().method).ishaMinutes;
        bool cut = false;
        DayTimes day = calendar.timesOn(QDate(2026, 4, 1));
        for (QDate date(2026, 4, 2); date < QDate(2026, 9, 1); date = date.addDays(1)) {
            const DayTimes next = calendar.timesOn(date);
            const QString what = date.toString(Qt::ISODate) + u": "_qs + calendar.formatLine(day) + u" / "_qs +
                                 calendar.formatLine(next);
            QVERIFY2(day[Isha] <= next[Fajr], qPrintable(what));
            QVERIFY2(dayPartAt(next[Fajr], calendar.daysAround(next[Fajr])) == DayPart::Morning, qPrintable(what));
            cut = cut || (interval != 0 && day[Maghrib].secsTo(day[Isha]) < interval * 60);
            day = next;
        }
        QCOMPARE(cut, intervalCut);
    }

    void hanafiAsrIsLater()
    {
        for (int month = 1; month <= 12; ++month) {
            const QDate date(2026, month, 10);
            const DayTimes standard =
                computeDayTimes({51.5, -0.13}, date, {Method::MuslimWorldLeague, AsrShadow::Standard});
            const DayTimes hanafi =
                computeDayTimes({51.5, -0.13}, date, {Method::MuslimWorldLeague, AsrShadow::Hanafi});
            QVERIFY2(hanafi[Asr] > standard[Asr].addSecs(20 * 60), qPrintable(date.toString()));
            QCOMPARE(hanafi[Dhuhr], standard[Dhuhr]);
        }
    }
};

QORVEL_TEST(PrayerTimesTest)
#include "prayer_times_test.moc"
