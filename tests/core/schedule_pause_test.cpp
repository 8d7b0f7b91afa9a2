#include "core/extra_settings.h"
#include "core/schedule.h"
#include "core/text_codec.h"
#include "recording_popup.h"
#include "support/data_fixture.h"
#include "support/fake_desktop_probe.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QTest>
#include <QTimeZone>

namespace {

using PauseOnStart = Schedule::PauseOnStart;
const QDateTime kNoon(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);
constexpr qint64 kHourMs = 3600 * 1000;

// A data folder as the program leaves it: reminders every "second" (20 ms here) in the morning group, no quiet
// after prayers, and options of this and of another version in extras.txt.
struct PauseFolder {
    explicit PauseFolder(const QByteArray& extras = "quiet_after_prayer=0\r\naway_minutes=9\r\n")
    {
        data.write("background.txt", "\"1\",\"MS Sans Serif\",\"0\",\"1\",\"3\",#TRUE#,#FALSE#\r\n");
        data.write("option.txt", "2\r\n");
        data.write("extras.txt", extras + textcodec::encode(QStringLiteral("calendar_place=مكة\r\n")));
    }
    ExtraSettings extras() const { return extrasettings::read(data.path("extras.txt")); }
    bool storesAPause() const { return data.read("extras.txt").contains("paused_until="); }

    testsupport::DataFixture data;
};

// One run of the program over the folder, with a clock the test sets and a popup that counts its reminders.
struct Run {
    Run(const PauseFolder& folder, const QDateTime& at) : now(at)
    {
        ExtraTimer::setMillisecondsPerSecond(20);
        schedule = std::make_unique<Schedule>(folder.data.folder(), [this] {
            auto popup = std::make_unique<RecordingPopup>();
            popup->onReminder = [this] { ++reminders; };
            return popup;
        });
        schedule->setDesktopProbe(&probe);
        schedule->setClock([this] { return now; });
        // The program's start-up: the files, then a Start that is not the user's.
        schedule->loadStoredSettings();
        QVERIFY(schedule->Start());
    }
    ~Run() { ExtraTimer::setMillisecondsPerSecond(1000); }
    ScheduleStatus status() const { return schedule->status().status; }

    FakeDesktopProbe probe;
    QDateTime now;
    std::unique_ptr<Schedule> schedule;
    int reminders = 0;
};

}  // namespace

// A pause from the notification area: it stands through the popup's close and a restart of the program, is kept in
// extras.txt beside the other options, and ends at its time, on Resume, or at the user's own Start.
class SchedulePauseTest : public QObject {
    Q_OBJECT
private slots:
    // The popup's close button runs Stop, then Start: a reminder shown on demand during a pause and closed must
    // not bring the reminders back. The main window's Start button is the user's and ends the pause.
    void pauseStandsThroughTheCloseButton_data()
    {
        QTest::addColumn<PauseOnStart>("how");
        QTest::addColumn<bool>("paused");
        QTest::newRow("the close button's Stop and Start") << PauseOnStart::Keep << true;
        QTest::newRow("the user's Stop and Start") << PauseOnStart::End << false;
    }
    void pauseStandsThroughTheCloseButton()
    {
        QFETCH(PauseOnStart, how);
        QFETCH(bool, paused);
        PauseFolder folder;
        Run run(folder, kNoon);
        run.schedule->pauseFor(kHourMs);
        QVERIFY(run.schedule->showNow());
        QCOMPARE(run.reminders, 1);
        run.schedule->Stop();
        QVERIFY(run.schedule->Start(how));

        QCOMPARE(run.status() == ScheduleStatus::Paused, paused);
        QCOMPARE(folder.storesAPause(), paused);
        if (paused) {
            QCOMPARE(run.schedule->pausedUntil(), kNoon.addMSecs(kHourMs));
            QTest::qWait(200);  // ten intervals
            QCOMPARE(run.reminders, 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(run.reminders, 2, 1000);
        }
    }

    // The program ends (quit, log off, killed) and starts again: the pause is there, until the same moment.
    void pauseOutlastsARestart_data()
    {
        QTest::addColumn<bool>("forAnHour");  // or until the next morning
        QTest::addColumn<int>("laterMinutes");
        QTest::addColumn<bool>("paused");
        QTest::newRow("for an hour, back 10 minutes later") << true << 10 << true;
        QTest::newRow("for an hour, back 61 minutes later") << true << 61 << false;
        QTest::newRow("until the morning, back at 01:00") << false << 13 * 60 << true;
        QTest::newRow("until the morning, back the next noon") << false << 24 * 60 << false;
    }
    void pauseOutlastsARestart()
    {
        QFETCH(bool, forAnHour);
        QFETCH(int, laterMinutes);
        QFETCH(bool, paused);
        testsupport::SystemZone zone("Europe/Oslo");
        PauseFolder folder(
            "quiet_after_prayer=0\r\naway_minutes=9\r\nprayer_place=coords\r\nprayer_lat=59.9133\r\n"
            "prayer_lon=10.7389\r\n");
        const ExtraSettings before = folder.extras();
        QDateTime until;
        QByteArray settingsFiles;
        {
            Run first(folder, kNoon);
            settingsFiles =
                folder.data.read("background.txt") + folder.data.read("option.txt") + folder.data.read("sc.txt");
            if (forAnHour)
                first.schedule->pauseFor(kHourMs);
            else
                first.schedule->pauseUntilMorning();
            until = first.schedule->pausedUntil();
            QVERIFY(until.isValid());
            // Written at once, as an instant in UTC, beside the options that were there.
            ExtraSettings stored = folder.extras();
            QCOMPARE(stored.pausedUntil, until);
            const QByteArray line = "paused_until=" + until.toUTC().toString(Qt::ISODate).toLatin1() + "\r\n";
            QVERIFY2(folder.data.read("extras.txt").contains(line), folder.data.read("extras.txt").constData());
            stored.pausedUntil = {};
            QCOMPARE(stored, before);
        }

        Run second(folder, kNoon.addSecs(laterMinutes * 60));
        QCOMPARE(second.status() == ScheduleStatus::Paused, paused);
        QCOMPARE(second.schedule->pausedUntil(), paused ? until : QDateTime());
        QCOMPARE(folder.storesAPause(), paused);  // a pause that ran out meanwhile is dropped from the file
        if (!paused)
            QTRY_VERIFY_WITH_TIMEOUT(second.reminders >= 1, 1000);
        // The three settings files of the old format never hold it.
        QCOMPARE(folder.data.read("background.txt") + folder.data.read("option.txt") + folder.data.read("sc.txt"),
                 settingsFiles);
    }

    // What another hand or an older version may have left under the key.
    void storedPauseIsReadWithCare_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("until");  // invalid: no pause
        QTest::addColumn<bool>("keptInFile");
        QTest::newRow("UTC") << QByteArray("2026-03-14T12:30:00Z") << kNoon.addSecs(1800) << true;
        QTest::newRow("with milliseconds") << QByteArray("2026-03-14T12:30:00.250Z") << kNoon.addMSecs(1800250) << true;
        QTest::newRow("an offset") << QByteArray("2026-03-14T15:30:00+03:00") << kNoon.addSecs(1800) << true;
        QTest::newRow("no zone: UTC") << QByteArray("2026-03-14T12:30:00") << kNoon.addSecs(1800) << true;
        QTest::newRow("blanks around") << QByteArray("  2026-03-14T12:30:00Z ") << kNoon.addSecs(1800) << true;
        QTest::newRow("run out") << QByteArray("2026-03-14T11:59:00Z") << QDateTime() << false;
        QTest::newRow("beyond any pause offered") << QByteArray("2026-03-17T12:00:00Z") << QDateTime() << false;
        QTest::newRow("not a date") << QByteArray("tomorrow") << QDateTime() << false;
        QTest::newRow("no such day") << QByteArray("2026-02-30T12:30:00Z") << QDateTime() << false;
        QTest::newRow("empty") << QByteArray("") << QDateTime() << false;
    }
    void storedPauseIsReadWithCare()
    {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, until);
        QFETCH(bool, keptInFile);
        PauseFolder folder("quiet_after_prayer=0\r\npaused_until=" + value + "\r\naway_minutes=9\r\n");
        Run run(folder, kNoon);
        QCOMPARE(run.schedule->pausedUntil(), until);
        QCOMPARE(run.status(), until.isValid() ? ScheduleStatus::Paused : ScheduleStatus::Waiting);
        QCOMPARE(folder.extras().pausedUntil, keptInFile ? until : QDateTime());
        QCOMPARE(folder.extras().awayMinutes, 9);
    }

    void pauseLeavesTheFileWhenItEnds_data()
    {
        QTest::addColumn<bool>("byResume");
        QTest::newRow("at its time") << false;
        QTest::newRow("resumed") << true;
    }
    void pauseLeavesTheFileWhenItEnds()
    {
        QFETCH(bool, byResume);
        PauseFolder folder;
        Run run(folder, kNoon);
        run.schedule->pauseUntil(kNoon.addMSecs(100));
        QVERIFY(folder.storesAPause());
        if (byResume) {
            run.schedule->resume();
        } else {
            run.now = kNoon.addMSecs(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(run.reminders, 1, 1000);
        QVERIFY(!folder.storesAPause());
        QCOMPARE(folder.extras().awayMinutes, 9);
    }

    // "Until the next morning" from the small hours ends that same morning, not a day later; from the evening or
    // the day, the next morning. With the user's place, at its Fajr; without one (Makkah standing in), at 06:00.
    void pauseUntilTheNextMorning_data()
    {
        QTest::addColumn<QByteArray>("systemZone");
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<QTime>("at");  // on 14 March, on the system's clock
        QTest::addColumn<int>("endDay");
        QTest::addColumn<bool>("atFajr");
        const QByteArray oslo = "prayer_place=coords\r\nprayer_lat=59.9133\r\nprayer_lon=10.7389\r\n";
        for (const auto& [name, zone, place, fajr] :
             {std::tuple{"Oslo", QByteArray("Europe/Oslo"), oslo, true},
              std::tuple{"unknown place", QByteArray("Etc/GMT-3"), QByteArray(), false}}) {
            QTest::addRow("%s, 03:36", name) << zone << place << QTime(3, 36) << 14 << fajr;
            QTest::addRow("%s, 23:00", name) << zone << place << QTime(23, 0) << 15 << fajr;
            QTest::addRow("%s, 10:00", name) << zone << place << QTime(10, 0) << 15 << fajr;
        }
    }
    void pauseUntilTheNextMorning()
    {
        QFETCH(QByteArray, systemZone);
        QFETCH(QByteArray, place);
        QFETCH(QTime, at);
        QFETCH(int, endDay);
        QFETCH(bool, atFajr);
        testsupport::SystemZone zone(systemZone);
        const QTimeZone local(systemZone);
        PauseFolder folder("quiet_after_prayer=0\r\n" + place);
        Run run(folder, QDateTime(QDate(2026, 3, 14), at, local));
        run.schedule->pauseUntilMorning();
        const QDate endDate(2026, 3, endDay);
        QDateTime expected(endDate, QTime(6, 0), local);
        if (atFajr) {
            const prayer::PrayerCalendar oslo(
                prayer::PrayerPlace{
                    QStringLiteral("Oslo"), {59.9133, 10.7389}, "Europe/Oslo", prayer::Method::MuslimWorldLeague},
                prayer::PrayerSettings{});
            expected = oslo.timesOn(endDate)[prayer::Fajr];
        }
        QCOMPARE(run.schedule->pausedUntil(), expected);
        QCOMPARE(run.schedule->pausedUntil().toTimeZone(local).date(), endDate);
        QCOMPARE(run.status(), ScheduleStatus::Paused);
    }

    // The quiet's end in the tooltip is told in the zone of the prayer times, as the next prayer is.
    void quietIsToldInThePrayerTimesZone()
    {
        if (!prayer::ZoneDirectory::load().problem().isEmpty())
            QSKIP("no time-zone tables here to find the city in");
        testsupport::SystemZone zone("Europe/Oslo");
        const QTimeZone jakarta("Asia/Jakarta");
        PauseFolder folder("prayer_place=city\r\nprayer_zone=Asia/Jakarta\r\nquiet_minutes=20\r\n");
        Run run(folder, QDateTime(QDate(2026, 3, 14), QTime(9, 0), jakarta));
        const QDateTime prayerTime = run.schedule->dayRhythm().calendar().timesOn(QDate(2026, 3, 14))[prayer::Dhuhr];
        run.now = prayerTime.addSecs(5 * 60);
        QTRY_COMPARE_WITH_TIMEOUT(run.status(), ScheduleStatus::Quiet, 1000);
        const TrayStatus status = run.schedule->status();
        QCOMPARE(status.prayerZone, jakarta);
        const QString end = prayerTime.addSecs(20 * 60).toTimeZone(jakarta).toString(QStringLiteral("HH:mm"));
        QCOMPARE(traytip::text(status, run.now).split(u'\n').value(1),
                 QStringLiteral("التذكير ينتظر بعد الصلاة حتى الساعة ") + end);
        // Jakarta's noon prayer falls between 11:30 and 12:30 there: the line is not on Oslo's clock.
        QVERIFY2(end >= QStringLiteral("11:50") && end <= QStringLiteral("12:50"), qPrintable(end));
    }
};

QORVEL_TEST(SchedulePauseTest)
#include "schedule_pause_test.moc"
