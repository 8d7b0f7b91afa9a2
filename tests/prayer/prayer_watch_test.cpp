#include "prayer/prayer_watch.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace prayer;

namespace {

PrayerCalendar london()
{
    return PrayerCalendar(PrayerPlace{{}, {51.5, -0.13}, "Europe/London", Method::MuslimWorldLeague}, PrayerSettings{});
}

const QDate day(2026, 6, 10);

QDateTime timeOf(TimeIndex prayer)
{
    return london().timesOn(day)[prayer];
}

}  // namespace

// The watch the reminders ask: answers for now, and one timer that wakes at the next change only.
class PrayerWatchTest : public QObject {
    Q_OBJECT
private slots:
    void answersFollowTheClock()
    {
        QDateTime now = timeOf(Dhuhr).addSecs(-3600);
        PrayerWatch watch(london(), 20, [&] { return now; });
        QSignalSpy changed(&watch, &PrayerWatch::changed);
        QCOMPARE(watch.dayPart(), DayPart::Morning);
        QCOMPARE(watch.groupFor(4), morningGroup);
        QVERIFY(!watch.quiet());
        QCOMPARE(watch.nextCheck(), timeOf(Dhuhr));
        QCOMPARE(watch.nextPrayer()->prayer, Dhuhr);

        watch.refresh();  // nothing moved: nothing to tell
        QCOMPARE(changed.count(), 0);

        now = watch.nextCheck();
        watch.refresh();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(watch.groupFor(4), 4);
        QVERIFY(watch.quiet());
        QCOMPARE(watch.nextCheck(), timeOf(Dhuhr).addSecs(20 * 60));

        watch.setQuietMinutes(0);  // no quiet: the next change is Asr's evening
        QCOMPARE(changed.count(), 2);
        QVERIFY(!watch.quiet());
        QCOMPARE(watch.nextCheck(), timeOf(Asr));
    }

    // The clock jumps (a zone change, a resume): the next refresh answers for the new time at once.
    void clockJump()
    {
        QDateTime now = timeOf(Dhuhr).addSecs(-3600);
        PrayerWatch watch(london(), 20, [&] { return now; });
        now = timeOf(Asr).addSecs(600);
        watch.refresh();
        QCOMPARE(watch.dayPart(), DayPart::Evening);
        QVERIFY(watch.quiet());
        QCOMPARE(watch.nextCheck(), timeOf(Asr).addSecs(20 * 60));
    }

    // East of UTC+12 the days around a moment are the zone's civil days: after midnight the quiet after the
    // evening's Isha still holds, and the next prayer is the coming Fajr.
    void quietAfterIshaPastMidnightInChatham()
    {
        const PrayerCalendar chatham(
            PrayerPlace{{}, {-43.9535, -176.5597}, "Pacific/Chatham", Method::MuslimWorldLeague}, PrayerSettings{});
        const QDate evening(2026, 1, 10);
        const QDateTime isha = chatham.timesOn(evening)[Isha];
        QCOMPARE(isha.toTimeZone(chatham.zone()).date(), evening);
        QDateTime now = isha.addSecs(45 * 60);
        QCOMPARE(now.toTimeZone(chatham.zone()).date(), evening.addDays(1));
        PrayerWatch watch(chatham, 60, [&] { return now; });
        QVERIFY(watch.quiet());
        QCOMPARE(watch.dayPart(), DayPart::Other);
        QCOMPARE(watch.nextCheck(), isha.addSecs(60 * 60));
        QCOMPARE(watch.nextPrayer()->prayer, Fajr);
        QCOMPARE(watch.nextPrayer()->time, chatham.timesOn(evening.addDays(1))[Fajr]);
        now = watch.nextCheck();
        watch.refresh();
        QVERIFY(!watch.quiet());
    }

    // The single timer really wakes at the change: a clock set two seconds before Asr.
    void timerWakesAtTheChange()
    {
        const qint64 offset = QDateTime::currentDateTimeUtc().msecsTo(timeOf(Asr).addSecs(-2));
        PrayerWatch watch(london(), 20, [offset] { return QDateTime::currentDateTimeUtc().addMSecs(offset); });
        QSignalSpy changed(&watch, &PrayerWatch::changed);
        QCOMPARE(watch.dayPart(), DayPart::Other);
        QVERIFY(changed.wait(10000));
        QCOMPARE(watch.dayPart(), DayPart::Evening);
        QVERIFY(watch.quiet());
        QCOMPARE(watch.groupFor(1), eveningGroup);
    }
};

QORVEL_TEST(PrayerWatchTest)
#include "prayer_watch_test.moc"
