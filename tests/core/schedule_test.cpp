/*
 * Tests Schedule over a temporary data folder, with a popup factory that counts the popups it
 * makes, notes the last one and lets a test set each one up before handing it over. Start is
 * checked for how it weighs the interval (background.Text1) and the display time (Text2), what it
 * saves, the startRefused and settingsNotSaved signals, and the unit its timer takes. Stop is
 * checked for destroying the popup. seldate_click and loadStoredSettings fill the entries and
 * fields that Start relies on. The timing tests shrink ExtraTimer's second to 20 ms, and init puts
 * it back to 1000 ms before each test function.
 */
#include "core/schedule.h"
#include "core/settings_files.h"
#include "recording_popup.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Owns a Schedule built over a DataFixture, plus the counters its popup factory updates. The
// factory lambda captures this, so the fixture must outlive every call the Schedule makes to it.
struct ScheduleFixture {
    // withDeliveredData is passed straight to the DataFixture and defaults to true. Only groupFill
    // and a few file tests depend on what that folder holds.
    explicit ScheduleFixture(bool withDeliveredData = true) : data(withDeliveredData)
    {
        // extras.txt is written before the Schedule is constructed, so it is already on disk
        // whatever the constructor reads.
        data.write("extras.txt", testsupport::kQuietOffExtras);
        // Schedule calls this factory when it needs a popup. Each popup gets a pointer to
        // popupsAlive, which it raises and lowers itself; that is why popupsAlive drops back to 0
        // after Stop.
        schedule = std::make_unique<Schedule>(data.folder(), [this] {
            auto popup = std::make_unique<RecordingPopup>(&popupsAlive);
            // last is a plain pointer to a popup the Schedule owns. Once Stop destroys that popup
            // it dangles, so tests read it only between Start and Stop.
            last = popup.get();
            ++popupsMade;
            // configure is read at the moment the factory runs, so a test may set it after the
            // fixture exists but before the first reminder, as intervalCountsFromTheWithdrawal
            // does.
            if (configure)
                configure(*popup);
            return popup;
        });
    }
    testsupport::DataFixture data;
    std::unique_ptr<Schedule> schedule;
    RecordingPopup* last = nullptr;
    // popupsMade only ever counts up, so after two runs it reads 2 even though each run's popup
    // has been destroyed.
    int popupsMade = 0;
    int popupsAlive = 0;
    std::function<void(RecordingPopup&)> configure;
};

}  // namespace

// The schedule: the start-up decision, Start's checks, Stop, the popup's list and the timing of reminders.
class ScheduleTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before every test function, so a 20 ms second set by one test never carries
    // into the next.
    void init() { ExtraTimer::setMillisecondsPerSecond(1000); }

    // startsAtOnce judges the interval text alone. "60" still gives true even though Start refuses
    // 60, while 0, empty and non-numbers give false.
    void startupDecision_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("5") << "5" << true;
        QTest::newRow("60 starts, then Start refuses") << "60" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("abc") << "abc" << false;
        // The whole text must be a number: "5abc" gives false here, whereas valueOf would read 5
        // from the same text.
        QTest::newRow("5abc is not a number as a whole") << "5abc" << false;
    }
    void startupDecision()
    {
        QFETCH(QString, interval);
        QFETCH(bool, atOnce);
        QCOMPARE(Schedule::startsAtOnce(interval), atOnce);
    }

    // The boundary rows show the accepted ranges: interval 1 to 59, display time 3 to 59. An empty
    // interval counts as out of range rather than as 0.
    void startChecks_data()
    {
        using Check = Schedule::StartCheck;
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("display");
        QTest::addColumn<Check>("check");
        QTest::newRow("1 and 3") << "1"
                                 << "3" << Check::Accepted;
        QTest::newRow("59 and 59") << "59"
                                   << "59" << Check::Accepted;
        QTest::newRow("interval 0") << "0"
                                    << "10" << Check::IntervalOutOfRange;
        QTest::newRow("interval 60") << "60"
                                     << "10" << Check::IntervalOutOfRange;
        QTest::newRow("interval empty") << ""
                                        << "10" << Check::IntervalOutOfRange;
        QTest::newRow("display 2") << "5"
                                   << "2" << Check::DisplayTimeOutOfRange;
        QTest::newRow("display 60") << "5"
                                    << "60" << Check::DisplayTimeOutOfRange;
        // Both fields are bad, but only IntervalOutOfRange is reported, so the interval is checked
        // first and Start stops at the first failure.
        QTest::newRow("both wrong: only the interval") << "0"
                                                       << "2" << Check::IntervalOutOfRange;
    }
    void startChecks()
    {
        QFETCH(QString, interval);
        QFETCH(QString, display);
        QFETCH(Schedule::StartCheck, check);
        ScheduleFixture f;
        QSignalSpy refused(f.schedule.get(), &Schedule::startRefused);
        f.schedule->background.Text1 = interval;
        f.schedule->background.Text2 = display;
        // On refusal nothing runs: running() and Timer1 stay off, which is what the next two
        // comparisons check for both outcomes.
        const bool started = f.schedule->Start();
        QCOMPARE(started, check == Schedule::StartCheck::Accepted);
        QCOMPARE(f.schedule->running(), started);
        QCOMPARE(f.schedule->Timer1().enabled(), started);
        if (started) {
            QCOMPARE(refused.size(), 0);
            // Timer1's count is the interval as a number, e.g. "59" sets a count of 59.
            QCOMPARE(f.schedule->Timer1().count(), interval.toInt());
        } else {
            QCOMPARE(refused.size(), 1);
            // The first index picks the first emission and the second picks its only argument, the
            // StartCheck that failed.
            QCOMPARE(refused.first().first().value<Schedule::StartCheck>(), check);
        }
    }

    // Two phases. The first checks what Start saves and that it builds no popup. The second, with
    // 20 ms seconds, runs Start and Stop twice and checks that each run makes, shows and destroys
    // its own popup.
    void startSavesAndStopDestroysThePopup()
    {
        ScheduleFixture f;
        f.schedule->Text9 = "2";  // the morning group
        f.schedule->background.Text1 = "7";
        f.schedule->background.Text2 = "30";
        f.schedule->background.Option1 = false;
        // With Option2 on, Timer1 counts in minutes. The second phase switches to Option1 so that
        // a reminder falls due within milliseconds.
        f.schedule->background.Option2 = true;
        QVERIFY(f.schedule->Start());
        QCOMPARE(f.schedule->Timer1().unit(), int(ExtraTimer::Minutes));
        // The saved line holds Text5, Text4, Text6, Text1 and Text2 quoted, in that order, then
        // Option1 and Option2 as #FALSE#/#TRUE#, ended by CRLF. The same order appears in
        // backgroundRoundTrip.
        QCOMPARE(f.data.read("background.txt"),
                 QByteArray("\"1\",\"MS Sans Serif\",\"0\",\"7\",\"30\",#FALSE#,#TRUE#\r\n"));
        // Nothing of the popup is built until a reminder is due: the program may wait minutes in the tray.
        QCOMPARE(f.popupsMade, 0);
        // Start fills the entries for group 2 even though no popup exists yet to show them.
        QVERIFY(!f.schedule->entries().isEmpty());
        // Stop with no popup made leaves none alive and must not fail.
        f.schedule->Stop();
        QCOMPARE(f.popupsAlive, 0);

        // Reminders every second, a second lasting 20 ms.
        ExtraTimer::setMillisecondsPerSecond(20);
        // An interval of 1 with Option1 (seconds) means the first reminder falls due after one 20
        // ms second.
        f.schedule->background.Text1 = "1";
        f.schedule->background.Option1 = true;
        f.schedule->background.Option2 = false;
        int stopped = 0;
        // Counts stateChanged(false) emissions, to check that each Stop reports exactly one stop.
        QObject::connect(f.schedule.get(), &Schedule::stateChanged, [&](bool running) { stopped += !running; });
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(f.schedule->Start());
            // Waits up to 2 s for this run's popup. Its count equals run, because each Start after
            // a Stop makes a new popup instead of reusing the old one.
            QTRY_COMPARE_WITH_TIMEOUT(f.popupsMade, run, 2000);
            QCOMPARE(f.popupsAlive, 1);
            // The fresh popup has shown exactly one reminder, shown collapsed.
            QCOMPARE(f.last->shownCollapsed, 1);
            QCOMPARE(f.last->reminders, 1);
            QCOMPARE(f.last->List1(), f.schedule->entries());  // built with the group's entries
            f.schedule->Stop();
            QCOMPARE(f.popupsAlive, 0);  // a fresh Start makes a fresh popup, which reads its settings anew
            QVERIFY(!f.schedule->Timer1().enabled());
            // After run n, n false states have been seen: one per Stop, and none from the Starts
            // in between.
            QCOMPARE(stopped, run);
        }
    }

    // A failed save does not stop Start: the timer still runs. settingsNotSaved is emitted on the
    // first failure only, and a later Start that fails the same way stays silent.
    void startGoesOnWhenSettingsCannotBeSaved()
    {
        ScheduleFixture f;
        QSignalSpy notSaved(f.schedule.get(), &Schedule::settingsNotSaved);
        // A folder where background.txt should be makes the write fail, even for root.
        f.data.remove("background.txt");
        // A directory occupying background.txt's path cannot be opened as a file, so the write
        // fails without any change to permissions.
        QVERIFY(QDir().mkpath(f.data.path("background.txt")));
        f.schedule->background.Text1 = "5";
        f.schedule->background.Text2 = "10";
        QVERIFY(f.schedule->Start());
        QVERIFY(f.schedule->Timer1().enabled());
        QCOMPARE(notSaved.size(), 1);
        f.schedule->Stop();
        // The file still cannot be written, but the count stays at 1: the Schedule remembers it
        // has already told the user.
        QVERIFY(f.schedule->Start());
        QCOMPARE(notSaved.size(), 1);  // told once
    }

    // The message waits in a loop of its own, where anything may run: a Stop there (the program's end, asked by a
    // signal) is not undone by the rest of Start once the message closes.
    void aStopWhileTheNotSavedMessageWaitsHolds()
    {
        // Same setup as above, but the slot runs inside Start, through a direct connection on the
        // same thread, while the Schedule already reports running.
        ScheduleFixture f;
        f.data.remove("background.txt");
        QVERIFY(QDir().mkpath(f.data.path("background.txt")));
        f.schedule->background.Text1 = "5";
        f.schedule->background.Text2 = "10";
        bool runningWhenTold = false;
        connect(f.schedule.get(), &Schedule::settingsNotSaved, this, [&f, &runningWhenTold] {
            runningWhenTold = f.schedule->running();
            f.schedule->Stop();
        });
        // Start's return value is not checked, because the slot has already stopped the schedule
        // by the time it returns.
        f.schedule->Start();
        QVERIFY(runningWhenTold);
        QVERIFY(!f.schedule->running());
        QVERIFY(!f.schedule->Timer1().enabled());
        // status() agrees with running(): Stopped, not Waiting.
        QCOMPARE(f.schedule->status().status, ScheduleStatus::Stopped);
    }

    // Group "1" gives the file's two entries and then 154 built-in ones (156 in all). Group "3"
    // gives only the file's entries. Groups "7" and "0" give nothing, even though a file exists.
    void groupFill_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("first");
        QTest::newRow("1: the user's two, then the built-in ones")
            << "1" << QByteArray("a|pkdk\r\nb|pkdk\r\n") << 156 << "a";
        QTest::newRow("3: only the file") << "3" << QByteArray("x|pkdk\r\ny|pkdk\r\n") << 2 << "x";
        QTest::newRow("7: nothing") << "7" << QByteArray("x|pkdk\r\n") << 0 << "";
        QTest::newRow("0: nothing") << "0" << QByteArray("x|pkdk\r\n") << 0 << "";
    }
    void groupFill()
    {
        QFETCH(QString, group);
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        QFETCH(QString, first);
        ScheduleFixture f;
        // The same content goes into all four group files, so every row works whichever file its
        // group reads.
        for (const char* name : {"all10.txt", "mor10.txt", "aft10.txt", "Quran10.txt"})
            f.data.write(name, file);
        f.schedule->Text9 = group;
        // seldate_click fills the entries from Text9 alone, without Start.
        f.schedule->seldate_click();
        // list is a reference to the Schedule's own list, so after the second fill it shows the
        // refilled contents.
        const ReminderList& list = f.schedule->entries();
        QCOMPARE(list.size(), expected);
        if (expected > 0)
            QCOMPARE(list.at(0), first);
        if (group == "1") {
            // Index 2 is the first built-in entry, right after the user's two.
            QCOMPARE(list.at(2), QStringLiteral("الحمد لله رب العالمين"));
            // The built-in list ends with two equal entries, and duplicates are kept rather than
            // merged.
            QCOMPARE(list.at(154), list.at(155));
        }
        // A second fill starts from an empty list.
        f.schedule->seldate_click();
        QCOMPARE(list.size(), expected);
    }

    // option.txt supplies Text9 and background.txt supplies the record. With both files gone,
    // Text9 falls back to "4" and Text1 stays empty. A record that stops before its booleans
    // selects seconds.
    void loadsStoredSettings_data()
    {
        QTest::addColumn<QByteArray>("option");
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<QString>("text9");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<bool>("minutes");
        QTest::newRow("complete") << QByteArray("3\r\n")
                                  << QByteArray("\"1\",\"Tahoma\",\"1\",\"10\",\"15\",#FALSE#,#TRUE#\r\n") << "3"
                                  << "10" << true;
        QTest::newRow("missing files") << QByteArray() << QByteArray() << "4"
                                       << "" << false;
        // A number with no line end is still read from option.txt: "2" becomes Text9 "2".
        QTest::newRow("neither unit: seconds")
            << QByteArray("2") << QByteArray("\"1\",\"Tahoma\",\"1\",\"5\",\"9\"") << "2"
            << "5" << false;
    }
    void loadsStoredSettings()
    {
        QFETCH(QByteArray, option);
        QFETCH(QByteArray, background);
        QFETCH(QString, text9);
        QFETCH(QString, text1);
        QFETCH(bool, minutes);
        ScheduleFixture f;
        f.data.remove("option.txt");
        f.data.remove("background.txt");
        if (!option.isEmpty())
            f.data.write("option.txt", option);
        if (!background.isEmpty())
            f.data.write("background.txt", background);
        // Both files are removed first, so each row sees only the files it writes.
        f.schedule->loadStoredSettings();
        QCOMPARE(f.schedule->Text9, text9);
        QCOMPARE(f.schedule->background.Text1, text1);
        QCOMPARE(f.schedule->background.Option2, minutes);
        // Option1 is the opposite of Option2 in every row, including the rows where the record
        // gives neither boolean.
        QCOMPARE(f.schedule->background.Option1, !minutes);
    }

    // fillDefaults fills only the fields that are empty: Text5 becomes "1", Text6 "0" and Text1
    // "0", while Text4 and Text2 keep what they hold.
    void defaultsFillOnlyEmptyFields()
    {
        ScheduleFixture f;
        f.schedule->background.Text4 = "Tahoma";
        f.schedule->background.Text5.clear();
        f.schedule->background.Text6.clear();
        f.schedule->background.Text1.clear();
        f.schedule->background.Text2 = "15";
        f.schedule->fillDefaults();
        QCOMPARE(f.schedule->background.Text4, QStringLiteral("Tahoma"));
        QCOMPARE(f.schedule->background.Text5, QStringLiteral("1"));
        QCOMPARE(f.schedule->background.Text6, QStringLiteral("0"));
        // A filled-in interval of "0" is outside the 1 to 59 that startChecks accepts, so Start
        // would still refuse after fillDefaults.
        QCOMPARE(f.schedule->background.Text1, QStringLiteral("0"));
        QCOMPARE(f.schedule->background.Text2, QStringLiteral("15"));
    }

    // The next reminder counts from the end of the last one, not on a fixed rhythm from Start.
    void intervalCountsFromTheWithdrawal()
    {
        // Set before the fixture, so with interval "5" the first reminder falls due after 100 ms.
        ExtraTimer::setMillisecondsPerSecond(20);
        ScheduleFixture f;
        QElapsedTimer clock;
        QList<qint64> reminderTimes;
        QList<bool> timerOnWhileShowing;
        // configure is set after the fixture exists but before Start, so the first popup the
        // factory makes gets these hooks.
        f.configure = [&](RecordingPopup& popup) {
            popup.onReminder = [&] {
                reminderTimes << clock.elapsed();
                // Once the reminder is up, the long timer waits for its withdrawal: reminders never overlap.
                QTimer::singleShot(0, f.schedule.get(), [&] { timerOnWhileShowing << f.schedule->Timer1().enabled(); });
                // The reminder stays 10 "seconds" (200 ms), then withdraws and re-arms the long timer.
                QTimer::singleShot(200, f.schedule.get(), [&] { f.schedule->Timer1().setEnabled(true); });
            };
        };
        f.schedule->background.Text1 = "5";  // 100 ms
        f.schedule->background.Text2 = "10";
        clock.start();
        QVERIFY(f.schedule->Start());
        // Each reminder adds one timer sample, so two samples mean two reminders have been shown.
        QTRY_COMPARE_WITH_TIMEOUT(timerOnWhileShowing.size(), 2, 3000);
        // Timer1 is off just after each reminder appears, which is what keeps reminders from
        // overlapping.
        QCOMPARE(timerOnWhileShowing, QList<bool>({false, false}));
        // Start + 100 ms, then withdrawal (+200 ms) + 100 ms: about 300 ms apart, never 100.
        const qint64 gap = reminderTimes.at(1) - reminderTimes.at(0);
        // 280 sits a little under the expected 300 ms and far above the 100 ms that a fixed rhythm
        // from Start would give.
        QVERIFY2(gap >= 280, qPrintable(QString::number(gap)));
        f.schedule->Stop();
    }
};

QORVEL_TEST(ScheduleTest)
#include "schedule_test.moc"
