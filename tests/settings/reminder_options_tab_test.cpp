/*
 * Opens the settings dialog through SettingsFixture over a data folder and checks the reminder tab
 * against extras.txt. It covers controls loaded from a stored file, the defaults when the file is
 * absent, occasion boxes written back, and files left untouched on cancel or on a failed Apply.
 * Command2_Click is the Apply path, which accepts the dialog on success, and Command1_Click
 * cancels. Failures are forced by placing a directory where a file must be written; the fixture's
 * message sink then holds what the user was told.
 */
#include "settings/reminder_options_tab.h"
#include "controls/command_button.h"
#include "core/text_codec.h"
#include "settings/settings_dialog.h"
#include "settings_fixture.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

// Finds a named control or stops the whole run with qFatal, so callers never get null back.
template <class T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Sets every reminder key away from its default, and adds calendar_place, a key this tab does not
// show. Apply must write that key back in its place.
const QByteArray kStored = textcodec::encode(
    "calendar_place=مكة\r\nhold_while_full_screen=1\r\nafter_full_screen=skip\r\npause_while_away=0\r\n"
    "away_minutes=9\r\ndisplay_follows_text=1\r\nreading_words_per_minute=100\r\n");

}  // namespace

// The settings dialog's tab of reminder options: shown as stored, stored by Apply with the rest, never alone.
class ReminderOptionsTabTest : public QObject {
    Q_OBJECT
private slots:
    void fourthTabShowsTheStoredOptions()
    {
        SettingsFixture f;
        f.write(QStringLiteral("extras.txt"), kStored);
        auto form = f.open();
        auto* tabs = child<QTabWidget>(form.get(), "SSTab1");
        // The dialog has five tabs and opens on the third, index 2; the reminder tab is the
        // fourth, index 3.
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(tabs->tabText(3), QStringLiteral("التذكير"));
        QVERIFY(child<QCheckBox>(form.get(), "holdFullScreen")->isChecked());
        QVERIFY(child<QRadioButton>(form.get(), "skipAfter")->isChecked());
        QVERIFY(!child<QCheckBox>(form.get(), "pauseAway")->isChecked());
        // pause_while_away=0 disables the minutes box, which still holds the stored 9.
        QVERIFY(!child<QSpinBox>(form.get(), "awayMinutes")->isEnabled());
        QCOMPARE(child<QSpinBox>(form.get(), "awayMinutes")->value(), 9);
        QVERIFY(child<QCheckBox>(form.get(), "followText")->isChecked());
        QCOMPARE(child<QSpinBox>(form.get(), "wordsPerMinute")->value(), 100);
    }

    void missingFileShowsTheDefaults()
    {
        SettingsFixture f;
        auto form = f.open();
        // With no extras.txt at all, every control must come up at its default rather than at an
        // empty or zero value.
        QVERIFY(child<QCheckBox>(form.get(), "holdFullScreen")->isChecked());
        QVERIFY(child<QRadioButton>(form.get(), "showOnceAfter")->isChecked());
        QVERIFY(child<QCheckBox>(form.get(), "pauseAway")->isChecked());
        QCOMPARE(child<QSpinBox>(form.get(), "awayMinutes")->value(), 5);
        QVERIFY(!child<QCheckBox>(form.get(), "followText")->isChecked());
        QCOMPARE(child<QSpinBox>(form.get(), "wordsPerMinute")->value(), 130);
        // The occasions: Friday, the fasts and Dhul-Hijjah on; the night and the prayers' alert off.
        QVERIFY(child<QCheckBox>(form.get(), "occasionFriday")->isChecked());
        QVERIFY(child<QCheckBox>(form.get(), "occasionFast")->isChecked());
        QVERIFY(child<QCheckBox>(form.get(), "occasionDhulHijjah")->isChecked());
        QVERIFY(!child<QCheckBox>(form.get(), "occasionLastThird")->isChecked());
        QVERIFY(!child<QCheckBox>(form.get(), "occasionPrayerAlert")->isChecked());
    }

    // Each occasion's box is read from extras.txt and stored back there, with the minutes the tab doesn't show.
    void occasionsRoundTrip()
    {
        SettingsFixture f;
        f.write(QStringLiteral("extras.txt"),
                QByteArray("occasion_friday=0\r\noccasion_friday_minutes_before_dhuhr=30\r\n"
                           "occasion_prayer_alert=1\r\n"));
        auto form = f.open();
        QVERIFY(!child<QCheckBox>(form.get(), "occasionFriday")->isChecked());
        QVERIFY(child<QCheckBox>(form.get(), "occasionPrayerAlert")->isChecked());
        child<QCheckBox>(form.get(), "occasionFast")->setChecked(false);
        child<QCheckBox>(form.get(), "occasionLastThird")->setChecked(true);
        form->Command2_Click();
        const ExtraSettings stored = extrasettings::parse(textcodec::decode(f.read(QStringLiteral("extras.txt"))));
        // The expected value keeps the file's 30 minutes, which no box on the tab shows, alongside
        // the boxes as loaded and as changed here.
        QCOMPARE(stored.occasions, (OccasionSettings{false, 30, false, true, true, true, 0}));
    }

    void applyStoresThemAndKeepsOtherKeys()
    {
        SettingsFixture f;
        f.write(QStringLiteral("extras.txt"), kStored);
        auto form = f.open();
        child<QCheckBox>(form.get(), "pauseAway")->setChecked(true);
        child<QSpinBox>(form.get(), "awayMinutes")->setValue(15);
        child<QRadioButton>(form.get(), "showOnceAfter")->setChecked(true);
        form->Command2_Click();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // Only the three changed values differ from kStored. Key order and the CR LF line ends
        // stay as they were.
        QCOMPARE(f.read(QStringLiteral("extras.txt")),
                 textcodec::encode("calendar_place=مكة\r\nhold_while_full_screen=1\r\nafter_full_screen=show_once\r\n"
                                   "pause_while_away=1\r\naway_minutes=15\r\ndisplay_follows_text=1\r\n"
                                   "reading_words_per_minute=100\r\n"));  // the other key stays where it stood
    }

    void cancelStoresNothing()
    {
        SettingsFixture f;
        auto form = f.open();
        child<QCheckBox>(form.get(), "followText")->setChecked(true);
        form->Command1_Click();
        // Cancelling after a change must not even create extras.txt in a folder that had none.
        QVERIFY(!f.data.exists(QStringLiteral("extras.txt")));
    }

    void failedApplyLeavesTheOptionsAsTheyWere_data()
    {
        QTest::addColumn<bool>("extrasBlocked");
        QTest::addColumn<QString>("named");
        QTest::newRow("extras.txt can't be written") << true << "extras.txt";
        QTest::newRow("a later file can't be written") << false << "background.txt";
    }
    void failedApplyLeavesTheOptionsAsTheyWere()
    {
        QFETCH(bool, extrasBlocked);
        QFETCH(QString, named);
        SettingsFixture f;
        if (extrasBlocked) {
            // A directory at the file's path makes writing that file fail.
            QVERIFY(QDir().mkpath(f.path(QStringLiteral("extras.txt"))));
        } else {
            f.write(QStringLiteral("extras.txt"), kStored);
            QVERIFY(QDir().mkpath(f.path(QStringLiteral("background.txt"))));
        }
        // sc.txt is read before the dialog opens, so a partial Apply that rewrote it would show up
        // in the comparison below.
        const QByteArray sc = f.read(QStringLiteral("sc.txt"));
        auto form = f.open();
        child<QCheckBox>(form.get(), "holdFullScreen")->setChecked(false);
        form->Command2_Click();

        // Exactly one message is expected, and it must name the file that could not be written.
        QCOMPARE(f.messages.messages().size(), 1);
        QVERIFY(f.messages.messages().first().text.contains(named));
        QVERIFY(form->result() != int(QDialog::Accepted));
        QCOMPARE(f.read(QStringLiteral("sc.txt")), sc);
        // When background.txt fails after extras.txt, extras.txt must still hold kStored, so the
        // earlier write is not left standing alone.
        if (!extrasBlocked)
            QCOMPARE(f.read(QStringLiteral("extras.txt")), kStored);
    }
};

QORVEL_TEST(ReminderOptionsTabTest)
#include "reminder_options_tab_test.moc"
