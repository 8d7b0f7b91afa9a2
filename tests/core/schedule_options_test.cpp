#include "core/schedule.h"
#include "recording_popup.h"
#include "support/data_fixture.h"
#include "support/fake_desktop_probe.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A running schedule of 1-"second" intervals (a second lasts 20 ms here), a popup that records its reminders
// and withdraws when told, a desktop the test sets and a clock it moves.
struct RunningSchedule {
    explicit RunningSchedule(const QByteArray& extras = {})
    {
        ExtraTimer::setMillisecondsPerSecond(20);
        data.write("extras.txt", testsupport::kQuietOffExtras + extras);
        schedule = std::make_unique<Schedule>(data.folder(), [this] {
            auto p = std::make_unique<RecordingPopup>();
            popup = p.get();
            return p;
        });
        schedule->setDesktopProbe(&probe);
        schedule->setClock([this] { return now; });
        schedule->background.Text1 = QStringLiteral("1");
        schedule->background.Text2 = QStringLiteral("3");
        schedule->Text9 = QStringLiteral("2");
        QVERIFY(schedule->Start());
    }
    ~RunningSchedule() { ExtraTimer::setMillisecondsPerSecond(1000); }

    // The popup has withdrawn: it switches the long-interval timer on again.
    void withdraw() { schedule->setLongTimerEnabled(true); }
    int reminders() const { return popup ? popup->reminders : 0; }
    ScheduleStatus status() const { return schedule->status().status; }

    testsupport::DataFixture data;
    FakeDesktopProbe probe;
    QDateTime now{QDate(2026, 3, 14), QTime(12, 0)};
    std::unique_ptr<Schedule> schedule;
    RecordingPopup* popup = nullptr;
};

}  // namespace

// The schedule with the reminder options: held while full screen, dropped while away, paused, shown now.
class ScheduleOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // A full screen, or the desktop's do-not-disturb, holds one reminder; the tray tells which it waits for.
    void fullScreenHoldsOneReminderUntilItEnds_data()
    {
        QTest::addColumn<bool>("doNotDisturb");
        QTest::newRow("full screen") << false;
        QTest::newRow("do-not-disturb") << true;
    }
    void fullScreenHoldsOneReminderUntilItEnds()
    {
        QFETCH(bool, doNotDisturb);
        RunningSchedule f;
        f.probe.fullScreen = !doNotDisturb;
        f.probe.quiet = doNotDisturb;
        QTRY_VERIFY_WITH_TIMEOUT(f.probe.watching, 1000);
        QCOMPARE(f.status(), ScheduleStatus::Held);
        QCOMPARE(f.schedule->status().heldByDoNotDisturb, doNotDisturb);
        // Many intervals pass under the full screen: nothing shows, nothing is queued.
        QTest::qWait(200);
        QCOMPARE(f.reminders(), 0);
        QVERIFY(!f.schedule->Timer1().enabled());

        f.probe.quiet = false;
        f.probe.endFullScreen();
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 1000);
        QCOMPARE(f.status(), ScheduleStatus::Showing);
        QTest::qWait(200);
        QCOMPARE(f.reminders(), 1);

        // After it withdraws, the rhythm goes on as before.
        f.withdraw();
        QCOMPARE(f.status(), ScheduleStatus::Waiting);
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 2, 1000);
    }

    void skipChosenDropsTheReminderAndKeepsTheRhythm()
    {
        RunningSchedule f("after_full_screen=skip\r\n");
        f.probe.fullScreen = true;
        QTRY_VERIFY_WITH_TIMEOUT(f.probe.questions >= 3, 1000);
        QCOMPARE(f.reminders(), 0);
        QVERIFY(!f.probe.watching);
        QVERIFY(f.schedule->Timer1().enabled());
        f.probe.fullScreen = false;
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 1000);
    }

    void awayDropsRemindersAndOneFollowsTheReturn()
    {
        RunningSchedule f;
        f.probe.idleMs = 6 * 60 * 1000;
        QTRY_VERIFY_WITH_TIMEOUT(f.probe.questions >= 6, 1000);
        QCOMPARE(f.reminders(), 0);
        f.probe.idleMs = 1000;
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 1000);
        QTest::qWait(100);
        QCOMPARE(f.reminders(), 1);  // the popup hasn't withdrawn: no second one
    }

    void pauseStopsTheTimerAndResumeRestartsIt()
    {
        RunningSchedule f;
        QSignalSpy status(f.schedule.get(), &Schedule::statusChanged);
        f.schedule->pauseFor(15 * 60 * 1000);
        QCOMPARE(f.status(), ScheduleStatus::Paused);
        QCOMPARE(f.schedule->status().pausedUntil, f.now.addSecs(15 * 60));
        QVERIFY(!f.schedule->Timer1().enabled());
        QVERIFY(!status.isEmpty());
        QTest::qWait(100);
        QCOMPARE(f.reminders(), 0);

        f.schedule->resume();
        QCOMPARE(f.status(), ScheduleStatus::Waiting);
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 1000);
    }

    void pauseEndsByItselfAtItsTime()
    {
        RunningSchedule f;
        f.schedule->pauseUntil(f.now.addMSecs(150));
        QTest::qWait(60);
        QCOMPARE(f.status(), ScheduleStatus::Paused);
        f.now = f.now.addMSecs(150);
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 2000);
    }

    void aReminderWithdrawingDuringAPauseDoesNotEndIt()
    {
        RunningSchedule f;
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 1000);
        f.schedule->pauseFor(60 * 60 * 1000);
        f.withdraw();
        QVERIFY(!f.schedule->Timer1().enabled());
        QCOMPARE(f.status(), ScheduleStatus::Paused);
    }

    void showNowShowsOneAndTheIntervalStartsAgain()
    {
        RunningSchedule f;
        f.schedule->Timer1().setCount(59);  // nothing falls due by itself meanwhile
        f.schedule->setLongTimerEnabled(true);
        QVERIFY(f.schedule->showNow());
        QCOMPARE(f.reminders(), 1);
        QVERIFY(!f.schedule->Timer1().enabled());
        QVERIFY(!f.schedule->showNow());  // one on screen already
        QCOMPARE(f.reminders(), 1);
        f.withdraw();
        QVERIFY(f.schedule->Timer1().enabled());
        QCOMPARE(f.schedule->status().nextDue, f.now.addMSecs(59 * 20));
    }

    void showNowEndsAHold()
    {
        RunningSchedule f;
        f.probe.fullScreen = true;
        QTRY_VERIFY_WITH_TIMEOUT(f.probe.watching, 1000);
        QVERIFY(f.schedule->showNow());
        QVERIFY(!f.probe.watching);
        f.probe.endFullScreen();
        QTest::qWait(100);
        QCOMPARE(f.reminders(), 1);
    }

    void stopEndsHoldAndPause()
    {
        RunningSchedule f;
        f.probe.fullScreen = true;
        QTRY_VERIFY_WITH_TIMEOUT(f.probe.watching, 1000);
        f.schedule->Stop();
        QVERIFY(!f.probe.watching);
        QCOMPARE(f.status(), ScheduleStatus::Stopped);
        f.schedule->pauseFor(1000);  // nothing to pause while stopped
        QCOMPARE(f.status(), ScheduleStatus::Stopped);
        QVERIFY(!f.schedule->showNow());
    }

    // The quiet after a prayer, on a clock the test sets and a place it gives (Makkah, whose Dhuhr on 14 March 2026
    // is at 12:31 local, 09:31 UTC): a reminder due in the 20 minutes after it waits, unseen, and shows once the
    // quiet has ended. The later quiet_after_prayer line overrides the fixture's.
    void reminderDueInTheQuietAfterPrayerWaitsForItsEnd()
    {
        const QByteArray makkah =
            "quiet_after_prayer=1\r\nquiet_minutes=20\r\nprayer_place=coords\r\n"
            "prayer_lat=21.4225\r\nprayer_lon=39.8262\r\nprayer_method=mwl\r\n";
        const QDateTime dhuhrQuietEnd(QDate(2026, 3, 14), QTime(9, 51), Qt::UTC);
        QDateTime quietEnd;
        {
            RunningSchedule f(makkah);
            f.now = QDateTime(QDate(2026, 3, 14), QTime(9, 40), Qt::UTC);
            QTRY_COMPARE_WITH_TIMEOUT(f.status(), ScheduleStatus::Quiet, 1000);
            quietEnd = f.schedule->status().pausedUntil;
            QVERIFY2(qAbs(quietEnd.secsTo(dhuhrQuietEnd)) <= 60, qPrintable(quietEnd.toString(Qt::ISODate)));
            QTest::qWait(200);  // ten intervals
            QCOMPARE(f.reminders(), 0);
        }
        // Due a moment before the quiet ends: it waits that moment, then shows once.
        RunningSchedule f(makkah);
        f.now = quietEnd.addMSecs(-300);
        QTRY_COMPARE_WITH_TIMEOUT(f.status(), ScheduleStatus::Quiet, 1000);
        QCOMPARE(f.reminders(), 0);
        f.now = quietEnd.addSecs(1);
        QTRY_COMPARE_WITH_TIMEOUT(f.reminders(), 1, 3000);
        QCOMPARE(f.status(), ScheduleStatus::Showing);
        QTest::qWait(200);
        QCOMPARE(f.reminders(), 1);
    }

    // The options are read once; Start doesn't read them again (a file of 100,000 lines cost every Start its
    // reading). Another window that writes them is followed by a reload, as the main window does after it closes.
    void optionsAreReadOnceAndReloadedAfterAnotherWindow()
    {
        RunningSchedule f;
        const QString tenWords = QStringLiteral("أ ب ج د ه و ز ح ط ي");
        QCOMPARE(f.schedule->staySeconds(3, tenWords), 3);
        f.schedule->Stop();
        f.data.write("extras.txt", "display_follows_text=1\r\nreading_words_per_minute=60\r\n");
        QVERIFY(f.schedule->Start());
        QCOMPARE(f.schedule->staySeconds(3, tenWords), 3);
        f.schedule->Stop();
        f.schedule->loadExtraSettings();
        QVERIFY(f.schedule->Start());
        QCOMPARE(f.schedule->staySeconds(3, tenWords), 10);
    }
};

QORVEL_TEST(ScheduleOptionsTest)
#include "schedule_options_test.moc"
