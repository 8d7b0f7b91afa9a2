#include "core/extra_settings.h"
#include "core/schedule.h"
#include "prayer/prayer_moments.h"
#include "recording_popup.h"
#include "support/data_fixture.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// The occasions at their defaults, the quiet off.
const QByteArray kQuietOff = "quiet_after_prayer=0\r\n";
const QByteArray kMakkah =
    "prayer_place=coords\r\nprayer_lat=21.4225\r\nprayer_lon=39.8262\r\n"
    "prayer_method=umm-al-qura\r\n";

// Makkah's times by Umm al-Qura on Riyadh's clock, as the schedule computes them for that choice.
prayer::DayTimes makkahOn(QDate date)
{
    const prayer::PrayerCalendar calendar(
        prayer::PrayerPlace{{}, {21.4225, 39.8262}, "Asia/Riyadh", prayer::Method::UmmAlQura},
        prayer::PrayerSettings{prayer::Method::UmmAlQura});
    return calendar.timesOn(date);
}

// A schedule on a clock that runs from `start` at the real pace, with a reminder every `interval` (a number of
// seconds, or minutes when `minutes`), and the recording popup.
struct OccasionFixture {
    OccasionFixture(const QByteArray& extras, const QDateTime& start, const char* interval, bool minutes)
        : zone("Asia/Riyadh"), data(true)
    {
        data.write("extras.txt", extras);
        makeSchedule(start, interval, minutes);
    }
    void makeSchedule(const QDateTime& start, const char* interval, bool minutes)
    {
        schedule = std::make_unique<Schedule>(data.folder(), [this] {
            auto popup = std::make_unique<RecordingPopup>();
            last = popup.get();
            return popup;
        });
        elapsed.start();
        schedule->setClock([this, start] { return start.addMSecs(elapsed.elapsed()); });
        schedule->loadStoredSettings();
        schedule->background.Text1 = QString::fromLatin1(interval);
        schedule->background.Text2 = QStringLiteral("5");
        schedule->background.Option1 = !minutes;
        schedule->background.Option2 = minutes;
        QVERIFY(schedule->Start());
    }
    QStringList occasions() const { return last ? last->occasions : QStringList{}; }

    testsupport::SystemZone zone;
    testsupport::DataFixture data;
    QElapsedTimer elapsed;
    std::unique_ptr<Schedule> schedule;
    RecordingPopup* last = nullptr;
};

}  // namespace

// The occasions reach the popup through the schedule: each once, at its moment or with the day's next reminder,
// held by the quiet after a prayer, and not again after a restart.
class ScheduleOccasionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ExtraTimer::setMillisecondsPerSecond(1000); }

    // Wednesday 11 June 2025 (15 Dhul-Hijjah 1446): at Maghrib, tomorrow's Thursday fast; once.
    void fastReminderAtMaghribOnce()
    {
        const QDateTime maghrib = makkahOn(QDate(2025, 6, 11))[prayer::Maghrib];
        OccasionFixture f(kQuietOff + kMakkah, maghrib.addSecs(-2), "30", true);
        QVERIFY(f.schedule->nextOccasion().has_value());
        QCOMPARE(f.schedule->nextOccasion()->kind, occasions::Kind::FastTomorrow);
        QCOMPARE(f.schedule->nextOccasion()->at, maghrib);
        QTRY_COMPARE_WITH_TIMEOUT(f.occasions(), QStringList{QStringLiteral("غداً الخميس: يُستحب صيامه")}, 8000);
        QCOMPARE(f.last->reminders, 0);
        // Next: Friday's al-Kahf, after the Thursday that has none.
        QCOMPARE(f.schedule->nextOccasion()->kind, occasions::Kind::FridayMorning);
        QVERIFY(f.data.read("extras.txt").contains("occasion_shown="));

        // A restart the same evening: the fast's reminder is not shown again.
        f.schedule.reset();
        f.last = nullptr;
        f.makeSchedule(maghrib.addSecs(60), "30", true);
        QCOMPARE(f.schedule->nextOccasion()->kind, occasions::Kind::FridayMorning);
    }

    // In the quiet after Maghrib the fast's reminder waits with the reminders, unseen.
    void quietAfterPrayerHoldsIt()
    {
        const QDateTime maghrib = makkahOn(QDate(2025, 6, 11))[prayer::Maghrib];
        OccasionFixture f("quiet_after_prayer=1\r\nquiet_minutes=20\r\n" + kMakkah, maghrib.addSecs(-2), "30", true);
        QTRY_COMPARE_WITH_TIMEOUT(f.schedule->status().status, ScheduleStatus::Quiet, 8000);
        QCOMPARE(f.occasions(), QStringList{});
    }

    // Friday 13 June 2025: al-Kahf comes with the first reminder after sunrise + 1 h, in its place.
    void fridayMorningRidesTheNextReminder()
    {
        const QDateTime due = makkahOn(QDate(2025, 6, 13))[prayer::Sunrise].addSecs(3600);
        OccasionFixture f(kQuietOff + kMakkah, due.addSecs(-2), "5", false);
        QCOMPARE(f.schedule->nextOccasion()->kind, occasions::Kind::FridayMorning);
        QTRY_VERIFY_WITH_TIMEOUT(f.last != nullptr, 8000);
        QCOMPARE(f.occasions().size(), 1);
        QVERIFY2(f.occasions().first().contains(QStringLiteral("سورة الكهف")), qPrintable(f.occasions().first()));
        QCOMPARE(f.last->reminders, 0);
    }

    // Started two hours after it on that Friday, the program still gives al-Kahf with its first reminder; started
    // the next morning, it doesn't.
    void startedLaterTheSameDay_data()
    {
        QTest::addColumn<int>("hoursAfter");
        QTest::addColumn<int>("shown");
        QTest::newRow("two hours later") << 2 << 1;
        QTest::newRow("the next morning") << 20 << 0;
    }
    void startedLaterTheSameDay()
    {
        QFETCH(int, hoursAfter);
        QFETCH(int, shown);
        const QDateTime due = makkahOn(QDate(2025, 6, 13))[prayer::Sunrise].addSecs(3600);
        OccasionFixture f(kQuietOff + kMakkah, due.addSecs(hoursAfter * 3600), "2", false);
        QTRY_VERIFY_WITH_TIMEOUT(f.last != nullptr, 8000);
        QCOMPARE(f.occasions().size(), shown);
        QCOMPARE(f.last->reminders, 1 - shown);
    }

    // Every occasion off: no timer, nothing computed for it.
    void allOff()
    {
        OccasionFixture f(
            kQuietOff + kMakkah + "occasion_friday=0\r\noccasion_fast_tomorrow=0\r\noccasion_dhul_hijjah_ten=0\r\n",
            QDateTime(QDate(2025, 6, 11), QTime(12, 0), Qt::UTC), "30", true);
        QVERIFY(!f.schedule->nextOccasion().has_value());
    }
};

QORVEL_TEST(ScheduleOccasionTest)
#include "schedule_occasion_test.moc"
