/*
 * Drives the group chooser and the group editor through a fixed run of states on a real display.
 * Before each state it prints a "STATE <name>" line to stdout and then holds the window, so an
 * outside capture can match pictures to states. The hold length comes from an environment variable
 * given in seconds. Clicks that open a message box are preceded by a single-shot timer that closes
 * whatever modal widget is active, because the click does not return until the box is gone.
 */
#include "adhkar/adhkar_editor.h"
#include "adhkar/editor_fixture.h"
#include "adhkar/group_chooser.h"
#include "controls/command_button.h"
#include "core/font_substitutions.h"
#include "core/text_codec.h"
#include "support/test_main.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

using testsupport::RecordingMainWindow;

// Walks the chooser and the editor through their looks on a real display, holding each for a few seconds so that
// it can be looked at or captured. Runs only when QORVEL_ADHKAR_SHOWCASE gives the seconds to hold.
class AdhkarShowcase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // qEnvironmentVariableIntValue gives 0 for an unset or non-numeric variable, so "3"
        // becomes 3000 ms while anything unusable becomes 0 and the skip below applies.
        holdMs_ = qEnvironmentVariableIntValue("QORVEL_ADHKAR_SHOWCASE") * 1000;
        if (holdMs_ <= 0)
            QSKIP("set QORVEL_ADHKAR_SHOWCASE=<seconds> to show the windows");
        // Called before any window is built, so the first captured state already uses the same
        // substitutions as the later ones.
        installArabicFontSubstitutions();
    }

    void chooserAndEditor()
    {
        testsupport::DataFixture data(true);
        RecordingMainWindow main(data.folder());
        main.group = ActiveGroup::Morning;

        Form5 chooser(data.folder(), &main);
        chooser.show();
        hold("chooser");
        // The chooser stays shown while the radio button is clicked, so "chooser-group2" captures
        // the same window in its other look.
        chooser.findChild<QRadioButton*>(u"Option2"_qs)->click();
        hold("chooser-group2");
        chooser.hide();

        Form4 builtIn(data.folder(), &main);
        builtIn.setGroup(u"1"_qs);
        // Label4 is made visible by hand for this capture.
        builtIn.Label4()->setVisible(true);
        builtIn.show();
        hold("editor-group1");
        builtIn.hide();

        Form4 editor(data.folder(), &main);
        editor.show();
        hold("editor");

        // The clicks run in the same order a user's presses would, so each held state starts from
        // the one before it.
        editor.Command2_Click();
        editor.findChild<QPlainTextEdit*>(u"Text1"_qs)->setPlainText(u"سبحان الله وبحمده\nالحمد لله"_qs);
        hold("add");

        editor.Command5_Click();
        editor.Command3_Click();
        auto* list = editor.findChild<QListWidget*>(u"List1"_qs);
        // Row 2 is the third entry. setCurrentRow does nothing for a row that does not exist, so
        // the fixture data needs at least three entries for an entry to show as picked.
        list->setCurrentRow(2);
        hold("edit");

        editor.Command5_Click();
        editor.Command4_Click();
        list->setCurrentRow(1);
        hold("delete");

        editor.Command5_Click();
        editor.Command2_Click();
        editor.findChild<QPlainTextEdit*>(u"Text1"_qs)->setPlainText(u"سبحان الله | 33"_qs);
        // Armed before Command1_Click, because that click blocks in the box it opens. The extra
        // 500 ms leaves the box up for a full hold before it is closed. If no modal widget is
        // active, nothing happens.
        QTimer::singleShot(holdMs_ + 500, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        // Printed before the click, since the click only returns after the box has closed.
        std::printf("STATE refused\n");
        std::fflush(stdout);
        editor.Command1_Click();
        // The refused add must leave the list with entries in it.
        QVERIFY(list->count() > 0);
    }

    // An entry too long for the input box, picked for editing, and the question before it is replaced; a group
    // file that can't be shown whole.
    void longEntryAndUnreadableFile()
    {
        testsupport::DataFixture data(true);
        RecordingMainWindow main(data.folder());
        main.group = ActiveGroup::Morning;
        QString longEntry;
        // Adds numbered phrases until the text reaches 5000 characters. The counter only keeps
        // each piece different from the others.
        for (int i = 0; longEntry.size() < 5000; ++i)
            longEntry += u"سبحان الله وبحمده %1 "_qs.arg(i);
        // Appends the long entry as one more line of the existing group file, encoded and ended
        // the same way the check in refused-file writes its line.
        data.write(u"mor10.txt"_qs, data.read(u"mor10.txt"_qs) + textcodec::encode(longEntry.trimmed()) + "|pkdk\r\n");

        Form4 editor(data.folder(), &main);
        editor.show();
        editor.Command3_Click();
        auto* list = editor.findChild<QListWidget*>(u"List1"_qs);
        // The last row is the entry just appended.
        list->setCurrentRow(list->count() - 1);
        hold("edit-cut");

        editor.findChild<QPlainTextEdit*>(u"Text1"_qs)->setPlainText(u"سبحان الله وبحمده"_qs);
        // Armed before the click that asks whether to replace the cut entry, so that question box
        // closes after one hold.
        closeMessageLater();
        std::printf("STATE cut-question\n");
        std::fflush(stdout);
        editor.Command1_Click();
        editor.hide();

        // Replacing the group file with a folder of the same name leaves a path that exists but
        // cannot be read as a file.
        data.remove(u"aft10.txt"_qs);
        data.write(u"aft10.txt/inner.txt"_qs, "x|pkdk\r\n");
        Form4 refused(data.folder(), &main);
        refused.setGroup(u"3"_qs);
        closeMessageLater();
        std::printf("STATE refused-file\n");
        std::fflush(stdout);
        refused.show();
        // Waits past the 500 ms margin of closeMessageLater, so the refusal box is closed before
        // the check.
        QTest::qWait(holdMs_ + 1000);
        // After the refused file, Command2 must stay disabled.
        QVERIFY(!refused.findChild<Command*>(u"Command2"_qs)->isEnabled());
    }

private:
    // Same timer as the one in chooserAndEditor. It must be called before the blocking click, not
    // after it.
    void closeMessageLater()
    {
        QTimer::singleShot(holdMs_ + 500, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
    }

    // Prints and flushes before waiting, so the marker reaches the reader while the state is on
    // screen rather than when the buffer flushes at exit.
    void hold(const char* state)
    {
        std::printf("STATE %s\n", state);
        std::fflush(stdout);
        QTest::qWait(holdMs_);
    }

    int holdMs_ = 0;
};

QORVEL_TEST(AdhkarShowcase)
#include "adhkar_showcase.moc"
