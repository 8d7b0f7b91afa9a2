/*
 * Drives the settings dialog through SettingsFixture: each test writes settings files into the
 * fixture's data folder, opens the form, works its controls by clicking them or calling their
 * handlers, then checks the controls, the fields of f.main and the bytes the files hold
 * afterwards. The fixture also records every message shown, so a test can count them and match
 * their text. Reading back goes through readPopupSettings and readBackgroundSettings, so Apply is
 * judged by what reached the files rather than by the form's state. The failure tests block a file
 * with a folder, fill a small disk, or refuse single steps of the file transaction through an
 * apply gate. They then check that the dialog stays open and that every file keeps its bytes.
 */
#include "settings/settings_dialog.h"
#include "controls/colour.h"
#include "controls/colour_palette.h"
#include "controls/command_button.h"
#include "controls/font_dialog.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "core/applied_settings.h"
#include "core/font_substitutions.h"
#include "core/popup_settings_file.h"
#include "settings/background_gallery.h"
#include "settings/corner_picker.h"
#include "settings_fixture.h"
#include "startup/startup_module.h"
#include "support/colour_test_support.h"
#include "support/full_disk.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// A full record of sc.txt in its comma-separated form, ending in CR LF. As the tests below read
// it, the second and third fields (100, 40) are the appearing and disappearing steps, shown halved
// as 50 and 20. The fourth is the font size "14", the eighth the background index 0 and the ninth
// the text colour 255.
const QByteArray kRecord = "0,100,40,\"14\",\"1\",#FALSE#,\"1.jpg\",0,255,#TRUE#,#TRUE#,1,0,12648447\r\n";

template <class T>
T* child(QWidget* parent, const char* name)
{
    // Looks the control up by object name among all descendants of the form; a missing name ends
    // the whole run through qFatal instead of handing a null pointer to the checks that follow.
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void click(QWidget* control)
{
    // Clicks the centre of the control, so a check box, radio button or command gets the same
    // press and release a user gives it.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

PopupSettings storedSettings(const SettingsFixture& f)
{
    // Reads sc.txt again on every call, so each check made after Apply sees the file as it is now,
    // not a copy taken earlier in the test.
    return readPopupSettings(f.path(QStringLiteral("sc.txt")));
}

QString ownedEntry()
{
    // The autostart entry the dialog is expected to own: a value name derived from this
    // executable's path, plus the .desktop suffix; f.autostartEntries() is compared against a
    // one-item list of it.
    return StartUP::ownedValueName(QCoreApplication::applicationFilePath()) + QStringLiteral(".desktop");
}

}  // namespace

// The settings dialog Form3: what it shows of the stored settings, what its controls do, and what Apply and
// Cancel store.
class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnProgramTabWithTheTimerOff();
    void cornerChoiceIsStoredAndMarked_data();
    void cornerChoiceIsStoredAndMarked();
    void speedsShowHalfTheStepsAndWriteThemBack();
    void defaultSpeedThenApplyStores100();
    void speedWithoutSelectionStores100();
    void defaultFontThenApply();
    void preferredFontPresetsKeepItalic_data();
    void preferredFontPresetsKeepItalic();
    void fontDialogStartsFromTheCurrentFontAndCancelKeepsIt();
    void fontNameTheFilesCantHoldIsRefused();
    void typedFontNameConfirmedWithEnter_data();
    void typedFontNameConfirmedWithEnter();
    void fontDialogOkWithoutAChoiceKeepsTheStoredName_data();
    void fontDialogOkWithoutAChoiceKeepsTheStoredName();
    void tabChangeGivesTheSampleTheFont();
    void colourOptionsShowTheirWholeCaptions();
    void frameAndPalettePicks();
    void runAtLogonFlagTakesPrecedence_data();
    void runAtLogonFlagTakesPrecedence();
    void runAtLogonWritesAndDeletesTheEntry();
    void field8ChoosesTheBackground();
    void cancelAndCloseBoxStoreNothing_data();
    void cancelAndCloseBoxStoreNothing();
    void applyUnchangedRewritesTheSameBytes();
    void missingSettingsFileGivesDefaults();
    void oneBadFieldKeepsTheOthers_data();
    void oneBadFieldKeepsTheOthers();
    void failedApplyKeepsTheDialogAndWritesNothing_data();
    void failedApplyKeepsTheDialogAndWritesNothing();
    void applyOnANearlyFullDiskChangesNothing();
    void failedUndoIsTold();
    void desktopNotificationsChoiceIsLoadedAndStored();
    void timerBlinksThreeThings();
};

void SettingsDialogTest::opensOnProgramTabWithTheTimerOff()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    auto form = f.open();
    QCOMPARE(form->windowTitle(), QStringLiteral(" الاعدادات"));
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    auto* tabs = child<QTabWidget>(form.get(), "SSTab1");
    QCOMPARE(tabs->count(), 5);  // the fourth and fifth hold the options of extras.txt
    QCOMPARE(tabs->tabText(0), QStringLiteral("خصائص إخرى"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("الخلفية "));
    QCOMPARE(tabs->tabText(2), QStringLiteral(" اعدادات البرنامج"));
    // Index 2 is the program-settings tab, the third in order, and it is the one current on
    // opening.
    QCOMPARE(tabs->currentIndex(), 2);
    // Opening the dialog turns the long timer of f.main off; longTimerSwitches holding at least
    // one entry shows that a switch happened, not merely that the flag was already false.
    QCOMPARE(f.main.longTimer, false);
    QVERIFY(f.main.longTimerSwitches.size() > 0);
    // The expected size is given in twips, 5205 by 6210, and converted to pixels through
    // twips::size.
    QCOMPARE(form->size(), twips::size(5205, 6210));
    // Timer7 runs from the moment the form opens and ticks every 400 ms; timerBlinksThreeThings
    // calls its handler directly to check what each tick does.
    QVERIFY(form->Timer7()->isActive());
    QCOMPARE(form->Timer7()->interval(), 400);
    QCOMPARE(child<Command>(form.get(), "Command2")->Caption(), QStringLiteral("تطبيق"));
    QCOMPARE(child<Command>(form.get(), "Command1")->Caption(), QStringLiteral("إلغاء"));
    // Opening touches no file.
    QCOMPARE(f.read(QStringLiteral("sc.txt")), kRecord);
}

void SettingsDialogTest::cornerChoiceIsStoredAndMarked_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<QPoint>("marker");
    // Option5 to Option8 and L1 to L4 name the same four corners, so each control is expected to
    // act like its counterpart and both sets share flags and marker positions. Marker positions
    // are in twips: x is 1560 for the right side and 60 for the left, y is 50 for the top and 900
    // for the bottom.
    QTest::newRow("Option5 top right") << QByteArray("Option5") << true << false << QPoint(1560, 50);
    QTest::newRow("Option6 bottom right") << QByteArray("Option6") << true << true << QPoint(1560, 900);
    QTest::newRow("Option7 bottom left") << QByteArray("Option7") << false << true << QPoint(60, 900);
    QTest::newRow("Option8 top left") << QByteArray("Option8") << false << false << QPoint(60, 50);
    QTest::newRow("L1 top right") << QByteArray("L1") << true << false << QPoint(1560, 50);
    QTest::newRow("L2 bottom right") << QByteArray("L2") << true << true << QPoint(1560, 900);
    QTest::newRow("L3 bottom left") << QByteArray("L3") << false << true << QPoint(60, 900);
    QTest::newRow("L4 top left") << QByteArray("L4") << false << false << QPoint(60, 50);
}

void SettingsDialogTest::cornerChoiceIsStoredAndMarked()
{
    QFETCH(QByteArray, control);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(QPoint, marker);
    SettingsFixture f;
    // Start from the opposite corner, so every flag has to change.
    PopupSettings start = parsePopupSettings(kRecord);
    start.right = !right;
    start.bottom = !bottom;
    writePopupSettings(f.path(QStringLiteral("sc.txt")), start);
    auto form = f.open();
    // The form is shown and the first tab made current so that the clicked control is on screen.
    form->show();
    child<QTabWidget>(form.get(), "SSTab1")->setCurrentIndex(0);

    click(child<QWidget>(form.get(), control.constData()));

    CornerPicker* picker = form->cornerPicker();
    // Option1 and Option2 hold right versus left, Option3 and Option4 bottom versus top, so
    // exactly one of each pair is set. For Option6, right and bottom are both true, so Option1 and
    // Option3 are set and Option2 and Option4 cleared.
    QCOMPARE(picker->Option1(), right);
    QCOMPARE(picker->Option2(), !right);
    QCOMPARE(picker->Option3(), bottom);
    QCOMPARE(picker->Option4(), !bottom);
    // Shape3 is the corner marker; its position follows the chosen corner, e.g. bottom left puts
    // it at 60, 900 twips.
    QCOMPARE(child<QWidget>(form.get(), "Shape3")->pos(), twips::point(marker.x(), marker.y()));
    // cornerFromSides maps the two flags back to the option of that corner, which has to be
    // checked whether the click landed on an option or on an L control.
    QVERIFY(picker->option(settingsrules::cornerFromSides(right, bottom))->isChecked());

    // Apply through a real click: the dialog closes as Accepted, and only then does sc.txt carry
    // the new flags.
    click(child<Command>(form.get(), "Command2"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(storedSettings(f).right, right);
    QCOMPARE(storedSettings(f).bottom, bottom);
}

void SettingsDialogTest::speedsShowHalfTheStepsAndWriteThemBack()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    auto form = f.open();
    // The record's steps are shown halved: 100 / 2 = 50 and 40 / 2 = 20.
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(0)")->currentText(), QStringLiteral("50"));
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(1)")->currentText(), QStringLiteral("20"));
    // The speed lists are not editable, so only their items can be chosen.
    QVERIFY(!child<QComboBox>(form.get(), "Combo1(0)")->isEditable());
    // Apply is called directly; the shown 50 and 20 are doubled back to 100 and 40.
    form->Command2_Click();
    QCOMPARE(storedSettings(f).appearStep, 100.0);
    QCOMPARE(storedSettings(f).disappearStep, 40.0);
}

void SettingsDialogTest::defaultSpeedThenApplyStores100()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,20,200,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    auto form = f.open();
    form->show();
    // Command3 resets both speeds to 50, replacing the record's 20 and 200; Apply then stores 50 ×
    // 2 = 100 for each.
    click(child<Command>(form.get(), "Command3"));
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(0)")->currentText(), QStringLiteral("50"));
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(1)")->currentText(), QStringLiteral("50"));
    form->Command2_Click();
    QCOMPARE(storedSettings(f).appearStep, 100.0);
    QCOMPARE(storedSettings(f).disappearStep, 100.0);
}

void SettingsDialogTest::speedWithoutSelectionStores100()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,15,60,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    auto form = f.open();
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(0)")->currentIndex(), -1);  // 15 / 2 is no item
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(1)")->currentText(), QStringLiteral("30"));
    // With no item selected, Apply stores 100 for the appearing step; the disappearing step, shown
    // as 30, goes back as 60.
    form->Command2_Click();
    QCOMPARE(storedSettings(f).appearStep, 100.0);
    QCOMPARE(storedSettings(f).disappearStep, 60.0);
}

void SettingsDialogTest::defaultFontThenApply()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,100,100,\"20\",\"1\",#TRUE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    auto form = f.open();
    form->show();
    // LumoButtonV21 chooses the default font: Times New Roman, size 14, not bold and not italic,
    // replacing the record's "20", "1" and #TRUE#.
    click(child<Command>(form.get(), "LumoButtonV21"));
    QCOMPARE(child<QComboBox>(form.get(), "Combo2")->currentText(), QStringLiteral("Times New Roman"));
    form->Command2_Click();
    const PopupSettings s = storedSettings(f);
    QCOMPARE(s.fontSize, QStringLiteral("14"));
    QCOMPARE(s.bold, QStringLiteral("0"));
    QCOMPARE(s.italic, false);
    // The family reaches both f.main.text4 and the Text4 entry of background.txt.
    QCOMPARE(f.main.text4, QStringLiteral("Times New Roman"));
    QCOMPARE(readBackgroundSettings(f.path(QStringLiteral("background.txt"))).Text4, QStringLiteral("Times New Roman"));
}

void SettingsDialogTest::preferredFontPresetsKeepItalic_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    // Each preset sets family, size and bold only; italic is no part of a preset, so the record's
    // #TRUE# must survive every row.
    QTest::newRow("Tahoma") << "Tahoma" << 13.0 << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 14.0 << true;
    QTest::newRow("Times New Roman") << "Times New Roman" << 14.0 << false;
}

void SettingsDialogTest::preferredFontPresetsKeepItalic()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, bold);
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,100,100,\"20\",\"0\",#TRUE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    f.main.text4 = QStringLiteral("Arabic Transparent");
    auto form = f.open();
    auto* label1 = child<QLabel>(form.get(), "Label1");
    QCOMPARE(label1->font().pointSizeF(), 20.0);  // presets aren't applied at load
    QCOMPARE(label1->font().family(), QStringLiteral("Arabic Transparent"));

    auto* combo = child<QComboBox>(form.get(), "Combo2");
    // A preset is applied on activated, the signal a user's pick emits, so the test emits it after
    // setting the index.
    combo->setCurrentIndex(combo->findText(name));
    emit combo->activated(combo->currentIndex());

    QCOMPARE(label1->font().family(), name);
    QCOMPARE(label1->font().pointSizeF(), size);
    QCOMPARE(label1->font().bold(), bold);
    QCOMPARE(label1->font().italic(), true);

    // Typing a name changes nothing by itself; Apply takes the sample's font.
    combo->setEditText(QStringLiteral("Amiri"));
    // Apply takes the family from the sample, so the typed Amiri is ignored; QString::number(13.0)
    // gives "13", the text expected in the size field.
    form->Command2_Click();
    QCOMPARE(f.main.text4, name);
    QCOMPARE(storedSettings(f).fontSize, QString::number(size));
    QCOMPARE(storedSettings(f).italic, true);
}

void SettingsDialogTest::fontDialogStartsFromTheCurrentFontAndCancelKeepsIt()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,100,100,\"16\",\"0\",#TRUE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    f.main.text4 = QStringLiteral("Tahoma");
    auto form = f.open();
    form->show();
    auto* label1 = child<QLabel>(form.get(), "Label1");

    QFont offered;
    // The hook takes the place of the font dialog: it receives the font the dialog would start
    // from and returns the choice, with nullopt acting as Cancel.
    FontDialogs::setHook([&](const QFont& initial) -> std::optional<QFont> {
        offered = initial;
        return std::nullopt;
    });
    click(child<Command>(form.get(), "Command4"));
    QCOMPARE(offered.family(), QFontInfo(QFont(QStringLiteral("Tahoma"))).family());  // as the sample draws it
    // The offer carries the record's size 16, its bold "0" and its italic #TRUE#.
    QCOMPARE(offered.pointSizeF(), 16.0);
    QCOMPARE(offered.bold(), false);
    QCOMPARE(offered.italic(), true);
    // After a cancel, the sample keeps Tahoma at size 16.
    QCOMPARE(label1->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(label1->font().pointSizeF(), 16.0);

    FontDialogs::setHook([](const QFont&) -> std::optional<QFont> {
        QFont chosen(QStringLiteral("Amiri"));
        chosen.setPointSizeF(22.5);
        chosen.setBold(true);
        chosen.setItalic(false);
        return chosen;
    });
    // A chosen font changes Combo2 and the sample; on Apply, size 22.5 is stored as "22.5", bold
    // as "1" and italic as false.
    click(child<Command>(form.get(), "Command4"));
    QCOMPARE(child<QComboBox>(form.get(), "Combo2")->currentText(), QStringLiteral("Amiri"));
    QCOMPARE(label1->font().family(), QStringLiteral("Amiri"));
    form->Command2_Click();
    QCOMPARE(storedSettings(f).fontSize, QStringLiteral("22.5"));
    QCOMPARE(storedSettings(f).bold, QStringLiteral("1"));
    QCOMPARE(storedSettings(f).italic, false);
    QCOMPARE(f.main.text4, QStringLiteral("Amiri"));
}

void SettingsDialogTest::fontNameTheFilesCantHoldIsRefused()
{
    // A family name with characters the settings files cannot hold; the dialog refuses it with one
    // message that names it.
    const QString unstorable = u"字体 Sans"_qs;
    SettingsFixture f;
    f.main.text4 = QStringLiteral("Tahoma");
    auto form = f.open();
    form->show();
    auto* label1 = child<QLabel>(form.get(), "Label1");
    auto* combo2 = child<QComboBox>(form.get(), "Combo2");
    testsupport::MessageRecorder& messages = f.messages;
    // Messages shown while opening are cleared, so the count below covers only the font choice.
    messages.clear();
    FontDialogs::setHook([&](const QFont&) -> std::optional<QFont> { return QFont(unstorable); });
    click(child<Command>(form.get(), "Command4"));
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY(messages.messages().first().text.contains(unstorable));
    QVERIFY(messages.messages().first().text.contains(u"لا يمكن حفظها"_qs));
    // After the refusal, Combo2 and the sample keep Tahoma, and Apply stores Tahoma as before.
    QCOMPARE(combo2->currentText(), QStringLiteral("Tahoma"));
    QCOMPARE(label1->font().family(), QStringLiteral("Tahoma"));
    form->Command2_Click();
    QCOMPARE(f.main.text4, QStringLiteral("Tahoma"));
}

void SettingsDialogTest::typedFontNameConfirmedWithEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("family");  // what the sample and Apply take
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("refused");
    // A new name takes size 14 and no bold, and a list name takes its preset (Tahoma: 13, bold).
    // Surrounding blanks are trimmed. An empty entry and a refused name leave the current Arabic
    // Transparent at the record's size 20. refused marks the row whose name brings one message.
    QTest::newRow("a name not in the list") << u"Amiri"_qs << u"Amiri"_qs << 14.0 << false << false;
    QTest::newRow("a name of the list, with its preset") << u"Tahoma"_qs << u"Tahoma"_qs << 13.0 << true << false;
    QTest::newRow("blanks around the name") << u"  Amiri "_qs << u"Amiri"_qs << 14.0 << false << false;
    QTest::newRow("nothing typed") << QString() << u"Arabic Transparent"_qs << 20.0 << false << false;
    QTest::newRow("a name the files can't hold")
        << u"字体 Sans"_qs << u"Arabic Transparent"_qs << 20.0 << false << true;
}

void SettingsDialogTest::typedFontNameConfirmedWithEnter()
{
    QFETCH(QString, typed);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, refused);
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,100,100,\"20\",\"0\",#TRUE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    f.main.text4 = QStringLiteral("Arabic Transparent");
    auto form = f.open();
    form->show();
    // The window has to be exposed before the line edit can take focus and key clicks.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    f.messages.clear();
    auto* label1 = child<QLabel>(form.get(), "Label1");
    auto* combo = child<QComboBox>(form.get(), "Combo2");
    QLineEdit* box = combo->lineEdit();
    box->setFocus();
    box->selectAll();
    // Selecting all and pressing Delete empties the edit text first, so typed replaces the current
    // name instead of adding to it.
    QTest::keyClick(box, Qt::Key_Delete);
    box->insert(typed);  // as typed: Qt Test's key clicks carry Latin-1 only
    QCOMPARE(label1->font().family(), QStringLiteral("Arabic Transparent"));  // typing alone changes nothing
    // Return in the line edit is what confirms the typed name.
    QTest::keyClick(box, Qt::Key_Return);

    QVERIFY(form->isVisible());  // Enter confirms the name, it doesn't end the dialog
    QCOMPARE(label1->font().family(), family);
    QCOMPARE(label1->font().pointSizeF(), size);
    QCOMPARE(label1->font().bold(), bold);
    QCOMPARE(label1->font().italic(), true);
    QCOMPARE(combo->currentText(), family);
    // Exactly one message for the refused row, none for the others.
    QCOMPARE(f.messages.messages().size(), refused ? 1 : 0);
    form->Command2_Click();
    // Apply stores the family the sample took and the size as text, e.g. 13.0 gives "13".
    QCOMPARE(f.main.text4, family);
    QCOMPARE(storedSettings(f).fontSize, QString::number(size));
}

void SettingsDialogTest::fontDialogOkWithoutAChoiceKeepsTheStoredName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("withSubstitutions");
    // The program's stand-ins, once installed, stay for the rest of the run: they come last.
    for (bool program : {false, true}) {
        for (const char* name : {"Tahoma", "MS Sans Serif", "Times New Roman", "Amiri"}) {
            // Row names join the family with the substitution table in force; eight rows in all,
            // the four families first without and then with the program's table.
            const QString row = QStringLiteral("%1, %2 stand-in")
                                    .arg(QLatin1String(name),
                                         program ? QStringLiteral("the program's") : QStringLiteral("fontconfig's"));
            QTest::newRow(qPrintable(row)) << QString::fromLatin1(name) << program;
        }
    }
}

// The dialog offers the installed family the name is drawn with; OK on it changes the size only.
void SettingsDialogTest::fontDialogOkWithoutAChoiceKeepsTheStoredName()
{
    QFETCH(QString, stored);
    QFETCH(bool, withSubstitutions);
    if (withSubstitutions)
        installArabicFontSubstitutions();
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), "0,100,100,\"16\",\"0\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,0\r\n");
    f.main.text4 = stored;
    auto form = f.open();
    auto* label1 = child<QLabel>(form.get(), "Label1");
    // drawn is the family the system actually draws the stored name with, which can differ from
    // the stored name when that family isn't installed.
    const QString drawn = QFontInfo(label1->font()).family();

    QFont offered;
    FontDialogs::setHook([&](const QFont& initial) -> std::optional<QFont> {
        offered = initial;
        QFont confirmed = initial;  // the dialog's OK on what it preselected, at another size
        confirmed.setPointSizeF(18);
        return confirmed;
    });
    // Two rounds: the second starts from the font the first returned, so the offer has to stay the
    // drawn family and the stored name has to survive both.
    for (int time = 0; time < 2; ++time)
        click(child<Command>(form.get(), "Command4"));
    QCOMPARE(offered.family(), drawn);
    // The offered family has to be one the font database lists, compared without case, so a font
    // dialog could preselect it.
    QVERIFY2(QFontDatabase::families().contains(offered.family(), Qt::CaseInsensitive), qPrintable(offered.family()));
    // Although the dialog returned the drawn family, Combo2 keeps the stored name and Apply stores
    // it in text4; only the size changes, to 18.
    QCOMPARE(child<QComboBox>(form.get(), "Combo2")->currentText(), stored);
    QCOMPARE(QFontInfo(label1->font()).family(), drawn);
    form->Command2_Click();
    QCOMPARE(f.main.text4, stored);
    QCOMPARE(storedSettings(f).fontSize, QStringLiteral("18"));
}

void SettingsDialogTest::colourOptionsShowTheirWholeCaptions()
{
    SettingsFixture f;
    auto form = f.open();
    form->show();
    auto* text = child<QRadioButton>(form.get(), "color1");
    auto* frame = child<QRadioButton>(form.get(), "color2");
    for (QRadioButton* option : {text, frame}) {
        // Each option has to be at least as wide as its size hint, so its caption isn't cut, and
        // mustn't start left of the form's edge.
        QVERIFY2(option->width() >= option->sizeHint().width(), qPrintable(option->text()));
        QVERIFY(option->x() >= 0);
    }
    QVERIFY(frame->geometry().right() < text->x());  // the frame colour stands left of the text colour
}

void SettingsDialogTest::tabChangeGivesTheSampleTheFont()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    auto form = f.open();
    auto* label8 = child<QLabel>(form.get(), "Label8");
    form->Combo2_Click();  // "Tahoma": 13, bold
    // Label8 is on tab 1 and takes the sample's font only when that tab becomes current.
    QVERIFY(label8->font().family() != QStringLiteral("Tahoma"));
    child<QTabWidget>(form.get(), "SSTab1")->setCurrentIndex(1);
    QCOMPARE(label8->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(label8->font().pointSizeF(), 13.0);
    QCOMPARE(label8->font().bold(), true);
}

void SettingsDialogTest::frameAndPalettePicks()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);  // frame off, text red, frame light yellow
    auto form = f.open();
    form->show();
    child<QTabWidget>(form.get(), "SSTab1")->setCurrentIndex(1);
    auto* check3 = child<QCheckBox>(form.get(), "Check3");
    auto* color1 = child<QRadioButton>(form.get(), "color1");
    auto* color2 = child<QRadioButton>(form.get(), "color2");
    auto* palette = child<ColourPalette>(form.get(), "col");
    auto* shape4 = child<Shape>(form.get(), "Shape4");
    // Indexes of blue and green among the palette's basic colours. Colours are BGR numbers, so
    // 0x00FF0000 is blue and shows on Label8 as QColor(0, 0, 255).
    const int blue = ColourPalette::basicColours().indexOf(colour::Bgr(0x00FF0000));
    const int green = ColourPalette::basicColours().indexOf(colour::Bgr(0x0000FF00));

    // As the record sets them: frame box unticked, frame-colour option disabled, frame shape
    // hidden and text colour 255.
    QVERIFY(!check3->isChecked());
    QVERIFY(!color2->isEnabled());
    QVERIFY(shape4->isHidden());
    QCOMPARE(form->Label8ForeColor(), colour::Bgr(255));

    // Frame off: a pick colours the text.
    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(blue).center());
    QCOMPARE(form->Label8ForeColor(), colour::Bgr(0x00FF0000));
    QCOMPARE(child<QLabel>(form.get(), "Label8")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Frame on: the frame-colour option is enabled, not selected.
    click(check3);
    QVERIFY(check3->isChecked());
    QVERIFY(color2->isEnabled());
    QVERIFY(color1->isChecked());
    QVERIFY(shape4->isVisible());
    // Selecting color2 sends later palette picks to the frame; the text colour picked before stays
    // blue.
    click(color2);
    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(green).center());
    QCOMPARE(shape4->BorderColor(), colour::Bgr(0x0000FF00));
    QCOMPARE(form->Label8ForeColor(), colour::Bgr(0x00FF0000));

    // Apply stores frame 1 and both colours as the BGR numbers that were picked.
    form->Command2_Click();
    const PopupSettings s = storedSettings(f);
    QCOMPARE(s.frame, 1);
    QCOMPARE(s.frameColour, 0x0000FF00);
    QCOMPARE(s.textColour, 0x00FF0000);
}

void SettingsDialogTest::runAtLogonFlagTakesPrecedence_data()
{
    QTest::addColumn<QString>("text6");
    QTest::addColumn<int>("field1");
    QTest::addColumn<bool>("ticked");
    // text6 is the flag in f.main and field1 the first field of sc.txt. A flag of "1" ticks
    // Check1, and "0" or empty clears it, whatever the file holds; with "2" the file's field
    // decides.
    QTest::newRow("flag 1 over field 0") << "1" << 0 << true;
    QTest::newRow("flag 0 over field 1") << "0" << 1 << false;
    QTest::newRow("flag empty over field 1") << "" << 1 << false;
    QTest::newRow("flag 2 keeps field 1") << "2" << 1 << true;
}

void SettingsDialogTest::runAtLogonFlagTakesPrecedence()
{
    QFETCH(QString, text6);
    QFETCH(int, field1);
    QFETCH(bool, ticked);
    SettingsFixture f;
    PopupSettings s = parsePopupSettings(kRecord);
    s.runAtLogon = field1;
    writePopupSettings(f.path(QStringLiteral("sc.txt")), s);
    f.main.text6 = text6;
    auto form = f.open();
    QCOMPARE(child<QCheckBox>(form.get(), "Check1")->isChecked(), ticked);
    // Text1 mirrors the check box as "1" or "0".
    QCOMPARE(form->Text1(), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsDialogTest::runAtLogonWritesAndDeletesTheEntry()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    {
        auto form = f.open();
        form->show();
        click(child<QCheckBox>(form.get(), "Check1"));
        QCOMPARE(form->Text1(), QStringLiteral("1"));
        form->Command2_Click();
    }
    // Ticking Check1 and applying sets text6 to "1" and runAtLogon to 1. It also writes the one
    // autostart entry and sets the Text6 entry of background.txt to "1".
    QCOMPARE(f.main.text6, QStringLiteral("1"));
    QCOMPARE(storedSettings(f).runAtLogon, 1.0);
    QCOMPARE(f.autostartEntries(), QStringList{ownedEntry()});
    QCOMPARE(readBackgroundSettings(f.path(QStringLiteral("background.txt"))).Text6, QStringLiteral("1"));

    {
        auto form = f.open();
        form->show();
        QVERIFY(child<QCheckBox>(form.get(), "Check1")->isChecked());
        click(child<QCheckBox>(form.get(), "Check1"));
        form->Command2_Click();
    }
    // Unticking and applying turns text6 and runAtLogon back to 0 and deletes the entry.
    QCOMPARE(f.main.text6, QStringLiteral("0"));
    QCOMPARE(storedSettings(f).runAtLogon, 0.0);
    QVERIFY(f.autostartEntries().isEmpty());
}

void SettingsDialogTest::field8ChoosesTheBackground()
{
    SettingsFixture f;
    // Field 8 of this record is 2, the zero-based row of 3.jpg in the gallery.
    f.write(QStringLiteral("sc.txt"), "0,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",2,0,#TRUE#,#TRUE#,1,0,0\r\n");
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    QCOMPARE(gallery->List1()->currentRow(), 2);
    QCOMPARE(gallery->List2Text(), QStringLiteral("3.jpg"));
    // The picture shown is judged by its centre colour against the colour the fixture gives
    // picture 3.
    QVERIFY(closeColour(centreColour(gallery->Image1()), SettingsFixture::pictureColour(3)));
    form->Command2_Click();
    // Apply writes back both the file name and the index.
    QCOMPARE(storedSettings(f).pictureFile, QStringLiteral("3.jpg"));
    QCOMPARE(storedSettings(f).pictureIndex, 2);
}

void SettingsDialogTest::cancelAndCloseBoxStoreNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void SettingsDialogTest::cancelAndCloseBoxStoreNothing()
{
    QFETCH(bool, closeBox);
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    // Svsetting runs first so that background.txt and bakgr.txt exist to be read and compared.
    f.main.Svsetting();
    f.main.calls.clear();
    const QByteArray sc = f.read(QStringLiteral("sc.txt"));
    const QByteArray background = f.read(QStringLiteral("background.txt"));
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));

    auto form = f.open();
    form->show();
    // Every kind of change is made: corner, speeds, default font, run at logon, frame, and a
    // colour picked directly through col_Pick.
    click(child<QWidget>(form.get(), "L3"));
    click(child<Command>(form.get(), "Command3"));
    click(child<Command>(form.get(), "LumoButtonV21"));
    click(child<QCheckBox>(form.get(), "Check1"));
    click(child<QCheckBox>(form.get(), "Check3"));
    form->col_Pick(colour::Bgr(0x00123456));
    // Both ways of leaving must reject the dialog and leave every file, byte for byte, as before.
    if (closeBox)
        form->close();
    else
        click(child<Command>(form.get(), "Command1"));

    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(!form->isVisible());
    QCOMPARE(f.read(QStringLiteral("sc.txt")), sc);
    QCOMPARE(f.read(QStringLiteral("background.txt")), background);
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    QCOMPARE(f.main.text4, QStringLiteral("Tahoma"));
    QCOMPARE(f.main.text6, QStringLiteral("0"));
    QVERIFY(f.autostartEntries().isEmpty());
}

void SettingsDialogTest::applyUnchangedRewritesTheSameBytes()
{
    SettingsFixture f;
    // A record with every field away from the defaults; an unchanged Apply must write it back byte
    // for byte, including "13.5" and the colours 16711680 and 65280.
    const QByteArray record = "1,100,40,\"13.5\",\"0\",#TRUE#,\"2.jpg\",1,16711680,#FALSE#,#TRUE#,1,1,65280\r\n";
    f.write(QStringLiteral("sc.txt"), record);
    // text6 "1" ticks run at logon, so the unchanged Apply also has to keep the autostart entry.
    f.main.text6 = QStringLiteral("1");
    f.main.Svsetting();
    const QByteArray background = f.read(QStringLiteral("background.txt"));
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));

    auto form = f.open();
    form->show();
    click(child<Command>(form.get(), "Command2"));

    QCOMPARE(f.read(QStringLiteral("sc.txt")), record);
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    QCOMPARE(f.read(QStringLiteral("background.txt")), background);
    QCOMPARE(f.autostartEntries(), QStringList{ownedEntry()});
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QVERIFY(!form->isVisible());
}

void SettingsDialogTest::missingSettingsFileGivesDefaults()
{
    SettingsFixture f;
    f.main.text6 = QStringLiteral("1");
    auto form = f.open();
    // With no sc.txt, both speed lists show no item, and the sample is size 12, bold and not
    // italic, with black text and a black frame.
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(0)")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(1)")->currentIndex(), -1);
    const QFont font = child<QLabel>(form.get(), "Label1")->font();
    QCOMPARE(font.pointSizeF(), 12.0);
    QCOMPARE(font.bold(), true);
    QCOMPARE(font.italic(), false);
    QCOMPARE(form->Label8ForeColor(), colour::Bgr(0));
    QCOMPARE(child<Shape>(form.get(), "Shape4")->BorderColor(), colour::Bgr(0));
    QVERIFY(!child<QCheckBox>(form.get(), "Check2")->isChecked());
    QVERIFY(!child<QCheckBox>(form.get(), "Check3")->isChecked());
    QVERIFY(child<QRadioButton>(form.get(), "Option8")->isChecked());
    QCOMPARE(form->gallery()->List1()->currentRow(), 0);
    QVERIFY(closeColour(centreColour(form->gallery()->Image1()), SettingsFixture::pictureColour(1)));
    // Check1 is ticked from text6 alone.
    QVERIFY(child<QCheckBox>(form.get(), "Check1")->isChecked());

    form->Command2_Click();
    // The record Apply writes from these defaults: the first field, 1, comes from Check1, and both
    // speeds without an item are stored as 100.
    QCOMPARE(f.read(QStringLiteral("sc.txt")),
             QByteArray("1,100,100,\"12\",\"1\",#FALSE#,\"1.jpg\",0,0,#FALSE#,#FALSE#,0,0,0\r\n"));
}

void SettingsDialogTest::oneBadFieldKeepsTheOthers_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("speed");  // the appearing speed shown, -1 for none
    QTest::addColumn<int>("row");    // the background selected
    // Each with the bottom-left corner, red text, the frame on in green and the sound on.
    QTest::newRow("appearing step no number")
        << QByteArray("0,fast,40,\"14\",\"1\",#FALSE#,\"2.jpg\",1,255,#FALSE#,#TRUE#,1,1,65280\r\n") << -1 << 1;
    QTest::newRow("background index beyond 16 bits")
        << QByteArray("0,100,40,\"14\",\"1\",#FALSE#,\"2.jpg\",40000,255,#FALSE#,#TRUE#,1,1,65280\r\n") << 50 << 0;
    QTest::newRow("picture that does not exist")
        << QByteArray("0,100,40,\"14\",\"1\",#FALSE#,\"99.jpg\",1,255,#FALSE#,#TRUE#,1,1,65280\r\n") << 50 << 1;
}

void SettingsDialogTest::oneBadFieldKeepsTheOthers()
{
    QFETCH(QByteArray, record);
    QFETCH(int, speed);
    QFETCH(int, row);
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), record);
    auto form = f.open();
    auto* appearing = child<QComboBox>(form.get(), "Combo1(0)");
    // Only the bad field falls back: the disappearing step 40 still shows as 20, and corner,
    // colours, Check2 and the frame are read as written.
    QCOMPARE(appearing->currentIndex() < 0 ? -1 : appearing->currentText().toInt(), speed);
    QCOMPARE(child<QComboBox>(form.get(), "Combo1(1)")->currentText(), QStringLiteral("20"));
    QCOMPARE(form->gallery()->List1()->currentRow(), row);
    QCOMPARE(form->Label8ForeColor(), colour::Bgr(255));
    QVERIFY(child<QRadioButton>(form.get(), "Option7")->isChecked());
    QVERIFY(child<QCheckBox>(form.get(), "Check2")->isChecked());
    QVERIFY(child<QCheckBox>(form.get(), "Check3")->isChecked());
    QCOMPARE(child<Shape>(form.get(), "Shape4")->BorderColor(), colour::Bgr(65280));
}

void SettingsDialogTest::failedApplyKeepsTheDialogAndWritesNothing_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("sc.txt can't be written") << "sc.txt";
    QTest::newRow("bakgr.txt can't be written") << "bakgr.txt";
    QTest::newRow("background.txt can't be written") << "background.txt";
}

void SettingsDialogTest::failedApplyKeepsTheDialogAndWritesNothing()
{
    QFETCH(QString, blocked);
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    auto form = f.open();
    // A folder in its place: no file can replace it.
    f.data.remove(blocked);
    // mkpath puts a folder at the file's path, so writing that file fails.
    QVERIFY(QDir().mkpath(f.path(blocked)));
    const QByteArray sc = f.read(QStringLiteral("sc.txt"));
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));

    form->show();
    // Run at logon, the bottom-right corner and a font change are made so the checks can show none
    // of them reached the files, f.main or the autostart entries.
    click(child<QCheckBox>(form.get(), "Check1"));
    click(child<QWidget>(form.get(), "L2"));
    form->Combo2_Click();
    click(child<Command>(form.get(), "Command2"));

    QCOMPARE(f.messages.messages().size(), 1);
    const ShownMessage& shown = f.messages.messages().first();
    // A critical message naming the blocked file, with the exact text checked.
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.text, QStringLiteral("تعذّر حفظ الإعدادات في الملف \"%1\"، فلم يُحفظ شيء منها.\n"
                                        "تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة "
                                        "كافية، ثم أعد المحاولة.")
                             .arg(blocked));

    QVERIFY(form->isVisible());
    // Result 0: the dialog has neither accepted nor rejected, and it stays open with the choices
    // still set.
    QCOMPARE(form->result(), 0);
    QVERIFY(child<QCheckBox>(form.get(), "Check1")->isChecked());
    QVERIFY(child<QRadioButton>(form.get(), "Option6")->isChecked());
    QCOMPARE(f.read(QStringLiteral("sc.txt")), sc);
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    // extras.txt and background.txt were never created in this test, and the failed Apply must not
    // create them.
    QVERIFY(!f.data.exists(QStringLiteral("extras.txt")));
    QCOMPARE(QFileInfo(f.path(QStringLiteral("background.txt"))).isFile(), false);
    QCOMPARE(f.main.text6, QStringLiteral("0"));
    QCOMPARE(f.main.text4, QStringLiteral("Tahoma"));
    QVERIFY(f.autostartEntries().isEmpty());

    // Once the file can be written, the same Apply goes through with the choices kept.
    QVERIFY(QDir(f.path(blocked)).removeRecursively());
    click(child<Command>(form.get(), "Command2"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // The choices kept from before: L2's bottom-right corner and Check1's run at logon.
    QCOMPARE(storedSettings(f).right, true);
    QCOMPARE(storedSettings(f).bottom, true);
    QCOMPARE(f.main.text6, QStringLiteral("1"));
    QCOMPARE(readBackgroundSettings(f.path(QStringLiteral("background.txt"))).Text6, QStringLiteral("1"));
    QCOMPARE(f.autostartEntries(), QStringList{ownedEntry()});
}

// The choice of the desktop's notifications stands on the corner tab: shown as extras.txt holds it, stored by
// Apply beside the file's other lines, and gone from the file when turned off.
void SettingsDialogTest::desktopNotificationsChoiceIsLoadedAndStored()
{
    SettingsFixture f;
    // kQuietOffExtras plus one notifications line, so the box starts ticked.
    f.write(QStringLiteral("extras.txt"), QByteArray(testsupport::kQuietOffExtras) + "desktop_notifications=1\r\n");
    auto form = f.open();
    auto* choice = child<QCheckBox>(form.get(), "desktopNotices");
    QVERIFY(choice->isChecked());
    click(choice);
    click(child<Command>(form.get(), "Command2"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // Turning it off drops the line and keeps the file's other lines, such as
    // quiet_after_prayer=0.
    QVERIFY(!f.read(QStringLiteral("extras.txt")).contains("desktop_notifications"));
    QVERIFY(f.read(QStringLiteral("extras.txt")).contains("quiet_after_prayer=0"));

    // A second open reads the file Apply wrote, so the box starts unticked.
    auto again = f.open();
    auto* choiceAgain = child<QCheckBox>(again.get(), "desktopNotices");
    QVERIFY(!choiceAgain->isChecked());
    click(choiceAgain);
    click(child<Command>(again.get(), "Command2"));
    // Turning it on again adds the line after the others, each line ending in CR LF.
    QVERIFY(f.read(QStringLiteral("extras.txt")).contains("\r\ndesktop_notifications=1\r\n"));
}

// With room for one small file but not for four, Apply fails before it changes anything, and says so truly.
void SettingsDialogTest::applyOnANearlyFullDiskChangesNothing()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);  // frame off: "...,1,0,12648447"
    f.write(QStringLiteral("extras.txt"), testsupport::kQuietOffExtras);
    f.main.Svsetting();
    const QStringList files = {QStringLiteral("sc.txt"), QStringLiteral("extras.txt"), QStringLiteral("bakgr.txt"),
                               QStringLiteral("background.txt")};
    QList<QByteArray> before;
    for (const QString& file : files)
        before << f.read(file);

    // Room for the pictures and the files, then for one more page.
    constexpr qint64 kDiskSize = 128 * 1024;
    // The data folder is limited to 128 KiB and filled, then 4096 bytes are freed.
    testsupport::FullDisk disk(f.data.folder().dataFolder(), kDiskSize);
    disk.fill();
    disk.release(4096);
    if (!disk.isRealFileSystem())
        qInfo("No tmpfs could be mounted (not root?): a file-size limit stands in for the full disk");
    auto form = f.open();
    form->show();
    child<QTabWidget>(form.get(), "SSTab1")->setCurrentIndex(1);
    auto* check3 = child<QCheckBox>(form.get(), "Check3");
    // Two attempts: the second shows that after a failed Apply the dialog can try again and fails
    // the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        f.messages.clear();
        // Check3 is clicked only while unticked, so the second attempt doesn't untick it.
        if (!check3->isChecked())
            click(check3);
        QVERIFY(check3->isChecked());
        click(child<Command>(form.get(), "Command2"));

        QCOMPARE(f.messages.messages().size(), 1);
        QVERIFY(f.messages.messages().first().text.contains(QStringLiteral("فلم يُحفظ شيء منها")));
        QVERIFY(form->isVisible());
        // All four files keep their bytes, so none of them was partly replaced.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(f.read(files.at(i)), before.at(i));
        QCOMPARE(storedSettings(f).frame, 0);
    }

    // With room for the four new contents, and none for copies of the old ones (which are kept under second
    // names), the same Apply stores the frame. The file-size limit that stands in without a mount can only go.
    disk.release(disk.isRealFileSystem() ? 3 * 4096 : kDiskSize);
    // The same open dialog now applies, and sc.txt gets frame 1.
    click(child<Command>(form.get(), "Command2"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(storedSettings(f).frame, 1);
}

// When a file can't take its place and an earlier one can't be put back, the message says which hold the new
// settings; those that were put back hold the old ones.
void SettingsDialogTest::failedUndoIsTold()
{
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kRecord);
    f.main.Svsetting();
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));
    const QByteArray background = f.read(QStringLiteral("background.txt"));
    auto form = f.open();
    form->show();
    using Action = FileTransaction::Action;
    // The gate is asked before each step of the file transaction, and returning false makes that
    // step fail. Here it fails the replacement of bakgr.txt and the restoring of sc.txt and allows
    // every other step.
    form->setApplyGate([](const FileTransaction::Step& step) {
        const bool bakgrReplaced = step.action == Action::Replace && step.file == int(AppliedFile::BackgroundList);
        const bool scRestored = step.action == Action::Restore && step.file == int(AppliedFile::Popup);
        return !bakgrReplaced && !scRestored;
    });
    click(child<QCheckBox>(form.get(), "Check3"));
    // sc.txt is replaced before bakgr.txt, so when bakgr.txt fails, sc.txt has to be put back, and
    // that step is refused.
    click(child<Command>(form.get(), "Command2"));

    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().text,
             QStringLiteral("تعذّر حفظ الإعدادات في الملف \"bakgr.txt\"، وتعذّر إرجاع ما حُفظ قبله إلى ما كان "
                            "عليه: بقيت الإعدادات الجديدة في \"sc.txt\"، وبقيت السابقة في سائر الملفات.\n"
                            "تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة "
                            "كافية، ثم أعد المحاولة."));
    QVERIFY(form->isVisible());
    QCOMPARE(storedSettings(f).frame, 1);  // as told: sc.txt holds the new settings
    QVERIFY(!f.data.exists(QStringLiteral("extras.txt")));
    // bakgr.txt was never replaced and background.txt keeps its bytes; text4 stays as before.
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    QCOMPARE(f.read(QStringLiteral("background.txt")), background);
    QCOMPARE(f.main.text4, QStringLiteral("Tahoma"));
}

void SettingsDialogTest::timerBlinksThreeThings()
{
    SettingsFixture f;
    auto form = f.open();
    auto* command4 = child<Command>(form.get(), "Command4");
    auto* command2 = child<Command>(form.get(), "Command2");
    // Before any tick, Command4 is black, Command2 white and the gallery link blue (BGR
    // 0x00FF0000).
    QCOMPARE(command4->LightColor(), colour::Bgr(0));
    QCOMPARE(command2->LightColor(), colour::Bgr(0x00FFFFFF));
    QCOMPARE(form->gallery()->linkColor(), colour::Bgr(0x00FF0000));

    // A tick moves each to its second colour: Command4 blue, Command2 green and the link red,
    // which Label10 draws as QColor(255, 0, 0).
    form->Timer7_Timer();
    QCOMPARE(command4->LightColor(), colour::Bgr(0x00FF0000));
    QCOMPARE(command2->LightColor(), colour::Bgr(0x0000FF00));
    QCOMPARE(form->gallery()->linkColor(), colour::Bgr(0x000000FF));
    QCOMPARE(form->gallery()->Label10()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // A second tick returns all three to their first colours.
    form->Timer7_Timer();
    QCOMPARE(command4->LightColor(), colour::Bgr(0));
    QCOMPARE(command2->LightColor(), colour::Bgr(0x00FFFFFF));
    QCOMPARE(form->gallery()->linkColor(), colour::Bgr(0x00FF0000));

    // A colour set from elsewhere is left alone.
    command4->setLightColor(colour::Bgr(0x00123456));
    // Command4 now holds neither of its two colours, so the tick leaves it as it was set.
    form->Timer7_Timer();
    QCOMPARE(command4->LightColor(), colour::Bgr(0x00123456));
}

QORVEL_TEST(SettingsDialogTest)
#include "settings_dialog_test.moc"
