#include "prayer/prayer_times.h"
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

}  // namespace

// The calculation's own guarantees; its accuracy is measured against the adhan package by prayer_reference.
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

    // Umm al-Qura: Isha 90 minutes after Maghrib, 120 in Ramadan (1447 runs from 18 February to 19 March 2026 by
    // the tabular calendar).
    void ummAlQuraIshaInRamadan_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("minutes");
        QTest::newRow("before") << QDate(2026, 2, 17) << 90;
        QTest::newRow("first day") << QDate(2026, 2, 18) << 120;
        QTest::newRow("middle") << QDate(2026, 3, 5) << 120;
        QTest::newRow("last day") << QDate(2026, 3, 19) << 120;
        QTest::newRow("Eid") << QDate(2026, 3, 20) << 90;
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
