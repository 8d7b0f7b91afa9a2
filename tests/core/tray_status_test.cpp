#include "core/tray_status.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QTest>
#include <QTimeZone>

Q_DECLARE_METATYPE(TrayStatus)

namespace {

QDateTime utc(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
}

TrayStatus quietUntil(const QDateTime& end, const QByteArray& prayerZone)
{
    return TrayStatus{ScheduleStatus::Quiet, {}, end, prayerZone.isEmpty() ? QTimeZone() : QTimeZone(prayerZone)};
}

}  // namespace

// The tooltip's times are the user's local times, whatever zone the instants were made in: the system's clock for
// the user's own times, the prayer times' zone for the quiet after a prayer, as the next prayer's line has it.
class TrayStatusTest : public QObject {
    Q_OBJECT
private slots:
    void timesAreLocal_data()
    {
        QTest::addColumn<QByteArray>("systemZone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<TrayStatus>("status");
        QTest::addColumn<QString>("line");
        const QDateTime morning = utc(14, 9, 0);
        QTest::newRow("Oslo, quiet after Dhuhr")
            << QByteArray("Europe/Oslo") << morning << quietUntil(utc(14, 11, 16), "Europe/Oslo")
            << QStringLiteral("التذكير ينتظر بعد الصلاة حتى الساعة 12:16");
        QTest::newRow("Jakarta, quiet after Asr")
            << QByteArray("Asia/Jakarta") << morning << quietUntil(utc(14, 8, 18), "Asia/Jakarta")
            << QStringLiteral("التذكير ينتظر بعد الصلاة حتى الساعة 15:18");
        QTest::newRow("a chosen city elsewhere: the quiet on its clock, as its next prayer")
            << QByteArray("Europe/Oslo") << morning << quietUntil(utc(14, 9, 40), "Asia/Riyadh")
            << QStringLiteral("التذكير ينتظر بعد الصلاة حتى الساعة 12:40");
        QTest::newRow("no prayer zone: the system's clock")
            << QByteArray("Asia/Kolkata") << morning << quietUntil(utc(14, 9, 40), {})
            << QStringLiteral("التذكير ينتظر بعد الصلاة حتى الساعة 15:10");
        QTest::newRow("New York after the clocks went forward, next reminder")
            << QByteArray("America/New_York") << morning << TrayStatus{ScheduleStatus::Waiting, utc(14, 17, 5), {}, {}}
            << QStringLiteral("التذكير يعمل، والتذكير التالي الساعة 13:05");
        QTest::newRow("Kolkata, half-hour zone, paused")
            << QByteArray("Asia/Kolkata") << morning << TrayStatus{ScheduleStatus::Paused, {}, utc(14, 9, 30), {}}
            << QStringLiteral("التذكير متوقف مؤقتاً حتى الساعة 15:00");
        // 23:00 in Auckland; the pause ends at 00:00 there, the same day in UTC.
        QTest::newRow("Auckland, a pause past local midnight")
            << QByteArray("Pacific/Auckland") << utc(14, 10, 0)
            << TrayStatus{ScheduleStatus::Paused, {}, utc(14, 11, 0), {}}
            << QStringLiteral("التذكير متوقف مؤقتاً حتى الساعة 00:00 من الغد");
        // 20:00 in Los Angeles on the 13th; the pause ends at 05:12 there on the 14th, the same UTC day.
        QTest::newRow("Los Angeles, until the next morning")
            << QByteArray("America/Los_Angeles") << utc(14, 3, 0)
            << TrayStatus{ScheduleStatus::Paused, {}, utc(14, 12, 12), {}}
            << QStringLiteral("التذكير متوقف مؤقتاً حتى الساعة 05:12 من الغد");
        QTest::newRow("UTC, a pause two days on names its date")
            << QByteArray("UTC") << morning << TrayStatus{ScheduleStatus::Paused, {}, utc(16, 6, 0), {}}
            << QStringLiteral("التذكير متوقف مؤقتاً حتى 2026/03/16 الساعة 06:00");
    }
    void timesAreLocal()
    {
        QFETCH(QByteArray, systemZone);
        QFETCH(QDateTime, now);
        QFETCH(TrayStatus, status);
        QFETCH(QString, line);
        testsupport::SystemZone zone(systemZone);
        QCOMPARE(traytip::text(status, now).split(u'\n').value(1), line);
    }
};

QORVEL_TEST(TrayStatusTest)
#include "tray_status_test.moc"
