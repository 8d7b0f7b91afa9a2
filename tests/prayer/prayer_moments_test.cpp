#include "prayer/prayer_moments.h"
#include "support/test_main.h"

#include <QTest>

using namespace prayer;

namespace {

// Days with the same hand-picked times (UTC), so that every boundary of the answers is known.
DayTimes dayAt(QDate date, const std::array<QTime, TimeCount>& clock)
{
    DayTimes day;
    day.date = date;
    for (int i = 0; i < TimeCount; ++i)
        day.times[i] = QDateTime(date, clock[i], Qt::UTC);
    return day;
}

// A late Isha, as in a northern summer: its quiet time runs past midnight.
const std::array<QTime, TimeCount> summerClock = {QTime(3, 0),  QTime(4, 30), QTime(12, 0),
                                                  QTime(16, 0), QTime(21, 0), QTime(23, 50)};

QList<DayTimes> summerDays()
{
    QList<DayTimes> days;
    for (int d = 9; d <= 12; ++d)
        days << dayAt(QDate(2026, 6, d), summerClock);
    return days;
}

QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute, second), Qt::UTC);
}

}  // namespace

Q_DECLARE_METATYPE(prayer::DayPart)

// Which group the time of day calls for, the quiet after each prayer, and the one moment a timer must wake at.
class PrayerMomentsTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("group");   // with 4 as the user's group for the rest of the day
        QTest::addColumn<bool>("quiet");  // 20 minutes after each prayer
        QTest::addColumn<QDateTime>("next");
        QTest::newRow("night before Fajr") << at(10, 2, 0) << 4 << false << at(10, 3, 0);
        QTest::newRow("Fajr itself") << at(10, 3, 0) << 2 << true << at(10, 3, 20);
        QTest::newRow("quiet ends") << at(10, 3, 20) << 2 << false << at(10, 12, 0);
        QTest::newRow("sunrise is no prayer") << at(10, 4, 35) << 2 << false << at(10, 12, 0);
        QTest::newRow("a second before Dhuhr") << at(10, 11, 59, 59) << 2 << false << at(10, 12, 0);
        QTest::newRow("Dhuhr ends the morning") << at(10, 12, 0) << 4 << true << at(10, 12, 20);
        QTest::newRow("after Dhuhr's quiet") << at(10, 12, 20) << 4 << false << at(10, 16, 0);
        QTest::newRow("Asr starts the evening") << at(10, 16, 0) << 3 << true << at(10, 16, 20);
        QTest::newRow("Maghrib within the evening") << at(10, 21, 5) << 3 << true << at(10, 21, 20);
        QTest::newRow("before Isha") << at(10, 23, 0) << 3 << false << at(10, 23, 50);
        QTest::newRow("Isha ends the evening") << at(10, 23, 50) << 4 << true << at(11, 0, 10);
        QTest::newRow("Isha's quiet past midnight") << at(11, 0, 5) << 4 << true << at(11, 0, 10);
        QTest::newRow("after midnight") << at(11, 0, 10) << 4 << false << at(11, 3, 0);
    }
    void answers()
    {
        QFETCH(QDateTime, moment);
        QFETCH(int, group);
        QFETCH(bool, quiet);
        QFETCH(QDateTime, next);
        const QList<DayTimes> days = summerDays();
        QCOMPARE(groupAt(moment, days, 4), group);
        QCOMPARE(isQuietAt(moment, days, 20), quiet);
        QCOMPARE(nextChangeAfter(moment, days, 20), next);
    }

    void noQuietTime()
    {
        const QList<DayTimes> days = summerDays();
        QVERIFY(!isQuietAt(at(10, 12, 0), days, 0));
        // Without quiet times only the group changes wake the timer.
        QCOMPARE(nextChangeAfter(at(10, 3, 0), days, 0), at(10, 12, 0));
        QCOMPARE(nextChangeAfter(at(10, 12, 0), days, 0), at(10, 16, 0));
        QCOMPARE(nextChangeAfter(at(10, 23, 50), days, 0), at(11, 3, 0));
    }

    // A quiet time longer than the gap between two prayers: the timer skips the boundary nothing changes at.
    void overlappingQuietTimes()
    {
        const QList<DayTimes> days = summerDays();
        // Maghrib 21:00 + 180 min runs past Isha 23:50 and its own quiet until 00:00 and 02:50.
        QVERIFY(isQuietAt(at(10, 23, 55), days, 180));
        QCOMPARE(nextChangeAfter(at(10, 21, 30), days, 180), at(10, 23, 50));  // the evening ends
        QCOMPARE(nextChangeAfter(at(10, 23, 50), days, 180), at(11, 2, 50));
    }

    void beyondTheDaysGiven()
    {
        QCOMPARE(nextChangeAfter(at(12, 23, 55), summerDays(), 20), at(13, 0, 10));
        QVERIFY(!nextChangeAfter(at(13, 1, 0), summerDays(), 20).isValid());
        QVERIFY(!nextPrayerAfter(at(13, 1, 0), summerDays()));
    }

    void nextPrayer_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("prayer");
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("before Fajr") << at(10, 1, 0) << int(Fajr) << at(10, 3, 0);
        QTest::newRow("at Fajr: the next one") << at(10, 3, 0) << int(Dhuhr) << at(10, 12, 0);
        QTest::newRow("sunrise skipped") << at(10, 4, 0) << int(Dhuhr) << at(10, 12, 0);
        QTest::newRow("after Isha: tomorrow") << at(10, 23, 51) << int(Fajr) << at(11, 3, 0);
    }
    void nextPrayer()
    {
        QFETCH(QDateTime, moment);
        QFETCH(int, prayer);
        QFETCH(QDateTime, time);
        const auto next = nextPrayerAfter(moment, summerDays());
        QVERIFY(next);
        QCOMPARE(int(next->prayer), prayer);
        QCOMPARE(next->time, time);
    }

    // On real days, through a year and its clock changes, at ordinary, far-north and far-west places: a timer set
    // to the next change always wakes in the future, the answers hold until then, and change there.
    void realDaysAlwaysHaveANextChange_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("London") << 51.5 << -0.13 << QByteArray("Europe/London");
        QTest::newRow("Tromso") << 69.65 << 18.96 << QByteArray("Europe/Oslo");
        // Two hours ahead of its sun: Fajr by the middle of the night falls before midnight.
        QTest::newRow("Madrid") << 40.42 << -3.7 << QByteArray("Europe/Madrid");
        QTest::newRow("Auckland") << -36.85 << 174.76 << QByteArray("Pacific/Auckland");
    }
    void realDaysAlwaysHaveANextChange()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, zone);
        const PrayerCalendar calendar(PrayerPlace{{}, {latitude, longitude}, zone, Method::MuslimWorldLeague},
                                      PrayerSettings{});
        const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        for (QDateTime moment = start; moment < start.addDays(366); moment = moment.addSecs(7 * 3600 + 13 * 60)) {
            const QList<DayTimes> days = calendar.daysAround(moment);
            const QDateTime next = nextChangeAfter(moment, days, 20);
            const QString what = moment.toString(Qt::ISODate) + QStringLiteral(" -> ") + next.toString(Qt::ISODate);
            QVERIFY2(next.isValid() && next > moment && next < moment.addDays(2), qPrintable(what));
            const QDateTime justBefore = next.addSecs(-1);
            QVERIFY2(dayPartAt(justBefore, days) == dayPartAt(moment, days), qPrintable(what));
            QVERIFY2(isQuietAt(justBefore, days, 20) == isQuietAt(moment, days, 20), qPrintable(what));
            QVERIFY2(dayPartAt(next, days) != dayPartAt(moment, days) ||
                         isQuietAt(next, days, 20) != isQuietAt(moment, days, 20),
                     qPrintable(what));
            // The days around the moment answer as the days around the change do.
            const QList<DayTimes> later = calendar.daysAround(next);
            QCOMPARE(dayPartAt(next, later), dayPartAt(next, days));
        }
    }

    void formatsInTheZone()
    {
        const PrayerCalendar calendar(PrayerPlace{{}, {51.5, -0.13}, "Europe/London", Method::MuslimWorldLeague},
                                      PrayerSettings{});
        DayTimes day = dayAt(QDate(2026, 7, 1), summerClock);
        QCOMPARE(calendar.formatLine(day), u"04:00 05:30 13:00 17:00 22:00 00:50"_qs);
        day = dayAt(QDate(2026, 1, 1), summerClock);
        QCOMPARE(calendar.formatLine(day), u"03:00 04:30 12:00 16:00 21:00 23:50"_qs);
    }
};

QORVEL_TEST(PrayerMomentsTest)
#include "prayer_moments_test.moc"
