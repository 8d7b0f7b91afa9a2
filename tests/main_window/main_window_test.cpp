/*
 * Tests Form2, the main window, through WindowFixture. The fixture writes the data files, builds
 * the window with a popup factory that counts live popups, and replaces the window opener and the
 * older-run-value remover with recorders. Each test starts the window with startUp() or show() and
 * compares the schedule's state with the controls, the menus, the tray tooltip and the recorded
 * message boxes. OpenCounter counts, from inotify events, how often a data file is opened. init()
 * sets ExtraTimer back to 1000 milliseconds per second before every test.
 */
#include "main_window/main_window.h"
#include "controls/command_button.h"
#include "controls/shape.h"
#include "controls/tray_area.h"
#include "controls/twips.h"
#include "core/extra_settings.h"
#include "core/recording_popup.h"
#include "core/text_codec.h"
#include "support/colour_test_support.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

struct WindowFixture {
    // A null array, the default, writes no background.txt; extras.txt is always written with
    // kQuietOffExtras before the window is built.
    explicit WindowFixture(const QByteArray& background = {})
    {
        if (!background.isNull())
            data.write("background.txt", background);
        data.write("extras.txt", testsupport::kQuietOffExtras);
        // The factory captures this: each popup it makes is given popupsAlive to count itself in
        // while it lives.
        window = std::make_unique<Form2>(data.folder(), [this] {
            auto popup = std::make_unique<RecordingPopup>(&popupsAlive);
            return popup;
        });
        // Replaces the real opening of other windows. It records which window was asked for and
        // whether the schedule was still running at that moment, which is how tests check that the
        // schedule stops first.
        window->setWindowOpener([this](AppWindow w) {
            opened << w;
            runningWhenOpened << window->schedule().running();
        });
        // Counts the calls instead of removing anything.
        window->setOlderRunValuesRemover([this] { ++olderRunValueRemovals; });
    }
    // Looks a child up by object name anywhere under the window; it returns null when the window
    // has not built that control yet (see startsAtOnceWithAStoredInterval).
    template <typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    testsupport::DataFixture data;
    std::unique_ptr<Form2> window;
    QList<AppWindow> opened;
    QList<bool> runningWhenOpened;
    int olderRunValueRemovals = 0;
    int popupsAlive = 0;
};

// Counts the opens of a file, by any means, from the system's own notices (inotify).
class OpenCounter {
public:
    // Non-blocking, so count() can drain what is queued and return instead of waiting for another
    // event. If init fails, fd_ stays negative, no watch is added, and watching() reports false.
    explicit OpenCounter(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            // The closes too: the system folds an event into an unread one just like it, so that two opens in a row
            // would count one.
            watch_ = inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;
    bool watching() const { return watch_ >= 0; }
    // Reads every queued event and adds the opens to a running total, so each call returns all
    // opens since construction, not since the previous call. A read with nothing queued fails on
    // the non-blocking descriptor and ends the loop; with no descriptor it fails at once and the
    // total stays 0.
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opens_ += (event->mask & IN_OPEN) ? 1 : 0;
                // Each record is the fixed header plus len bytes of name. For a watch on a file
                // itself, len is 0, so records lie back to back at the header's size.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens_;
    }

private:
    int fd_ = -1;
    int watch_ = -1;
    int opens_ = 0;
};

}  // namespace

// The main window: start-up paths, the state it shows, the number boxes and the menus.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ExtraTimer::setMillisecondsPerSecond(1000); }

    // Four ways of storing no interval in background.txt's fourth field: 0, empty, non-numeric,
    // and no file at all.
    void waitsWhenNoIntervalIsStored_data()
    {
        QTest::addColumn<QByteArray>("background");
        QTest::newRow("0") << QByteArray("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        QTest::newRow("empty") << QByteArray("\"1\",\"Tahoma\",\"0\",\"\",\"10\",#TRUE#,#FALSE#\r\n");
        QTest::newRow("abc") << QByteArray("\"1\",\"Tahoma\",\"0\",\"abc\",\"10\",#TRUE#,#FALSE#\r\n");
        QTest::newRow("missing file") << QByteArray();
    }
    void waitsWhenNoIntervalIsStored()
    {
        QFETCH(QByteArray, background);
        WindowFixture f(background);
        // Only the missing-file row has an empty array; the fixture wrote no file for it, and
        // removing it here keeps it absent.
        if (background.isEmpty())
            f.data.remove("background.txt");
        testsupport::MessageRecorder messages;
        f.window->startUp();
        QVERIFY(f.window->isVisible());
        // With no interval the window opens stopped and editable: red lamp, Start enabled, Stop
        // disabled, and an editable interval box. On this path the older-run values are removed
        // once, unlike a start that runs at once.
        QVERIFY(!f.window->schedule().running());
        QCOMPARE(f.find<Shape>("Shape1")->fill(), QColor(Qt::red));
        QVERIFY(f.find<Command>("Command1")->isEnabled());
        QVERIFY(!f.find<Command>("Command2")->isEnabled());
        QVERIFY(f.find<QLineEdit>("Text1")->isEnabled());
        QCOMPARE(f.olderRunValueRemovals, 1);
        QVERIFY(f.find<QRadioButton>("Option1")->isChecked());
        // An absent or unreadable interval is no error, so no message is raised.
        QVERIFY(messages.messages().isEmpty());
    }

    void startsAtOnceWithAStoredInterval()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#FALSE#,#TRUE#\r\n");
        f.window->startUp();
        QVERIFY(f.window->schedule().running());
        // A start with an interval either waits hidden in the notification area or, where there is
        // none, ends minimised.
        QVERIFY(!f.window->isVisible() || f.window->isMinimized());
        // The stored 5 becomes a timer of five minutes, and Option2 is the choice shown for it
        // below.
        QCOMPARE(f.window->schedule().Timer1().unit(), int(ExtraTimer::Minutes));
        QCOMPARE(f.window->schedule().Timer1().count(), 5);
        QCOMPARE(f.olderRunValueRemovals, 0);
        // Waiting in the notification area the window has no controls yet; its first showing builds them
        // with the schedule's state and fields as they are then.
        if (f.window->inNotificationArea()) {
            QVERIFY(!f.find<Shape>("Shape1"));
            // Restore gives the window its first showing, which builds the lamp and the boxes
            // checked next.
            f.window->Restore();
        }
        QCOMPARE(f.find<Shape>("Shape1")->fill(), QColor(Qt::green));
        // The box is locked while the schedule runs but still shows the stored 5.
        QVERIFY(!f.find<QLineEdit>("Text1")->isEnabled());
        QCOMPARE(f.find<QLineEdit>("Text1")->text(), QStringLiteral("5"));
        QVERIFY(f.find<QRadioButton>("Option2")->isChecked());
        QVERIFY(!f.find<Command>("Command1")->isEnabled());
        QVERIFY(f.window->schedule().running());
    }

    void storedSixtyIsRefusedAndStaysStopped()
    {
        // 60 is one past the range 1 to 59 named in the interval message of startProblemsAreTold,
        // so the start is refused with a single message.
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"60\",\"10\",#TRUE#,#FALSE#\r\n");
        testsupport::MessageRecorder messages;
        f.window->startUp();
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY(!f.window->schedule().running());
        // Restore then shows the stopped window with Start available, so the user can correct the
        // number.
        f.window->Restore();
        QVERIFY(f.window->isVisible());
        QVERIFY(f.find<Command>("Command1")->isEnabled());
    }

    // The schedule only reports why a Start failed; the window tells it, in these words, at that moment.
    void startProblemsAreTold_data()
    {
        // Two rows are refused numbers and one is a save failure. Only the row whose save fails
        // leaves the schedule running, because the numbers were accepted before the write failed.
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString checkTitle = QStringLiteral("خطأ أثناء المعالجة ...");
        // 60 is above the interval's upper bound of 59, and the display time 2 is below its lower
        // bound of 3. Both rows use the same title and a warning icon.
        QTest::newRow("interval 60") << "60"
                                     << "10" << false << false << checkTitle
                                     << QStringLiteral(" الأرقام يجب أن تكون بين 1 - 59 في وقت ظهور الشاشة ");
        QTest::newRow("display time 2") << "5"
                                        << "2" << false << false << checkTitle
                                        << QStringLiteral(" الأرقام يجب أن تكون بين 3 - 59 في وقت ظهور الشاشة ");
        QTest::newRow("settings not saved")
            << "5"
            << "10" << true << true << QStringLiteral("تعذر حفظ الإعدادات")
            << QStringLiteral(
                   "تعذر حفظ إعدادات البرنامج في مجلد البيانات، وسيعمل التذكير بالإعدادات الحالية حتى "
                   "إغلاق البرنامج.");
    }
    void startProblemsAreTold()
    {
        QFETCH(QString, interval);
        QFETCH(QString, display);
        QFETCH(bool, saveFails);
        WindowFixture f;
        if (saveFails) {
            // A folder where background.txt should be makes the write fail, even for root.
            f.data.remove("background.txt");
            // A directory at the file's path makes opening it for writing fail whatever the
            // process's permissions.
            QVERIFY(QDir().mkpath(f.data.path("background.txt")));
        }
        f.window->show();  // the fields exist from the first showing
        f.find<QLineEdit>("Text1")->setText(interval);
        f.find<QLineEdit>("Text2")->setText(display);
        testsupport::MessageRecorder messages;
        // Command1_Click is the Start; the message must appear at this moment, recorded by the
        // recorder created just before it.
        f.window->Command1_Click();
        QCOMPARE(messages.messages().size(), 1);
        // QTEST compares against the data column of that name in the current row.
        QTEST(messages.messages().first().title, "title");
        QTEST(messages.messages().first().text, "text");
        QCOMPARE(messages.messages().first().icon, QMessageBox::Warning);
        QTEST(f.window->schedule().running(), "running");
    }

    // With no background.txt, the interval box is still empty straight after startUp and gets 0
    // only later. The 3000 ms timeout leaves room beyond the second of waiting that the test name
    // refers to.
    void defaultsArriveASecondLater()
    {
        WindowFixture f;
        f.data.remove("background.txt");
        f.window->startUp();
        QCOMPARE(f.find<QLineEdit>("Text1")->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.find<QLineEdit>("Text1")->text(), QStringLiteral("0"), 3000);
        // The popup font falls back to its default name when background.txt is missing.
        QCOMPARE(f.window->popupFontName(), QStringLiteral("MS Sans Serif"));
    }

    // Only ASCII digits pass. Each refused key raises its own message, so "1a.2" leaves "12" with
    // two messages. An Arabic-Indic digit is refused like a letter.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("messages");
        QTest::newRow("digits") << "59"
                                << "59" << 0;
        QTest::newRow("letter") << "a"
                                << "" << 1;
        QTest::newRow("minus") << "-"
                               << "" << 1;
        QTest::newRow("point") << "."
                               << "" << 1;
        QTest::newRow("blank") << " "
                               << "" << 1;
        QTest::newRow("one message per key") << "1a.2"
                                             << "12" << 2;
        QTest::newRow("arabic digit") << QStringLiteral("٥") << "" << 1;
    }
    void keyFilter()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, messages);
        WindowFixture f;
        f.window->startUp();
        auto* box = f.find<QLineEdit>("Text1");
        // Cleared first, so the value startUp put in the box does not prefix the typed text.
        box->clear();
        testsupport::MessageRecorder recorder;
        // Each character is sent with key code 0 and only its text, so the filter must decide by
        // the text alone.
        for (const QChar c : keys) {
            // Sent as key events with their text, as a keyboard of any layout delivers them.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        QCOMPARE(box->text(), text);
        QCOMPARE(recorder.messages().size(), messages);
        // All refusals share the first message's title and critical icon; only the first message
        // is checked.
        if (messages > 0) {
            QCOMPARE(recorder.messages().first().title, QStringLiteral("خطأ ... يرجى التصحيح"));
            QCOMPARE(recorder.messages().first().icon, QMessageBox::Critical);
        }
    }

    // Backspace is an editing key and passes the filter. A paste holding a non-digit is refused
    // whole with one message, while a digit-only paste is inserted at the cursor.
    void backspaceAndPaste()
    {
        WindowFixture f;
        f.window->startUp();
        auto* box = f.find<QLineEdit>("Text2");
        box->setText("15");
        // Moves the cursor to the end without selecting, so Backspace removes the last digit: "15"
        // becomes "1".
        box->end(false);
        testsupport::MessageRecorder recorder;
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QApplication::clipboard()->setText(QStringLiteral("2x"));
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(recorder.messages().size(), 1);
        QApplication::clipboard()->setText(QStringLiteral("2"));
        // The cursor is still at the end, so "2" is appended: "1" becomes "12".
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("12"));
    }

    // Triggering Setting must stop the schedule before the opener runs: runningWhenOpened records
    // false at that moment, and no popup is left alive.
    void menuWindowsStopTheScheduleFirst()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        QVERIFY(f.window->schedule().running());
        f.window->findChild<QAction*>("Setting")->trigger();
        QCOMPARE(f.opened, QList<AppWindow>{AppWindow::Form3});
        QCOMPARE(f.runningWhenOpened, QList<bool>{false});
        QCOMPARE(f.popupsAlive, 0);
        QVERIFY(!f.window->schedule().running());
    }

    void menuBarAndShortcuts()
    {
        WindowFixture f;
        f.window->startUp();
        QStringList captions;
        for (QAction* a : f.window->menuBar()->actions())
            captions << a->text();
        // The exact menu-bar captions in order; a reordered or renamed menu fails.
        QCOMPARE(captions, (QStringList{"ملف", "خيارات", "مساعدة", "تصغير"}));
    }

    // Ctrl+A in either number box selects the box's own number and opens nothing. On a button it
    // opens Form5. Ctrl+S is not taken by a text box, so it opens Form3 even from the interval
    // box.
    void shortcutsBesideTheNumberBoxes_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<AppWindow>>("opened");
        QTest::addColumn<QString>("selected");  // in the focused box

        // A text box keeps its own editing keys: Ctrl+A selects its number there, and opens the adhkar elsewhere.
        QTest::newRow("Ctrl+A in the interval box")
            << QByteArray("Text1") << int(Qt::Key_A) << QList<AppWindow>{} << QStringLiteral("12");
        QTest::newRow("Ctrl+A in the display-time box")
            << QByteArray("Text2") << int(Qt::Key_A) << QList<AppWindow>{} << QStringLiteral("7");
        QTest::newRow("Ctrl+A on a button")
            << QByteArray("Command3") << int(Qt::Key_A) << QList<AppWindow>{AppWindow::Form5} << QString();
        QTest::newRow("Ctrl+S in the interval box, which has no use for it")
            << QByteArray("Text1") << int(Qt::Key_S) << QList<AppWindow>{AppWindow::Form3} << QString();
    }
    void shortcutsBesideTheNumberBoxes()
    {
        QFETCH(QByteArray, focus);
        QFETCH(int, key);
        QFETCH(QList<AppWindow>, opened);
        QFETCH(QString, selected);
        WindowFixture f;
        testsupport::MessageRecorder messages;
        f.window->startUp();
        // Window shortcuts fire only in the active window, so the test waits for activation before
        // sending keys.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.find<QLineEdit>("Text1")->setText(QStringLiteral("12"));
        f.find<QLineEdit>("Text2")->setText(QStringLiteral("7"));
        QWidget* target = f.find<QWidget>(focus.constData());
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QCoreApplication::processEvents();  // gaining the focus selects the number: start from no selection
        if (auto* box = qobject_cast<QLineEdit*>(target))
            box->deselect();

        // A Ctrl chord sent to the focused control; the opener records any window it opens.
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f.opened, opened);
        QVERIFY(messages.messages().isEmpty());  // a shortcut is no refused character
        // The selection shows which side handled Ctrl+A: the box selected its whole number, or
        // nothing was selected.
        if (auto* box = qobject_cast<QLineEdit*>(target))
            QCOMPARE(box->selectedText(), selected);
    }

    void trayMenuSettingsRestoresAndOpens()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        auto* tary = f.window->trayMenu();
        QStringList items;
        for (QAction* a : tary->actions())
            if (!a->isSeparator())
                items << a->text();
        // The exact order of the tray menu's items, separators left out.
        QCOMPARE(items,
                 (QStringList{"تشغيل التذكير", "إيقاف التذكير", "اعرض ذكراً الآن", "إيقاف مؤقت", "استئناف التذكير",
                              "الذكر المعروض", "مجموعة الأذكار", "خروج", "إعدادات", "تكبير"}));
        QStringList pauses;
        for (QAction* a : f.find<QMenu>("pauseMenu")->actions())
            pauses << a->text();
        // The three pause lengths of the pause submenu, in order.
        QCOMPARE(pauses, (QStringList{"لمدة 15 دقيقة", "لمدة ساعة", "حتى الصباح التالي"}));
        // Options2 from the tray both restores the window to normal and opens Form3.
        f.window->findChild<QAction*>("Options2")->trigger();
        QVERIFY(f.window->isVisible() && !f.window->isMinimized());
        QCOMPARE(f.opened, QList<AppWindow>{AppWindow::Form3});
        QVERIFY(!f.window->schedule().running());

        // Stopped by the settings, as they always were; the menu starts the reminders again.
        QVERIFY(f.find<QAction>("start")->isEnabled());
        QVERIFY(!f.find<QAction>("stop")->isEnabled());
        f.find<QAction>("start")->trigger();
        QVERIFY(f.window->schedule().running());
        QVERIFY(!f.find<QAction>("start")->isEnabled());
        // The window's Start button is disabled as well, so its state follows a start made from
        // the menu.
        QVERIFY(!f.find<Command>("Command1")->isEnabled());  // the window shows it as its own Start would
    }

    // The popup's close button runs the window's Stop and Start: a pause stands through them. The Start button
    // is the user's own Start and ends it.
    void closeButtonsRestartKeepsAPauseAndTheStartButtonEndsIt()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        f.window->trayMenu()->findChild<QAction*>("pause60")->trigger();
        // Kept to show that the Stop and Start which follow keep the same end time rather than set
        // a new one.
        const QDateTime until = f.window->schedule().pausedUntil();
        QVERIFY(until.isValid());
        // Command2_Click then Command1_Click: the Stop and Start that the popup's close button
        // runs.
        f.window->Command2_Click();
        f.window->Command1_Click();
        QCOMPARE(f.window->schedule().status().status, ScheduleStatus::Paused);
        QCOMPARE(f.window->schedule().pausedUntil(), until);

        // Restore gives the window its controls, so the Start button exists and can take a real
        // click.
        f.window->Restore();
        f.window->Command2_Click();
        auto* start = f.find<Command>("Command1");
        // A real mouse click is the user's Start; unlike the direct Command1_Click above, it ends
        // the pause.
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        QVERIFY(f.window->schedule().running());
        QCOMPARE(f.window->schedule().status().status, ScheduleStatus::Waiting);
        QVERIFY(!f.window->schedule().pausedUntil().isValid());
    }

    // A new method applied in the settings reaches the tooltip's next prayer when the dialog closes, though the
    // reminders stay stopped and the group is not the time of day's.
    void appliedPrayerSettingsReachTheTooltipAtOnce()
    {
        // Sets the process time zone for this test's lifetime, so prayer times are local to the
        // coordinates below.
        testsupport::SystemZone zone("Europe/Oslo");
        const QDateTime night(QDate(2026, 3, 14), QTime(2, 0), Qt::UTC);  // 03:00 in Oslo: Fajr comes next
        const QByteArray oslo = "prayer_place=coords\r\nprayer_lat=59.9133\r\nprayer_lon=10.7389\r\n";
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#TRUE#,#FALSE#\r\n");
        // The method before the settings dialog is MWL; the opener below switches it to ISNA.
        f.data.write("extras.txt", oslo + "prayer_method=mwl\r\n");
        // A fixed clock, so the next prayer does not depend on when the test runs.
        f.window->schedule().setClock([night] { return night; });
        // Stands for the settings dialog: while it is "open" it writes the new method to
        // extras.txt, as applying the settings would.
        f.window->setWindowOpener(
            [&f, &oslo](AppWindow) { f.data.write("extras.txt", oslo + "prayer_method=isna\r\n"); });
        f.window->startUp();
        auto* tray = f.window->findChild<TrayArea*>("TA1");
        // The tooltip's third line is the next-prayer line (see the line order checked in
        // trayQuickActions).
        const QString before = tray->toolTip().split(u'\n').value(2);

        f.window->trayMenu()->findChild<QAction*>("Options2")->trigger();
        QVERIFY(!f.window->schedule().running());
        const QString after = tray->toolTip().split(u'\n').value(2);

        // An independent DayRhythm with the same clock and the ISNA choice gives the expected
        // line.
        DayRhythm isna([night] { return night; });
        isna.setChoice(prayer::parseChoice(QString::fromLatin1(oslo + "prayer_method=isna\n")));
        QCOMPARE(after, isna.nextPrayerLine());
        QVERIFY2(after.startsWith(QStringLiteral("الصلاة القادمة: الفجر ")), qPrintable(after));
        QVERIFY2(after != before, qPrintable(before));  // ISNA's Fajr, at 15 degrees, is later than the League's
    }

    void trayQuickActions()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#TRUE#,#FALSE#\r\n");
        f.data.write("mor10.txt", textcodec::encode(QStringLiteral("ذكر الصباح|pkdk\r\n")));
        f.window->startUp();
        auto* tary = f.window->trayMenu();
        // The tray menu is laid out right to left.
        QVERIFY(tary->isRightToLeft());
        auto* tip = f.window->findChild<TrayArea*>("TA1");
        QVERIFY2(tip->toolTip().startsWith(QStringLiteral("برنامج Qorvel\nالتذكير يعمل، والتذكير التالي الساعة ")),
                 qPrintable(tip->toolTip()));

        // aboutToShow is emitted by hand, so the menu updates its enabled states without being
        // shown.
        emit tary->aboutToShow();
        QVERIFY(f.find<QAction>("showNow")->isEnabled());
        QVERIFY(!f.find<QAction>("resume")->isEnabled());
        // Pausing for an hour changes the status and adds the pause's end to the tooltip.
        f.find<QAction>("pause60")->trigger();
        QCOMPARE(f.window->schedule().status().status, ScheduleStatus::Paused);
        QVERIFY2(tip->toolTip().contains(QStringLiteral("متوقف مؤقتاً حتى الساعة")), qPrintable(tip->toolTip()));
        emit tary->aboutToShow();
        QVERIFY(f.find<QAction>("resume")->isEnabled());
        f.find<QAction>("resume")->trigger();
        QCOMPARE(f.window->schedule().status().status, ScheduleStatus::Waiting);

        // showNow shows a reminder at once; while it shows, showNow is disabled in the menu.
        f.find<QAction>("showNow")->trigger();
        QCOMPARE(f.window->schedule().status().status, ScheduleStatus::Showing);
        emit tary->aboutToShow();
        QVERIFY(!f.find<QAction>("showNow")->isEnabled());

        // A group picked here acts as the group chooser's pick: option.txt, the copy, the popup's list.
        f.find<QAction>("group2")->trigger();
        // group2 writes "2" to option.txt and makes Morning the active group, whose entries are
        // mor10.txt's one line.
        QCOMPARE(f.data.read("option.txt"), QByteArray("2\r\n"));
        QCOMPARE(f.window->activeGroup(), ActiveGroup::Morning);
        QCOMPARE(f.window->schedule().entries(), QStringList{QStringLiteral("ذكر الصباح")});
        f.find<QAction>("group4")->trigger();
        QCOMPARE(f.data.read("option.txt"), QByteArray("4\r\n"));
        emit tary->aboutToShow();
        // The checked item follows the current group: after the switch, only group4 is checked.
        QVERIFY(f.find<QAction>("group4")->isChecked() && !f.find<QAction>("group2")->isChecked());

        f.window->Command2_Click();
        // The schedule's line, then the next prayer and its time, then the Hijri date.
        const QStringList tipLines = tip->toolTip().split(u'\n');
        QCOMPARE(tipLines.mid(0, 2), (QStringList{QStringLiteral("برنامج Qorvel"), QStringLiteral("التذكير متوقف")}));
        // Four lines once stopped: a title, the stopped state, the next prayer, and the Hijri
        // date.
        QCOMPARE(tipLines.size(), 4);
        QCOMPARE(tipLines[3], f.window->schedule().dayRhythm().hijriDateLine());
        // A word, a day of one or two digits, a month of one or two words, a four-digit year, the
        // era mark, and an optional parenthesised suffix.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\S+ \\d{1,2} \\S+( \\S+)? \\d{4} هـ( \\(تقريبي\\))?$"))
                     .match(tipLines[3])
                     .hasMatch(),
                 qPrintable(tipLines[3]));
        // One of the five prayer names, then a time of two digits, a colon and two digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^الصلاة القادمة: (الفجر|الظهر|العصر|المغرب|العشاء) \\d\\d:\\d\\d$"))
                     .match(tipLines[2])
                     .hasMatch(),
                 qPrintable(tipLines[2]));
        emit tary->aboutToShow();
        QVERIFY(!f.find<QAction>("showNow")->isEnabled());
        // Once stopped, showNow and the pause submenu are both disabled.
        QVERIFY(!f.find<QMenu>("pauseMenu")->isEnabled());
    }

    // The group's entries are read once per start: a start into the notification area reads them at its Start
    // only, a start with the window not before the user's Start; option.txt once, though the Start writes
    // background.txt beside it, and again when it is replaced. extras.txt, which the program reads before its first
    // window and hands on, not again; once when no copy is handed. Opens of the files are counted by the system.
    void startReadsTheGroupFileOnce_data()
    {
        // opensAtStart is 1 for a start into the notification area, which starts at once and reads
        // the group file, and 0 for a start with the window, which waits for the user's Start.
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<int>("opensAtStart");
        QTest::addColumn<bool>("extrasHanded");
        const QByteArray intoTheTray("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#TRUE#,#FALSE#\r\n");
        const QByteArray withTheWindow("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        QTest::newRow("into the notification area") << intoTheTray << 1 << true;
        QTest::newRow("with the window") << withTheWindow << 0 << true;
        QTest::newRow("into the notification area, extras.txt not handed") << intoTheTray << 1 << false;
        QTest::newRow("with the window, extras.txt not handed") << withTheWindow << 0 << false;
    }
    void startReadsTheGroupFileOnce()
    {
        QFETCH(QByteArray, background);
        QFETCH(int, opensAtStart);
        QFETCH(bool, extrasHanded);
        WindowFixture f(background);
        f.data.write("option.txt", "2\r\n");
        f.data.write("mor10.txt", textcodec::encode(QStringLiteral("ذكر الصباح|pkdk\r\n")));
        // Read here so the same settings can be handed to startUp in the rows that hand them.
        const ExtraSettings extras = extrasettings::read(f.data.path("extras.txt"));
        QVERIFY(!(extras == ExtraSettings{}));  // so that a schedule left with the defaults shows
        // The watches start after the fixture has written every file, so only the window's own
        // opens are counted.
        OpenCounter opens(f.data.path("mor10.txt"));
        OpenCounter optionOpens(f.data.path("option.txt"));
        OpenCounter extrasOpens(f.data.path("extras.txt"));
        QVERIFY(opens.watching() && optionOpens.watching() && extrasOpens.watching());
        if (extrasHanded)
            f.window->startUp(extras);
        else
            f.window->startUp();
        QCOMPARE(opens.count(), opensAtStart);
        // Whether handed over or read by the window itself, the schedule ends up with the same
        // extra settings.
        QVERIFY(f.window->schedule().extraSettings() == extras);
        // In the rows with the window, the user's Start happens here; in the rows into the tray
        // the schedule already runs.
        if (!f.window->schedule().running()) {
            f.find<QLineEdit>("Text1")->setText(QStringLiteral("5"));
            QTest::mouseClick(f.find<Command>("Command1"), Qt::LeftButton);
            QVERIFY(f.window->schedule().running());
        }
        QCOMPARE(f.window->schedule().entries(), QStringList{QStringLiteral("ذكر الصباح")});
        // After the Start, mor10.txt has been opened exactly once in every row.
        QCOMPARE(opens.count(), 1);
        f.window->schedule().showNow();
        QCOMPARE(opens.count(), 1);  // the popup takes the list as read
        QCOMPARE(f.popupsAlive, 1);
        QTest::qWait(300);  // for the folder's notices of background.txt
        QCOMPARE(optionOpens.count(), 1);
        // extras.txt is opened once only when no copy was handed to startUp.
        QCOMPARE(extrasOpens.count(), extrasHanded ? 0 : 1);

        // Replaced as the group chooser replaces it: followed (the new file is another inode, so not counted).
        QSaveFile replaced(f.data.path("option.txt"));
        QVERIFY(replaced.open(QIODevice::WriteOnly));
        replaced.write("4\r\n");
        QVERIFY(replaced.commit());
        // Waits for the folder notice; a "4" in option.txt makes the active group
        // QuranSupplications.
        QTRY_COMPARE(f.window->activeGroup(), ActiveGroup::QuranSupplications);
    }

    void startButtonBlinksOnlyWhileItShows()
    {
        WindowFixture f;
        f.window->startUp();
        auto* start = f.find<Command>("Command1");
        const colour::Bgr before = start->LightColor();
        // Within 2 s the Start button's light changes, and only to one of the two colours checked
        // next.
        QTRY_VERIFY_WITH_TIMEOUT(start->LightColor() != before, 2000);
        QVERIFY(start->LightColor() == colour::Bgr(0x00FF00) || start->LightColor() == colour::Bgr(0xFFFFFF));

        // Once hidden, the light stops changing: it holds one colour for a whole second.
        f.window->hide();
        const colour::Bgr hidden = start->LightColor();
        QTest::qWait(1000);
        QCOMPARE(start->LightColor(), hidden);
    }

    void lampColourOnScreen()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        auto* lamp = f.find<Shape>("Shape1");
        const QImage stopped = lamp->grab().toImage();
        QCOMPARE(stopped.pixelColor(stopped.rect().center()), QColor(Qt::red));
        // 3 lies within 1 to 59, so this Start runs and the lamp turns green.
        f.find<QLineEdit>("Text1")->setText("3");
        f.window->Command1_Click();
        const QImage running = lamp->grab().toImage();
        QCOMPARE(running.pixelColor(running.rect().center()), QColor(Qt::green));
    }

    // The window is its menu bar and its designed client area, whatever is asked of it.
    void windowKeepsItsSizeAndHasNoMaximiseBox()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QSize designed = f.window->size();
        // The client area is 4500 by 4245 twips; the window's height is the menu bar's plus the
        // client area's.
        QCOMPARE(f.find<QWidget>("client")->size(), twips::size(4500, 4245));
        QCOMPARE(designed.height(), f.window->menuBar()->height() + twips::size(4500, 4245).height());
        // Equal minimum and maximum sizes fix the window's size against any resize request.
        QCOMPARE(f.window->minimumSize(), designed);
        QCOMPARE(f.window->maximumSize(), designed);
        const Qt::WindowFlags flags = f.window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);

        f.window->resize(1280, 753);
        QCOMPARE(f.window->size(), designed);
        // Maximising is refused; QTRY waits, because the window manager applies state changes
        // later.
        f.window->showMaximized();
        QTRY_COMPARE(f.window->size(), designed);
        QTRY_VERIFY(!f.window->isMaximized());
        f.window->showNormal();
        QCOMPARE(f.window->size(), designed);
    }

    void centredOnTheScreenAtFirstShowing()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect area = f.window->screen()->availableGeometry();
        const QPoint offset = f.window->frameGeometry().center() - area.center();
        // The frame's centre may lie up to 2 pixels from the available area's centre, counting x
        // and y together: an offset of (1,1) passes, (2,1) fails.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

        // Later showings keep the place the user gave it.
        const QPoint moved = f.window->pos() + QPoint(-40, 25);
        f.window->move(moved);
        f.window->hide();
        f.window->show();
        // Waited for, because a move and a new showing reach the screen after the window manager
        // acts.
        QTRY_COMPARE(f.window->pos(), moved);
    }

    // Without a notification area the start into the tray ends minimised to the task bar, as Minimise does.
    void startIntoTheTrayWithoutATrayEndsMinimised()
    {
        // Runs only where no notification area exists.
        if (TrayArea::isAvailable())
            QSKIP("this display has a notification area");
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"5\",\"10\",#FALSE#,#TRUE#\r\n");
        f.window->startUp();
        QVERIFY(f.window->schedule().running());
        QTRY_VERIFY(f.window->isMinimized());

        // A window manager that maps the new window normally all the same gets it minimised again, once.
        f.window->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(f.window->isMinimized());
        // A second request to leave the minimised state is kept: the window is minimised again
        // once only.
        f.window->setWindowState(Qt::WindowNoState);
        // 50 ms gives any further re-minimising time to happen before the check.
        QTest::qWait(50);
        QVERIFY(!f.window->isMinimized());

        // Restore is the user's: it stays restored.
        f.window->showMinimized();
        f.window->Restore();
        QTest::qWait(50);
        QVERIFY(!f.window->isMinimized());
        QVERIFY(f.window->isVisible());
    }

    // Colours, alignment and places as drawn; a fixture where the wrong answer looks different.
    void controlsLook_data()
    {
        // All four controls have a light-yellow background of 0xFFFFC0.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QColor>("background");
        const QColor lightYellow(0xFF, 0xFF, 0xC0);
        for (const char* name : {"Option1", "Option2", "Text1", "Text2"})
            QTest::newRow(name) << QByteArray(name) << lightYellow;
    }
    void controlsLook()
    {
        QFETCH(QByteArray, name);
        QFETCH(QColor, background);
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* control = f.find<QWidget>(name.constData());
        const QImage shot = control->grab().toImage();
        int matching = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                matching += shot.pixelColor(x, y) == background;
        // More than half the pixels must be the background colour; text, frame and marks take the
        // rest.
        QVERIFY2(matching * 2 > shot.width() * shot.height(),
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(matching).arg(shot.width() * shot.height())));
    }

    // Blue digits in the boxes, pale blue while they are locked (the schedule runs).
    void digitColours_data()
    {
        // "88" gives enough inked pixels. The other ink must be absent, so an enabled box drawn
        // pale or a locked box drawn blue fails.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("otherInk");
        const QColor blue(0x00, 0x00, 0xFF);
        const QColor paleBlue(0x7F, 0x7F, 0xFF);
        for (const char* name : {"Text1", "Text2"}) {
            QTest::addRow("%s enabled", name) << QByteArray(name) << true << blue << paleBlue;
            QTest::addRow("%s locked", name) << QByteArray(name) << false << paleBlue << blue;
        }
    }
    void digitColours()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, enabled);
        QFETCH(QColor, ink);
        QFETCH(QColor, otherInk);
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        auto* box = f.find<QLineEdit>(name.constData());
        box->setText(QStringLiteral("88"));
        // setEnabled(false) stands for the lock that a running schedule puts on the boxes.
        box->setEnabled(enabled);
        const QImage shot = box->grab().toImage();
        int inked = 0;
        int otherInked = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                inked += shot.pixelColor(x, y) == ink;
                otherInked += shot.pixelColor(x, y) == otherInk;
            }
        }
        // At least 10 pixels of the expected ink, so an empty or wrongly coloured box fails.
        QVERIFY2(inked >= 10, qPrintable(QStringLiteral("%1 pixels of the ink").arg(inked)));
        QCOMPARE(otherInked, 0);
    }

    void displayTimeUnitStandsClearOfItsBox()
    {
        WindowFixture f("\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        f.window->startUp();
        auto* unit = f.find<QLabel>("Label4");
        auto* box = f.find<QLineEdit>("Text2");
        QVERIFY(!unit->geometry().intersects(box->geometry()));
        // At least as wide as its size hint, so the label's text is not cut off.
        QVERIFY(unit->width() >= unit->sizeHint().width());
        // AlignAbsolute keeps "right" as the physical right even in a right-to-left layout, where
        // Qt would otherwise swap it.
        QVERIFY(unit->alignment() & Qt::AlignAbsolute);
        QCOMPARE(unit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
        // Compared exactly, including its leading and trailing blanks.
        QCOMPARE(f.find<QLabel>("Label6")->toolTip(), QStringLiteral("   لا تنس التوقيع في سجل الزوار  "));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after it, as the next line does.
QORVEL_TEST(MainWindowTest)
#include "main_window_test.moc"
