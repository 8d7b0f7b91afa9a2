/*
 * Tests that the tray menu's enabled items track the schedule while the menu stays open. Each test
 * builds an OpenMenu fixture: it writes kQuietOffExtras to extras.txt, creates a Schedule with a
 * fake desktop probe and a fixed clock, and pops up a TrayMenu on that schedule. Steps either
 * trigger menu actions by object name or call the schedule directly. The fixture's enabled()
 * string is then compared with the expected items. Further tests check that the reminder items
 * reach the shown popup only while it is on screen, and that Start from the menu ends a kept
 * pause.
 */
#include "main_window/tray_menu.h"
#include "core/recording_popup.h"
#include "core/schedule.h"
#include "support/data_fixture.h"
#include "support/fake_desktop_probe.h"
#include "support/test_main.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// A running schedule of 1-"second" intervals that shows nothing by itself meanwhile, and its menu, open.
struct OpenMenu {
    OpenMenu()
    {
        data.write("extras.txt", testsupport::kQuietOffExtras);
        // The factory makes RecordingPopup objects, which lets the tests cast shownPopup() back to
        // RecordingPopup and read what it was asked.
        schedule = std::make_unique<Schedule>(data.folder(), [] { return std::make_unique<RecordingPopup>(); });
        schedule->setDesktopProbe(&probe);
        // The clock returns the fixture's own now, so time stands still during a test. The lambda
        // holds this, so the fixture must stay where it was built.
        schedule->setClock([this] { return now; });
        schedule->background.Text1 = QStringLiteral("59");
        schedule->background.Text2 = QStringLiteral("3");
        schedule->Text9 = QStringLiteral("2");
        menu = std::make_unique<TrayMenu>(*schedule, nullptr);
        menu->popup(QPoint(0, 0));
    }
    // Actions are looked up by object name, so every step string in the tests must match a name
    // TrayMenu gives its actions.
    QAction* action(const char* name) const { return menu->findChild<QAction*>(QLatin1String(name)); }
    // Builds a space-separated list in a fixed order: the four actions first, then the pause and
    // shown submenus. For example, a started schedule yields "stop showNow pause".
    QString enabled() const
    {
        QStringList on;
        for (const char* name : {"start", "stop", "showNow", "resume"}) {
            if (action(name)->isEnabled())
                on << QLatin1String(name);
        }
        if (menu->findChild<QMenu*>(QStringLiteral("pauseMenu"))->isEnabled())
            on << QStringLiteral("pause");
        if (menu->findChild<QMenu*>(QStringLiteral("shownMenu"))->isEnabled())
            on << QStringLiteral("shown");
        return on.join(u' ');
    }

    testsupport::DataFixture data;
    FakeDesktopProbe probe;
    QDateTime now{QDate(2026, 3, 14), QTime(12, 0), Qt::UTC};
    std::unique_ptr<Schedule> schedule;
    // Declared after schedule, so it is destroyed first, while the Schedule it was built on still
    // exists.
    std::unique_ptr<TrayMenu> menu;
};

}  // namespace

// The tray menu's items follow the schedule while the menu stays open: nothing waits for the next opening.
class TrayMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a list of steps with the expected enabled() string. "withdraw" and "Stop()"
    // are handled by the test body; every other step names an action.
    void itemsFollowTheSchedule_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("stopped") << QStringList{} << "start";
        QTest::newRow("started") << QStringList{"start"} << "stop showNow pause";
        QTest::newRow("a reminder on screen") << QStringList{"start", "showNow"} << "stop pause shown";
        QTest::newRow("the reminder withdrew") << QStringList{"start", "showNow", "withdraw"} << "stop showNow pause";
        QTest::newRow("paused") << QStringList{"start", "pause60"} << "stop showNow resume pause";
        QTest::newRow("one shown during the pause")
            << QStringList{"start", "pause60", "showNow"} << "stop resume pause shown";
        QTest::newRow("resumed") << QStringList{"start", "pause60", "resume"} << "stop showNow pause";
        QTest::newRow("stopped with a pause kept") << QStringList{"start", "pause60", "stop"} << "start";
        QTest::newRow("stopped from elsewhere (the settings opened)") << QStringList{"start", "Stop()"} << "start";
        QTest::newRow("started again from here") << QStringList{"start", "Stop()", "start"} << "stop showNow pause";
    }
    void itemsFollowTheSchedule()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, enabled);
        OpenMenu f;
        // Waits until the menu is really shown, so the visibility check after the steps proves the
        // menu stayed open throughout.
        QVERIFY(QTest::qWaitForWindowExposed(f.menu.get()));
        for (const QString& step : steps) {
            if (step == QLatin1String("withdraw"))
                f.schedule->setLongTimerEnabled(true);  // as the popup does when it has slid back
            else if (step == QLatin1String("Stop()"))
                f.schedule->Stop();
            else
                f.action(step.toLatin1().constData())->trigger();
        }
        QVERIFY(f.menu->isVisible());  // never reopened
        QCOMPARE(f.enabled(), enabled);
    }

    // The reminder on screen answers the tray as it answers its own buttons; with none on screen nothing is asked.
    void shownReminderFromTheTray_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("asked");
        QTest::newRow("hold") << "holdShown"
                              << "hold";
        QTest::newRow("copy") << "copyShown"
                              << "copy";
        QTest::newRow("close") << "closeShown"
                               << "close";
    }
    void shownReminderFromTheTray()
    {
        QFETCH(QString, item);
        QFETCH(QString, asked);
        OpenMenu f;
        f.action("start")->trigger();
        f.action(item.toLatin1().constData())->trigger();  // no reminder yet: the item is off, and asks nothing
        f.action("showNow")->trigger();
        // The popup must exist here because showNow was just triggered on a running schedule.
        auto* popup = static_cast<RecordingPopup*>(f.schedule->shownPopup());
        QVERIFY(popup);
        QVERIFY(popup->asked.isEmpty());
        f.action(item.toLatin1().constData())->trigger();
        f.action(item.toLatin1().constData())->trigger();
        // Two triggers record two entries, so the item stays enabled after the popup answers once.
        QCOMPARE(popup->asked, (QStringList{asked, asked}));
        f.schedule->setLongTimerEnabled(true);  // withdrawn
        f.action(item.toLatin1().constData())->trigger();
        // Once the popup has withdrawn, the item asks nothing more and the count stays at two.
        QCOMPARE(popup->asked.size(), 2);
    }

    // The tray's Start is the user's: it ends a pause kept through a Stop.
    void startFromTheMenuEndsAPause()
    {
        OpenMenu f;
        f.action("start")->trigger();
        f.action("pause60")->trigger();
        f.action("stop")->trigger();
        // Stopping keeps the pause, which is the state the menu's Start must clear.
        QVERIFY(f.schedule->pausedUntil().isValid());
        f.action("start")->trigger();
        QVERIFY(f.schedule->running());
        QVERIFY(!f.schedule->pausedUntil().isValid());
        // After restarting, the schedule is waiting again rather than paused.
        QCOMPARE(f.schedule->status().status, ScheduleStatus::Waiting);
    }
};

QORVEL_TEST(TrayMenuTest)
#include "tray_menu_test.moc"
