/*
 * Drives the settings dialog with each data row's choices: corner option, appear and disappear
 * speeds, the sound check box, a hooked font choice, text and frame colours and a gallery row. It
 * then presses Command2 and builds a fresh Form1 popup from the same data folder. The popup's side
 * texts, step texts, sound tag, label font and colour, frame shape and background picture are
 * checked against the row. The _data method supplies both the inputs and the expected popup texts;
 * the test fetches the inputs with QFETCH and checks the expected texts by column name with QTEST.
 * The dialog lives in an inner block, so it is gone before the popup reads the files.
 */
#include "controls/colour.h"
#include "controls/colour_palette.h"
#include "controls/command_button.h"
#include "controls/font_dialog.h"
#include "controls/shape.h"
#include "popup/popup_window.h"
#include "settings/background_gallery.h"
#include "settings/settings_dialog.h"
#include "settings_fixture.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

// What Apply in the settings dialog stores is what the popup made at the next Start shows: the dialog
// writes sc.txt typed, the popup reads it field by field as they come, and the two must agree.
class AppliedSettingsReachPopupTest : public QObject {
    Q_OBJECT
private slots:
    void popupShowsWhatApplyStored_data();
    void popupShowsWhatApplyStored();
};

namespace {

// Seed sc.txt written before each row opens the dialog, so every row starts from the same stored
// state and only its own choices differ.
const QByteArray kStart = "0,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#FALSE#,#FALSE#,0,0,0\r\n";

// Finds a control by object name anywhere under parent. A missing name aborts the whole run
// through qFatal, since every caller dereferences the result at once.
template <class T>
T* child(QWidget* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Clicks at the control's centre so the press lands inside the widget whatever its size.
void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Clicks the palette cell whose index in basicColours() matches bgr; a colour outside that list
// gives -1 and fails the row at the QVERIFY.
void pickColour(QWidget* form, colour::Bgr bgr)
{
    auto* palette = child<ColourPalette>(form, QStringLiteral("col"));
    const int cell = int(ColourPalette::basicColours().indexOf(bgr));
    QVERIFY(cell >= 0);
    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(cell).center());
}

}  // namespace

// Each row pairs the dialog inputs with the texts the popup must then hold; the last four columns
// are read only through QTEST, so their names must match the strings passed there.
void AppliedSettingsReachPopupTest::popupShowsWhatApplyStored_data()
{
    QTest::addColumn<QString>("corner");  // the dialog's corner option
    QTest::addColumn<QString>("appearSpeed");
    QTest::addColumn<QString>("disappearSpeed");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<colour::Bgr>("textColour");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<colour::Bgr>("frameColour");
    QTest::addColumn<int>("picture");  // the gallery's row, 0 for "1.jpg"
    QTest::addColumn<bool>("sound");
    // The popup's side texts and step texts it is expected to hold.
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("growStep");
    QTest::addColumn<QString>("shrinkStep");

    // In every row the expected grow and shrink steps are twice the appear and disappear speeds:
    // here 30 gives 60 and 70 gives 140.
    QTest::newRow("bottom right, framed, with sound")
        << "Option6"
        << "30"
        << "70"
        << "Amiri" << qreal(22.5) << true << false << colour::Bgr(0x00FF0000) << true << colour::Bgr(0x0000FF00) << 2
        << true << "True"
        << "True"
        << "60"
        << "140";
    // Frame is off here, so frameColour is never picked and only fills its column; both side texts
    // are expected as "False".
    QTest::newRow("top left, no frame, silent") << "Option8"
                                                << "100"
                                                << "10"
                                                << "Tahoma" << qreal(11) << false << true << colour::Bgr(0x000000FF)
                                                << false << colour::Bgr(0x00FFFFFF) << 4 << false << "False"
                                                << "False"
                                                << "200"
                                                << "20";
    // Option7 expects the vertical text "True" and the horizontal text "False", and speeds of 50
    // give steps of 100.
    QTest::newRow("bottom left") << "Option7"
                                 << "50"
                                 << "50"
                                 << "Times New Roman" << qreal(16) << false << false << colour::Bgr(0x00000000) << true
                                 << colour::Bgr(0x00FF0000) << 1 << true << "True"
                                 << "False"
                                 << "100"
                                 << "100";
}

void AppliedSettingsReachPopupTest::popupShowsWhatApplyStored()
{
    QFETCH(QString, corner);
    QFETCH(QString, appearSpeed);
    QFETCH(QString, disappearSpeed);
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(colour::Bgr, textColour);
    QFETCH(bool, frame);
    QFETCH(colour::Bgr, frameColour);
    QFETCH(int, picture);
    QFETCH(bool, sound);

    // The fixture outlives the dialog's block, so the popup built afterwards reads the files the
    // dialog wrote into the same folder.
    SettingsFixture f;
    f.write(QStringLiteral("sc.txt"), kStart);
    {
        auto form = f.open();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* tabs = child<QTabWidget>(form.get(), QStringLiteral("SSTab1"));

        tabs->setCurrentIndex(0);
        click(child<QWidget>(form.get(), corner));
        auto* appear = child<QComboBox>(form.get(), QStringLiteral("Combo1(0)"));
        auto* disappear = child<QComboBox>(form.get(), QStringLiteral("Combo1(1)"));
        // findText gives -1 for a speed the combo lacks, which clears the selection; the QCOMPAREs
        // below catch that.
        appear->setCurrentIndex(appear->findText(appearSpeed));
        disappear->setCurrentIndex(disappear->findText(disappearSpeed));
        QCOMPARE(appear->currentText(), appearSpeed);
        QCOMPARE(disappear->currentText(), disappearSpeed);
        auto* check2 = child<QCheckBox>(form.get(), QStringLiteral("Check2"));
        // Clicks only when the state differs, since a click toggles the box.
        if (check2->isChecked() != sound)
            click(check2);

        // Replaces the font dialog, so Command4 receives the row's family, size, bold and italic
        // without a window opening; the font passed in is ignored.
        FontDialogs::setHook([&](const QFont&) -> std::optional<QFont> {
            QFont chosen(family);
            chosen.setPointSizeF(pointSize);
            chosen.setBold(bold);
            chosen.setItalic(italic);
            return chosen;
        });
        click(child<Command>(form.get(), QStringLiteral("Command4")));

        tabs->setCurrentIndex(1);
        pickColour(form.get(), textColour);  // frame still off: the pick colours the text
        // The order is check box, then color2, then the pick: the comment above shows a pick made
        // while the frame is off goes to the text.
        if (frame) {
            click(child<QCheckBox>(form.get(), QStringLiteral("Check3")));
            click(child<QWidget>(form.get(), QStringLiteral("color2")));
            pickColour(form.get(), frameColour);
        }
        // Gallery row 0 holds 1.jpg, so the picture file expected later is named picture + 1.
        form->gallery()->List1()->setCurrentRow(picture);

        click(child<Command>(form.get(), QStringLiteral("Command2")));
        // The dialog must close Accepted, or the comparisons below would test settings that were
        // never applied.
        QCOMPARE(form->result(), int(QDialog::Accepted));
    }

    // The next Start builds a fresh popup from the files and the main window's font name.
    Form1 popup(f.data.folder(), &f.main);
    QTEST(popup.Text2.Text, "vertical");
    QTEST(popup.Text2.Tag, "horizontal");
    QTEST(popup.Text3, "growStep");
    QTEST(popup.Text1.Text, "shrinkStep");
    QCOMPARE(popup.Text1.Tag, sound ? QStringLiteral("1") : QStringLiteral("0"));

    const QFont font = child<QLabel>(&popup, QStringLiteral("Label1"))->font();
    QCOMPARE(font.family(), family);
    // Compared exactly, so a fractional size such as 22.5 must survive the write and read
    // unchanged.
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(child<QLabel>(&popup, QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
             textColour.toQColor());

    const auto* shape = child<Shape>(&popup, QStringLiteral("Shape1"));
    // The frame shape must be visible exactly when frame is on; its border colour is checked only
    // in that case.
    QCOMPARE(!shape->isHidden(), frame);
    if (frame)
        QCOMPARE(shape->borderColor(), frameColour.toQColor());

    // Both the file name and the shown pixels are checked: row picture 2 expects 3.jpg and a
    // centre pixel close to pictureColour(3).
    QCOMPARE(QFileInfo(popup.look().pictureFile).fileName(), QStringLiteral("%1.jpg").arg(picture + 1));
    const QImage shown = child<QLabel>(&popup, QStringLiteral("Image1"))->pixmap().toImage();
    QVERIFY(closeColour(shown.pixelColor(shown.rect().center()), SettingsFixture::pictureColour(picture + 1)));
}

QORVEL_TEST(AppliedSettingsReachPopupTest)
#include "applied_settings_reach_popup_test.moc"
