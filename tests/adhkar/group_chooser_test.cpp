/*
 * Tests Form5, the chooser of the active group, on a temporary data folder and a main window that
 * records the calls it receives. Most cases write option.txt, and sometimes extras.txt, before
 * building the chooser. They then check which option is checked and which of the three editor
 * buttons are enabled. They also check what the files hold after a pick and which calls reached
 * the main window. Opening through openKept or an editor button blocks in a modal loop, so
 * whenModal queues an action that finds the modal window inside that loop and exits or closes it.
 */
#include "adhkar/group_chooser.h"
#include "adhkar/adhkar_editor.h"
#include "controls/command_button.h"
#include "core/text_codec.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

using testsupport::RecordingMainWindow;

namespace {

QRadioButton* option(const QWidget& chooser, int group)
{
    // Options are found by object name, "Option1" to "Option5", so a group number is also the
    // option's name suffix.
    return chooser.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(group));
}

Command* button(const QWidget& chooser, int n)
{
    // Buttons are named "Command1" to "Command4". The first three open the editor for groups 1 to
    // 3, and the fourth is the exit button.
    return chooser.findChild<Command*>(QStringLiteral("Command%1").arg(n));
}

// Which of the three editor buttons are enabled, as "100", "010", ...
QString enabledButtons(const QWidget& chooser)
{
    QString s;
    // Only the three editor buttons are read; with group 2 picked the result is "010".
    for (int n = 1; n <= 3; ++n)
        s += button(chooser, n)->isEnabled() ? u'1' : u'0';
    return s;
}

// Runs `act` on the modal window once it is up (the calling test would otherwise wait on it forever).
void whenModal(std::function<void(QWidget*)> act)
{
    // A zero-delay single shot runs on the next turn of the event loop, which is the modal
    // window's own loop once the test has started it.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        // When activeModalWidget gives nothing, the last visible modal top-level window is taken
        // instead. act may still receive null and must check it.
        if (!modal) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal())
                    modal = w;
        }
        act(modal);
    });
}

}  // namespace

// The group chooser: what an opening selects, what each pick writes, and how the chooser and the editor open.
class GroupChooserTest : public QObject {
    Q_OBJECT
private slots:
    void editButtonsFor_data();
    void editButtonsFor();
    void loadsFromOptionFile_data();
    void loadsFromOptionFile();
    void pickingWritesAtOnce_data();
    void pickingWritesAtOnce();
    void tabStopsAtTheCheckedOptionOnly_data();
    void tabStopsAtTheCheckedOptionOnly();
    void exitHidesAndReloads();
    void closeBoxEndsTheChooser();
    void keptBetweenOpeningsUntilClosed();
    void keptChooserOutlivesItsWindow();
    void editorButtonsOpenTheEditor_data();
    void editorButtonsOpenTheEditor();
    void failedPickIsReported();
    void otherHoursGroupGoesToExtras();
};

void GroupChooserTest::editButtonsFor_data()
{
    QTest::addColumn<int>("group");
    // editButtonsFor returns no value when the buttons should be left alone, and the test checks
    // this through has_value.
    QTest::addColumn<QString>("enabled");  // empty: the buttons stay as they are
    QTest::newRow("1") << 1 << u"100"_qs;
    QTest::newRow("2") << 2 << u"010"_qs;
    QTest::newRow("3") << 3 << u"001"_qs;
    QTest::newRow("4") << 4 << u"000"_qs;
    QTest::newRow("5: by the time of day") << 5 << u"000"_qs;
    // Group 0 yields no button states at all, unlike 4 and 5, which disable all three.
    QTest::newRow("none") << 0 << QString();
}

void GroupChooserTest::editButtonsFor()
{
    QFETCH(int, group);
    QFETCH(QString, enabled);
    const auto buttons = groupchoice::editButtonsFor(group);
    QCOMPARE(buttons.has_value(), !enabled.isEmpty());
    if (buttons) {
        // Builds the same "100"-style string as enabledButtons so the rows use one notation.
        const QString got = QString(buttons->Command1 ? u'1' : u'0') + (buttons->Command2 ? u'1' : u'0') +
                            (buttons->Command3 ? u'1' : u'0');
        QCOMPARE(got, enabled);
    }
}

void GroupChooserTest::loadsFromOptionFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("enabled");

    // Rows cover valid numbers with and without a line end. Anything missing, unreadable or
    // outside 1 to 5 falls back to group 4 with no button enabled, while 5 is kept.
    QTest::newRow("1") << true << QByteArray("1\r\n") << 1 << u"100"_qs;
    QTest::newRow("2") << true << QByteArray("2\r\n") << 2 << u"010"_qs;
    QTest::newRow("3 without line end") << true << QByteArray("3") << 3 << u"001"_qs;
    QTest::newRow("missing") << false << QByteArray() << 4 << u"000"_qs;
    QTest::newRow("empty") << true << QByteArray() << 4 << u"000"_qs;
    QTest::newRow("0") << true << QByteArray("0\r\n") << 4 << u"000"_qs;
    QTest::newRow("5") << true << QByteArray("5\r\n") << 5 << u"000"_qs;
    QTest::newRow("6") << true << QByteArray("6\r\n") << 4 << u"000"_qs;
    QTest::newRow("a word") << true << textcodec::encode(u"صباح\r\n"_qs) << 4 << u"000"_qs;
    QTest::newRow("40000") << true << QByteArray("40000\r\n") << 4 << u"000"_qs;
    // A UTF-8 byte-order mark before the number is skipped, so 2 is still read.
    QTest::newRow("byte-order mark before 2") << true
                                              << QByteArray(
                                                     "\xEF\xBB\xBF"
                                                     "2\r\n")
                                              << 2 << u"010"_qs;
}

void GroupChooserTest::loadsFromOptionFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, selected);
    QFETCH(QString, enabled);
    testsupport::DataFixture data(false);
    if (exists)
        data.write("option.txt", content);
    RecordingMainWindow main(data.folder());
    testsupport::MessageRecorder messages;
    Form5 chooser(data.folder(), &main);

    // Construction alone selects the group, with no message box and no call to the main window.
    QCOMPARE(chooser.selectedGroup(), selected);
    QVERIFY(option(chooser, selected)->isChecked());
    QCOMPARE(enabledButtons(chooser), enabled);
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(main.calls.isEmpty());

    // Opening, showing and leaving by the exit button write nothing: only the user's pick does.
    chooser.show();
    // After exit, a missing file is still missing and an existing one keeps its exact bytes,
    // malformed rows included.
    QTest::mouseClick(button(chooser, 4), Qt::LeftButton);
    QCOMPARE(data.exists("option.txt"), exists);
    if (exists)
        QCOMPARE(data.read("option.txt"), content);
}

void GroupChooserTest::pickingWritesAtOnce_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("1") << 1 << u"100"_qs;
    QTest::newRow("2") << 2 << u"010"_qs;
    QTest::newRow("3") << 3 << u"001"_qs;
    QTest::newRow("4") << 4 << u"000"_qs;
    QTest::newRow("5: by the time of day") << 5 << u"000"_qs;
}

void GroupChooserTest::pickingWritesAtOnce()
{
    QFETCH(int, group);
    QFETCH(QString, enabled);
    testsupport::DataFixture data(false);
    // The file starts on a group other than the one to be clicked (1 when clicking 4, else 4), so
    // the click must rewrite it.
    data.write("option.txt", group == 4 ? "1\r\n" : "4\r\n");
    RecordingMainWindow main(data.folder());
    Form5 chooser(data.folder(), &main);
    chooser.show();

    QTest::mouseClick(option(chooser, group), Qt::LeftButton);
    QCOMPARE(chooser.selectedGroup(), group);
    // The pick is written as the number plus CR LF at once, before any exit.
    QCOMPARE(data.read("option.txt"), QByteArray::number(group) + "\r\n");
    QCOMPARE(enabledButtons(chooser), enabled);
}

void GroupChooserTest::tabStopsAtTheCheckedOptionOnly_data()
{
    QTest::addColumn<int>("group");
    for (int group = 1; group <= 5; ++group)
        QTest::addRow("group %d", group) << group;
}

// The options are one stop of the Tab key, at the checked one, as in any group of option buttons; the arrows move
// the check, and the stop goes with it.
void GroupChooserTest::tabStopsAtTheCheckedOptionOnly()
{
    QFETCH(int, group);
    testsupport::DataFixture data(false);
    data.write("option.txt", QByteArray::number(group) + "\r\n");
    RecordingMainWindow main(data.folder());
    Form5 chooser(data.folder(), &main);
    chooser.show();
    chooser.activateWindow();
    // Waits until the window is active so that key clicks move focus inside it.
    QVERIFY(QTest::qWaitForWindowActive(&chooser));

    // Round the whole chain from the exit button: the one option it stops at is the checked one.
    const auto optionsTabbedTo = [&] {
        button(chooser, 4)->setFocus();
        QList<int> stops;
        // Presses Tab at most 20 times, stopping once focus is back on the exit button, and
        // records each option reached on the way. The cap ends a focus chain that never returns.
        for (int i = 0; i < 20 && (i == 0 || chooser.focusWidget() != button(chooser, 4)); ++i) {
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
            for (int g = 1; g <= 5; ++g)
                if (chooser.focusWidget() == option(chooser, g))
                    stops << g;
        }
        return stops;
    };
    // Exactly one option is a stop, and it is the checked one.
    QCOMPARE(optionsTabbedTo(), QList<int>{group});

    // An arrow key checks the option next to it (and writes it); Tab then enters there.
    option(chooser, group)->setFocus();
    // Group 1 moves down and any other group up, so the check is expected to land on a different
    // option.
    QTest::keyClick(option(chooser, group), group == 1 ? Qt::Key_Down : Qt::Key_Up);
    const int moved = chooser.selectedGroup();
    QVERIFY(moved != group);
    QCOMPARE(chooser.focusWidget(), option(chooser, moved));
    // Moving the check by arrow counts as a pick, and option.txt holds the new number at once.
    QCOMPARE(data.read("option.txt"), QByteArray::number(moved) + "\r\n");
    QCOMPARE(optionsTabbedTo(), QList<int>{moved});
}

void GroupChooserTest::exitHidesAndReloads()
{
    testsupport::DataFixture data(false);
    RecordingMainWindow main(data.folder());
    Form5 chooser(data.folder(), &main);
    chooser.show();
    QTest::mouseClick(button(chooser, 4), Qt::LeftButton);
    // Exit hides the chooser without unloading it, and the main window gets exactly one
    // Wiswis2_click.
    QVERIFY(chooser.isHidden());
    QVERIFY(!chooser.unloaded());
    QCOMPARE(main.calls, QStringList{u"Wiswis2_click"_qs});
}

void GroupChooserTest::closeBoxEndsTheChooser()
{
    testsupport::DataFixture data(false);
    RecordingMainWindow main(data.folder());
    Form5 chooser(data.folder(), &main);
    chooser.show();
    chooser.close();
    QVERIFY(chooser.isHidden());
    // Unlike exit, the close box unloads the chooser, and the main window still gets exactly one
    // Wiswis2_click.
    QVERIFY(chooser.unloaded());
    QCOMPARE(main.calls, QStringList{u"Wiswis2_click"_qs});
}

void GroupChooserTest::keptBetweenOpeningsUntilClosed()
{
    testsupport::DataFixture data(false);
    data.write("option.txt", "2\r\n");
    RecordingMainWindow main(data.folder());
    std::unique_ptr<Form5> kept;
    Form5* first = nullptr;

    // First opening: made anew, exit hides it.
    whenModal([&](QWidget* w) {
        // Runs inside openKept's modal wait: it records the chooser and leaves by exit, so the
        // chooser survives in kept.
        first = qobject_cast<Form5*>(w);
        if (first)
            first->Command4_Click();
        else if (w)
            w->close();
    });
    // With kept empty, openKept makes a new chooser, runs it modally and, after exit, leaves it
    // owned by kept.
    Form5::openKept(kept, data.folder(), &main, nullptr);
    QVERIFY(first);
    QCOMPARE(kept.get(), first);

    // Meanwhile the file changes; the kept chooser shows the selection it had, and the close box ends it.
    data.write("option.txt", "3\r\n");
    int shownGroup = 0;
    Form5* second = nullptr;
    whenModal([&](QWidget* w) {
        second = qobject_cast<Form5*>(w);
        if (second)
            shownGroup = second->selectedGroup();
        if (w)
            w->close();
    });
    // The second opening reuses the kept chooser instead of reading option.txt again, so it shows
    // 2 while the file says 3. Closing it by the close box then empties kept.
    Form5::openKept(kept, data.folder(), &main, nullptr);
    QCOMPARE(second, first);
    QCOMPARE(shownGroup, 2);
    QVERIFY(!kept);

    // After the close box the next opening reads option.txt again.
    whenModal([&](QWidget* w) {
        if (auto* chooser = qobject_cast<Form5*>(w))
            shownGroup = chooser->selectedGroup();
        if (w)
            w->close();
    });
    // With kept empty again, a fresh chooser reads 3 from the file. Each of the three closings
    // sent one Wiswis2_click.
    Form5::openKept(kept, data.folder(), &main, nullptr);
    QCOMPARE(shownGroup, 3);
    QCOMPARE(main.count(u"Wiswis2_click"_qs), 3);
}

void GroupChooserTest::keptChooserOutlivesItsWindow()
{
    // The main window goes before the holder of the kept chooser at exit; the chooser must not go with it.
    testsupport::DataFixture data(false);
    RecordingMainWindow main(data.folder());
    std::unique_ptr<Form5> kept;
    // The chooser is opened over this window, which is destroyed while kept still holds the
    // chooser.
    auto window = std::make_unique<QWidget>();
    window->show();
    whenModal([](QWidget* w) {
        if (auto* chooser = qobject_cast<Form5*>(w))
            chooser->Command4_Click();
        else if (w)
            w->close();
    });
    Form5::openKept(kept, data.folder(), &main, window.get());
    QVERIFY(kept);
    QPointer<Form5> chooser = kept.get();
    window.reset();
    // QPointer clears only when its object is deleted. It is still set after the window is gone
    // and clears only when kept is reset, so kept alone owns the chooser.
    QVERIFY(chooser);
    kept.reset();
    QVERIFY(!chooser);
}

void GroupChooserTest::editorButtonsOpenTheEditor_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("note");
    // Only group 1's editor shows its built-in note, Label4.
    QTest::newRow("1 with the built-in note") << 1 << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("3") << 3 << false;
}

void GroupChooserTest::editorButtonsOpenTheEditor()
{
    QFETCH(int, group);
    QFETCH(bool, note);
    testsupport::DataFixture data(false);
    data.write("option.txt", QByteArray::number(group) + "\r\n");
    // The main window's copy still names another group: it follows option.txt only within a second.
    RecordingMainWindow main(data.folder());
    // The main window names a different group than option.txt does, so the editor's group must
    // come from the button clicked.
    main.group = ActiveGroup::QuranSupplications;
    Form5 chooser(data.folder(), &main);
    chooser.show();

    bool opened = false;
    bool chooserHidden = false;
    bool noteShown = false;
    QString editedGroup;
    whenModal([&](QWidget* w) {
        if (auto* editor = qobject_cast<Form4*>(w)) {
            opened = true;
            // Read while the editor is up, to show that the chooser is hidden before the editor
            // opens.
            chooserHidden = chooser.isHidden();
            noteShown = !editor->Label4()->isHidden();
            editedGroup = editor->group();
        }
        if (w)
            w->close();
    });
    QTest::mouseClick(button(chooser, group), Qt::LeftButton);

    QVERIFY(opened);
    QVERIFY(chooserHidden);
    QCOMPARE(noteShown, note);
    // The editor reports its group as the number text, for example "2" after Command2.
    QCOMPARE(editedGroup, QString::number(group));
    QVERIFY(chooser.isHidden());
    // Exactly one call in total, so hiding the chooser to open the editor sends none of its own.
    QCOMPARE(main.calls, QStringList{u"Wiswis2_click"_qs});  // from the editor's closing
}

void GroupChooserTest::failedPickIsReported()
{
    testsupport::DataFixture data(false);
    data.write("option.txt", "1\r\n");
    RecordingMainWindow main(data.folder());
    testsupport::MessageRecorder messages;
    Form5 chooser(data.folder(), &main);
    chooser.show();
    // A folder in the file's place: the pick can't be written.
    data.remove("option.txt");
    // The file was removed first, so writing below its name creates a directory called option.txt,
    // which can't be opened as a file.
    data.write("option.txt/blocked", "");

    QTest::mouseClick(option(chooser, 2), Qt::LeftButton);
    // The failure raises exactly one message that names option.txt, and the buttons still follow
    // the new pick, "010".
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY(messages.messages().first().text.contains(u"option.txt"_qs));
    QCOMPARE(enabledButtons(chooser), u"010"_qs);
}

// "By the time of day" names the group of the other hours in extras.txt; option.txt keeps its one number.
void GroupChooserTest::otherHoursGroupGoesToExtras()
{
    testsupport::DataFixture data(false);
    data.write("option.txt", "2\r\n");
    // extras.txt starts with an unrelated key and one the chooser doesn't use, and both must
    // survive its rewrite.
    data.write("extras.txt", "away_minutes=9\r\nsome_newer_key=x\r\n");
    RecordingMainWindow main(data.folder());
    Form5 chooser(data.folder(), &main);
    chooser.show();
    auto* other = chooser.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QVERIFY(other);
    // Combo1 is disabled while option 5 is not checked, and its other-hours group starts at 4.
    QVERIFY(!other->isEnabled());
    QCOMPARE(other->currentData().toInt(), 4);

    QTest::mouseClick(option(chooser, 5), Qt::LeftButton);
    QCOMPARE(data.read("option.txt"), QByteArray("5\r\n"));
    QVERIFY(other->isEnabled());
    other->setCurrentIndex(other->findData(2));
    // setCurrentIndex doesn't emit activated, which Qt sends only for a user's choice. Emitting it
    // here makes the chooser save as if the user had picked group 2.
    emit other->activated(other->currentIndex());
    const QByteArray extras = data.read("extras.txt");
    // The key must sit on its own line, preceded and followed by CR LF, so it is neither the first
    // line nor run together with another.
    QVERIFY2(extras.contains("\r\ntime_of_day_other_group=2\r\n"), extras.constData());
    QVERIFY(extras.contains("away_minutes=9\r\n") && extras.contains("some_newer_key=x\r\n"));

    // A new opening shows the choice.
    Form5 again(data.folder(), &main);
    // A new chooser reads 5 from option.txt and the other-hours group 2 from extras.txt.
    QCOMPARE(again.selectedGroup(), 5);
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentData().toInt(), 2);
}

QORVEL_TEST(GroupChooserTest)
#include "group_chooser_test.moc"
