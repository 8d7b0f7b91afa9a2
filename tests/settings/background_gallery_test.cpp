/*
 * Exercises the background gallery on the settings dialog together with its add window putme and
 * rename window ReNameMe, checking both the lists in memory and what lands on disk: the name:file
 * pairs of bakgr.txt, the pictures under bakg and the counter in bakg/num.txt. Each test builds a
 * SettingsFixture with a given number of numbered pictures and replaces the file dialog through
 * FileDialogs::setHook, so no real dialog opens. It then opens the settings form and drives the
 * windows through their click handlers or real mouse clicks. Shown messages go to the fixture's
 * recorder, so tests count and read them instead of dismissing boxes.
 */
#include "settings/background_gallery.h"
#include "controls/command_button.h"
#include "controls/file_dialog.h"
#include "core/list_file.h"
#include "core/text_codec.h"
#include "settings/add_background_window.h"
#include "settings/gallery_rules.h"
#include "settings/rename_background_window.h"
#include "settings/settings_dialog.h"
#include "settings_fixture.h"
#include "support/colour_test_support.h"
#include "support/picture_bytes.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Names as the gallery holds them in memory, set against storedNames to tell memory and disk
// apart.
QStringList names(const BackgroundGallery* g)
{
    return g->displayNames();
}

// The pairs of "bakgr.txt" as a reader sees them.
QStringList storedNames(const SettingsFixture& f)
{
    // appendPairs fills both lists from the file; this helper keeps the first, the names.
    QStringList first;
    QStringList second;
    listfile::appendPairs(f.path(QStringLiteral("bakgr.txt")), first, second);
    return first;
}

// Same read as storedNames, keeping the second list, the picture file names.
QStringList storedFiles(const SettingsFixture& f)
{
    QStringList first;
    QStringList second;
    listfile::appendPairs(f.path(QStringLiteral("bakgr.txt")), first, second);
    return second;
}

// Trims the line end before converting; non-numeric content gives 0 through toInt.
int counter(const SettingsFixture& f)
{
    return f.read(QStringLiteral("bakg/num.txt")).trimmed().toInt();
}

// Clicks at the control's centre so the press lands inside it whatever its size.
void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

}  // namespace

// The gallery on the background tab with its add window putme and rename window ReNameMe.
class BackgroundGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void addWindowShowsTheCounterWithFourSpacesAndWritesNothing();
    void deliveredFolderTakesTheProposedName();
    void addStoresABmpUnchangedUnderTheNextNumber();
    void addButtonOpensTheWindowModally();
    void pictureFilterOffersEveryFormatShown_data();
    void pictureFilterOffersEveryFormatShown();
    void cancelledAddsAddNothingAndLeaveTheCounter_data();
    void cancelledAddsAddNothingAndLeaveTheCounter();
    void refusedNamesKeepTheWindowOpen_data();
    void refusedNamesKeepTheWindowOpen();
    void counterNeverReusesAPicturePresent_data();
    void counterNeverReusesAPicturePresent();
    void counterLimitAddsNothing();
    void unreadablePictureAddsNothing_data();
    void unreadablePictureAddsNothing();
    void pictureAtTheBoundsIsAdded();
    void nameBoxesShowTheirTextAtTheRight_data();
    void nameBoxesShowTheirTextAtTheRight();
    void renameReplacesTheNameOnly();
    void renameToTheSameNameWarns();
    void overlongNameIsShownCutAndItsLineKept_data();
    void overlongNameIsShownCutAndItsLineKept();
    void renameCancelReselectsTheEntry();
    void deleteFollowsItsRules_data();
    void deleteFollowsItsRules();
    void deleteNeverRemovesAFileOutsideTheFolder();
    void listThatCantBeSavedLosesNothing();
    void changesStayOnDiskAfterCancelAndComeBackTrimmed();
    void selectingPreviewsByContentAndKeepsThePreviewOnFailure();
    void moreLinkOpensTheMenuAndChangesColour();
};

// The proposed name is the fixed prefix, four spaces and the counter as read: num.txt holding 7
// proposes 7, while the file added later gets 8.jpg. Cancelling and reopening must propose the
// same name, and constructing the window must not create num.txt.
void BackgroundGalleryTest::addWindowShowsTheCounterWithFourSpacesAndWritesNothing()
{
    SettingsFixture f(5);
    f.write(QStringLiteral("bakg/num.txt"), "7\r\n");
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    QCOMPARE(window.windowTitle(), QStringLiteral(" إضافة خلفية جديدة "));
    QCOMPARE(window.Text1->text(), QStringLiteral("الخلفية رقم    7"));
    // Only the horizontal bits are compared; AlignAbsolute keeps the text at the right even though
    // the window runs right to left.
    QCOMPARE(window.Text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    QCOMPARE(window.Command1->Caption(), QStringLiteral("موافق"));
    QCOMPARE(window.Command2->Caption(), QStringLiteral("إلغاء الأمر"));
    window.Command2_Click();

    // Opening again and again proposes the same name and leaves num.txt as it was, or absent.
    putme again(f.data.folder(), form->gallery(), form.get());
    QCOMPARE(again.Text1->text(), QStringLiteral("الخلفية رقم    7"));
    QCOMPARE(f.read(QStringLiteral("bakg/num.txt")), QByteArray("7\r\n"));
    f.data.remove(QStringLiteral("bakg/num.txt"));
    // Only constructed, never shown or accepted: the check is that construction alone writes no
    // counter file.
    putme withoutCounter(f.data.folder(), form->gallery(), form.get());
    QVERIFY(!f.data.exists(QStringLiteral("bakg/num.txt")));
}

// A fresh install: OK on the name the window proposes adds the picture at the first try.
void BackgroundGalleryTest::deliveredFolderTakesTheProposedName()
{
    // Uses the delivered data folder rather than fixture pictures, so the proposed name must not
    // collide with any delivered name.
    testsupport::DataFixture data;
    testsupport::RecordingMainWindow main{data.folder()};
    testsupport::MessageRecorder messages;
    QTemporaryDir outside;
    const QString png = outside.filePath(QStringLiteral("sea.png"));
    SettingsFixture::writePicture(png, QColor(20, 60, 220), "PNG");
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return png; });
    Form3 form(data.folder(), &main);
    const QStringList delivered = names(form.gallery());

    // Two rounds check that the counter moves on after each add; the set of List2 file names must
    // grow by two, proving no picture was written over.
    for (int opening = 0; opening < 2; ++opening) {
        putme window(data.folder(), form.gallery(), &form);
        const QString proposed = window.Text1->text();
        QVERIFY2(!delivered.contains(proposed), qPrintable(proposed));
        window.Command1_Click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(names(form.gallery()).last(), proposed);
    }
    QCOMPARE(messages.messages().size(), 0);
    QCOMPARE(names(form.gallery()).size(), delivered.size() + 2);
    const QStringList files = form.gallery()->List2();
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), delivered.size() + 2);  // no picture overwritten
    // Clears the hook, whose lambda refers to png, a local of this test.
    FileDialogs::setHook({});
}

// With counter 7 and five pictures, the add copies the BMP byte for byte to bakg/8.jpg and appends
// the pair in memory and in bakgr.txt. It selects the new row 5 and previews it, and num.txt then
// holds 8. The hook also records the request to check the dialog's title and filter.
void BackgroundGalleryTest::addStoresABmpUnchangedUnderTheNextNumber()
{
    SettingsFixture f(5);
    f.write(QStringLiteral("bakg/num.txt"), "7\r\n");
    QTemporaryDir outside;
    const QString bmp = outside.filePath(QStringLiteral("sunset.BMP"));
    SettingsFixture::writePicture(bmp, QColor(10, 200, 30), "BMP");
    QFile source(bmp);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();

    FileDialogs::OpenRequest asked;
    FileDialogs::setHook([&](const FileDialogs::OpenRequest& r) {
        asked = r;
        return bmp;
    });
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    putme window(f.data.folder(), gallery, form.get());
    window.Text1->setText(QStringLiteral("غروب"));
    window.Command1_Click();

    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(asked.title, QStringLiteral(" إختر الصورة التي ترغب أن تكون خلفية للتذكير"));
    // Only the start of the filter is fixed here; its patterns are checked by
    // pictureFilterOffersEveryFormatShown.
    QVERIFY(asked.filter.startsWith(QLatin1String("All Images (*.JPG, *.JPEG, *.PNG and *.BMP) (")));
    QCOMPARE(f.read(QStringLiteral("bakg/8.jpg")), bytes);  // the BMP kept as it is, under a ".jpg" name
    QCOMPARE(names(gallery).last(), QStringLiteral("غروب"));
    QCOMPARE(gallery->List2().last(), QStringLiteral("8.jpg"));
    QCOMPARE(gallery->List1()->currentRow(), 5);
    QCOMPARE(gallery->List2Text(), QStringLiteral("8.jpg"));
    QVERIFY(closeColour(centreColour(gallery->Image1()), QColor(10, 200, 30)));
    QCOMPARE(storedNames(f).last(), QStringLiteral("غروب"));
    QCOMPARE(storedFiles(f).last(), QStringLiteral("8.jpg"));
    QCOMPARE(counter(f), 8);

    // Applied, the new picture becomes the popup's background.
    form->Command2_Click();
    QVERIFY(f.read(QStringLiteral("sc.txt")).contains("\"8.jpg\",5,"));
}

void BackgroundGalleryTest::addButtonOpensTheWindowModally()
{
    SettingsFixture f(2);
    auto form = f.open();
    form->show();
    QString seenTitle;
    // Command5 opens putme modally and blocks; this zero-delay shot runs inside that modal loop,
    // reads the title and cancels, so the click below returns. With no putme modal it returns
    // early and seenTitle stays empty, failing the comparison.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<putme*>(QApplication::activeModalWidget());
        if (!window)
            return;
        seenTitle = window->windowTitle();
        click(window->Command2);
    });
    click(form->findChild<Command*>(QStringLiteral("Command5")));
    QCOMPARE(seenTitle, QStringLiteral(" إضافة خلفية جديدة "));
    QCOMPARE(names(form->gallery()).size(), 2);
}

void BackgroundGalleryTest::pictureFilterOffersEveryFormatShown_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("offered");
    // Lower- and upper-case spellings of each extension, since the match below is case-sensitive.
    for (const char* name : {"a.jpg", "b.JPG", "c.jpeg", "d.JPEG", "e.png", "f.PNG", "g.bmp", "h.BMP"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("not a picture") << QStringLiteral("notes.txt") << false;
}

// The first filter of the file dialog, matched as case-sensitively as a Linux file system does.
void BackgroundGalleryTest::pictureFilterOffersEveryFormatShown()
{
    QFETCH(QString, fileName);
    QFETCH(bool, offered);
    // Takes the first ;;-separated filter, then the text after its last '(' minus the closing ')':
    // a filter "X (a b)" gives "a b", the space-separated wildcard patterns.
    const QString all = putme::pictureDialogFilter().section(QStringLiteral(";;"), 0, 0);
    const QString patterns = all.section(u'(', -1).chopped(1);
    bool matched = false;
    for (const QString& pattern : patterns.split(u' ', Qt::SkipEmptyParts))
        matched = matched || QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(fileName).hasMatch();
    QCOMPARE(matched, offered);

    // And a picture of that kind is added and previewed.
    if (!offered || !fileName.endsWith(QLatin1String("png"), Qt::CaseInsensitive))
        return;
    SettingsFixture f(1);
    QTemporaryDir outside;
    const QString png = outside.filePath(fileName);
    SettingsFixture::writePicture(png, QColor(200, 30, 160), "PNG");
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return png; });
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    window.Text1->setText(QStringLiteral("وردي"));
    window.Command1_Click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(closeColour(centreColour(form->gallery()->Image1()), QColor(200, 30, 160)));
}

void BackgroundGalleryTest::cancelledAddsAddNothingAndLeaveTheCounter_data()
{
    QTest::addColumn<bool>("fileDialogCancelled");
    QTest::newRow("cancel in the add window") << false;
    QTest::newRow("cancel in the file dialog") << true;
}

// Both ways of cancelling must leave num.txt at 4, bakgr.txt byte-identical and no bakg/5.jpg. The
// hook returns an empty path to play a cancelled file dialog and counts calls, so cancelling in
// the add window must show no file dialog at all.
void BackgroundGalleryTest::cancelledAddsAddNothingAndLeaveTheCounter()
{
    QFETCH(bool, fileDialogCancelled);
    SettingsFixture f(3);
    f.write(QStringLiteral("bakg/num.txt"), "4\r\n");
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));
    int dialogs = 0;
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) {
        ++dialogs;
        return QString();
    });
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    window.Text1->setText(QStringLiteral("لن تضاف"));
    if (fileDialogCancelled)
        window.Command1_Click();
    else
        window.Command2_Click();
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(dialogs, fileDialogCancelled ? 1 : 0);
    QCOMPARE(f.read(QStringLiteral("bakg/num.txt")), QByteArray("4\r\n"));
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    QCOMPARE(names(form->gallery()).size(), 3);
    QVERIFY(!f.data.exists(QStringLiteral("bakg/5.jpg")));
}

void BackgroundGalleryTest::refusedNamesKeepTheWindowOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    // The name in use is the second fixture picture's, four spaces included; rows with an empty
    // warning only require a colon in the message text.
    QTest::newRow("in use") << "الخلفية رقم    2"
                            << "عفواً هذا الإسم موجود مسبقاً...يرجى احتيار اسم آخر";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank") << "   "
                           << "";
    QTest::newRow("colon") << "بحر:ليل"
                           << "";
}

// Each refused name shows one warning with the error title and never reaches the file dialog. It
// leaves the window open with result 0 and Text2 empty, so nothing on disk changes; the name is
// checked before a picture is asked for.
void BackgroundGalleryTest::refusedNamesKeepTheWindowOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    SettingsFixture f(3);
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));
    const QByteArray counterBefore = f.read(QStringLiteral("bakg/num.txt"));
    int dialogs = 0;
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) {
        ++dialogs;
        return QString();
    });
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    window.Text1->setText(name);
    window.Command1_Click();

    QCOMPARE(f.messages.messages().size(), 1);
    const ShownMessage& shown = f.messages.messages().first();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.title, QStringLiteral("حدث خطأ أثناء التطبيق"));
    if (!warning.isEmpty())
        QCOMPARE(shown.text, warning);
    else
        QVERIFY(shown.text.contains(u':'));
    QCOMPARE(window.result(), 0);  // still open for another name
    QCOMPARE(window.Text2, QString());
    QCOMPARE(dialogs, 0);
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    QCOMPARE(f.read(QStringLiteral("bakg/num.txt")), counterBefore);  // nothing added, nothing written
}

void BackgroundGalleryTest::counterNeverReusesAPicturePresent_data()
{
    QTest::addColumn<QByteArray>("counterFile");
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<QString>("added");
    // The pictures 1 to 5 are there under the names "الخلفية رقم    1" to 5: the name moves on to 6.
    QTest::newRow("missing counter") << QByteArray() << "6"
                                     << "7.jpg";
    QTest::newRow("unreadable counter") << QByteArray("abc\r\n") << "6"
                                        << "7.jpg";
    QTest::newRow("stale counter") << QByteArray("2\r\n") << "6"
                                   << "7.jpg";
    QTest::newRow("counter at the last name") << QByteArray("5\r\n") << "6"
                                              << "7.jpg";
    QTest::newRow("counter ahead") << QByteArray("9\r\n") << "9"
                                   << "10.jpg";
}

// A missing counter is made by removing num.txt; any other row writes the raw bytes. The fifth
// picture must stay byte-identical. The next window must propose the number of the file just
// added, e.g. 7 after 7.jpg.
void BackgroundGalleryTest::counterNeverReusesAPicturePresent()
{
    QFETCH(QByteArray, counterFile);
    QFETCH(QString, shownNumber);
    QFETCH(QString, added);
    SettingsFixture f(5);
    if (counterFile.isEmpty())
        f.data.remove(QStringLiteral("bakg/num.txt"));
    else
        f.write(QStringLiteral("bakg/num.txt"), counterFile);
    const QByteArray fifth = f.read(QStringLiteral("bakg/5.jpg"));
    QTemporaryDir outside;
    const QString jpg = outside.filePath(QStringLiteral("new.jpg"));
    SettingsFixture::writePicture(jpg, Qt::white);
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return jpg; });

    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    QVERIFY(window.Text1->text().endsWith(QStringLiteral("    ") + shownNumber));
    window.Text1->setText(QStringLiteral("جديدة"));
    window.Command1_Click();

    QCOMPARE(form->gallery()->List2().last(), added);
    QCOMPARE(f.read(QStringLiteral("bakg/5.jpg")), fifth);
    QVERIFY(f.data.exists(QStringLiteral("bakg/") + added));
    // The next opening goes on from there.
    putme next(f.data.folder(), form->gallery(), form.get());
    QVERIFY(next.Text1->text().endsWith(u' ' + QString::number(added.section(u'.', 0, 0).toInt())));
}

// num.txt at 32767 with 32767.jpg already present leaves no next number. The add shows one message
// naming 32767, never opens the file dialog, adds nothing and closes Rejected.
void BackgroundGalleryTest::counterLimitAddsNothing()
{
    SettingsFixture f(2);
    f.write(QStringLiteral("bakg/num.txt"), "32767\r\n");
    SettingsFixture::writePicture(f.path(QStringLiteral("bakg/32767.jpg")), Qt::red);
    int dialogs = 0;
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) {
        ++dialogs;
        return QString();
    });
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    QCOMPARE(counter(f), 32767);  // a 16-bit counter can't go further
    window.Text1->setText(QStringLiteral("أخرى"));
    window.Command1_Click();
    QCOMPARE(f.messages.messages().size(), 1);
    QVERIFY(f.messages.messages().first().text.contains(QStringLiteral("32767")));
    QCOMPARE(dialogs, 0);
    QCOMPARE(names(form->gallery()).size(), 2);
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

void BackgroundGalleryTest::unreadablePictureAddsNothing_data()
{
    // A null value means no file is created; an empty but non-null value writes a 0-byte file.
    QTest::addColumn<QByteArray>("bytes");  // what the chosen file holds; null: it doesn't exist
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("told");

    const QString notAPicture = QStringLiteral("ليس صورة يمكن عرضها");
    QTest::newRow("missing file") << QByteArray() << "picture.jpg" << int(QMessageBox::Critical)
                                  << QStringLiteral("تعذّر نسخ الصورة المختارة");
    QTest::newRow("a text file named .jpg")
        << QByteArray("not a picture at all\r\n") << "note.jpg" << int(QMessageBox::Warning) << notAPicture;
    QTest::newRow("a 0-byte PNG") << QByteArray("") << "empty.png" << int(QMessageBox::Warning) << notAPicture;
    QTest::newRow("a JPEG cut inside its header")
        << testsupport::jpegBytes().left(200) << "cut.jpg" << int(QMessageBox::Warning) << notAPicture;
    // The size rows hold PNG headers only. A side of 10001 is refused, and so is 8000 × 5001, one
    // row over 40 million pixels; the message names width × height.
    QTest::newRow("a 20000 x 20000 PNG") << testsupport::pngHeaderOfSize(20000, 20000) << "huge.png"
                                         << int(QMessageBox::Warning) << QStringLiteral("(20000 × 20000 نقطة)");
    QTest::newRow("a PNG 10001 wide") << testsupport::pngHeaderOfSize(10001, 10) << "wide.png"
                                      << int(QMessageBox::Warning) << QStringLiteral("(10001 × 10 نقطة)");
    QTest::newRow("40 million pixels and one row more")
        << testsupport::pngHeaderOfSize(8000, 5001) << "many.png" << int(QMessageBox::Warning)
        << QStringLiteral("(8000 × 5001 نقطة)");
}

// A missing source is reported as Critical, since the copy fails; every other row as Warning. In
// each row the window is not accepted, and bakg still holds only the two fixture pictures and
// num.txt, so no partial copy is left.
void BackgroundGalleryTest::unreadablePictureAddsNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(int, icon);
    QFETCH(QString, told);
    SettingsFixture f(2);
    QTemporaryDir chosen;
    const QString source = chosen.filePath(fileName);
    // isNull, not isEmpty: the 0-byte row must still create its file.
    if (!bytes.isNull()) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));
    const QByteArray num = f.read(QStringLiteral("bakg/num.txt"));
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return source; });
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    window.Text1->setText(QStringLiteral("مرفوضة"));
    window.Command1_Click();
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(int(f.messages.messages().first().icon), icon);
    QVERIFY2(f.messages.messages().first().text.contains(told), qPrintable(f.messages.messages().first().text));
    QVERIFY(window.result() != int(QDialog::Accepted));
    QCOMPARE(names(form->gallery()).size(), 2);
    QCOMPARE(form->gallery()->List2().size(), 2);
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
    QCOMPARE(f.read(QStringLiteral("bakg/num.txt")), num);
    QCOMPARE(QDir(f.path(QStringLiteral("bakg"))).entryList(QDir::Files).size(), 3);  // 1.jpg, 2.jpg, num.txt
}

// A picture at the bounds is taken.
void BackgroundGalleryTest::pictureAtTheBoundsIsAdded()
{
    // A height of 10000 sits exactly at the side bound that the 10001 row crosses, with only
    // 100000 pixels; it must be added with no message.
    SettingsFixture f(2);
    QTemporaryDir chosen;
    const QString source = chosen.filePath(QStringLiteral("tall.png"));
    QImage tall(10, 10000, QImage::Format_RGB32);
    tall.fill(SettingsFixture::pictureColour(7));
    QVERIFY(tall.save(source, "PNG"));
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return source; });
    auto form = f.open();
    putme window(f.data.folder(), form->gallery(), form.get());
    window.Text1->setText(QStringLiteral("طويلة"));
    window.Command1_Click();
    QVERIFY(f.messages.messages().isEmpty());
    QCOMPARE(names(form->gallery()).size(), 3);
    QCOMPARE(storedFiles(f).size(), 3);
}

void BackgroundGalleryTest::nameBoxesShowTheirTextAtTheRight_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("add window") << false;
    QTest::newRow("rename window") << true;
}

// Where the name's ink lies in the box, in the right-to-left window as shown.
void BackgroundGalleryTest::nameBoxesShowTheirTextAtTheRight()
{
    // Row 1 is selected first so the rename window has an entry to open on.
    QFETCH(bool, rename);
    SettingsFixture f(2);
    auto form = f.open();
    form->gallery()->selectIndex(1);
    std::unique_ptr<QDialog> window;
    QLineEdit* box = nullptr;
    // Both windows are held through one unique_ptr<QDialog> so a single path serves both; it is
    // declared after form and so destroyed first.
    if (rename) {
        auto* w = new ReNameMe(form->gallery(), 1, form.get());
        box = w->Text1;
        window.reset(w);
    } else {
        auto* w = new putme(f.data.folder(), form->gallery(), form.get());
        box = w->Text1;
        window.reset(w);
    }
    box->setText(QStringLiteral("بحر"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Finds the leftmost pixel darker than gray 110, skipping a three-pixel margin so the box's
    // own edge is not counted. The text counts as right-aligned only if that ink starts past three
    // quarters of the width.
    const QImage shot = box->grab().toImage();
    int leftmostInk = shot.width();
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            if (qGray(shot.pixel(x, y)) < 110)
                leftmostInk = std::min(leftmostInk, x);
    QVERIFY2(leftmostInk > shot.width() * 3 / 4, qPrintable(QString::number(leftmostInk)));
}

// The rename window holds the entry's index as text in Text2 and its name in Text1. OK rewrites
// only the name half of that pair, leaving every file name and 2.jpg itself in place.
void BackgroundGalleryTest::renameReplacesTheNameOnly()
{
    SettingsFixture f(3);
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    gallery->selectIndex(1);
    ReNameMe window(gallery, gallery->selectedIndex(), form.get());
    QCOMPARE(window.windowTitle(), QStringLiteral("إعادة تسمية الخلفية"));
    QCOMPARE(window.Text2, QStringLiteral("1"));
    QCOMPARE(window.Text1->text(), QStringLiteral("الخلفية رقم    2"));
    window.Text1->setText(QStringLiteral("جبال"));
    window.Command1_Click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(storedNames(f), (QStringList{QStringLiteral("الخلفية رقم    1"), QStringLiteral("جبال"),
                                          QStringLiteral("الخلفية رقم    3")}));
    QCOMPARE(storedFiles(f), (QStringList{QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("3.jpg")}));
    QVERIFY(f.data.exists(QStringLiteral("bakg/2.jpg")));
}

void BackgroundGalleryTest::overlongNameIsShownCutAndItsLineKept_data()
{
    QTest::addColumn<int>("renamed");
    QTest::newRow("another entry renamed") << 2;
    QTest::newRow("the overlong entry renamed") << 1;
}

// Line two of bakgr.txt holds a name of over 100 KiB with leading spaces and a space before the
// colon, and the gallery shows it cut to kMaxDisplayNameLength. Renaming another entry must write
// that line back byte for byte; renaming the long entry replaces the whole line.
void BackgroundGalleryTest::overlongNameIsShownCutAndItsLineKept()
{
    QFETCH(int, renamed);
    SettingsFixture f(3);
    const QString overlong = QString(100 * 1024, u'س') + u' ' + QString(10, u'ل');
    const QByteArray overlongLine = textcodec::encode(u"  "_qs + overlong + u" :2.jpg"_qs);
    f.write(QStringLiteral("bakgr.txt"), textcodec::encode(u"الخلفية رقم    1:1.jpg\r\n"_qs) + overlongLine + "\r\n" +
                                             textcodec::encode(u"ثالثة:3.jpg\r\n"_qs));
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    QCOMPARE(names(gallery).value(1), overlong.left(galleryrules::kMaxDisplayNameLength));
    QCOMPARE(gallery->List2(), (QStringList{u"1.jpg"_qs, u"2.jpg"_qs, u"3.jpg"_qs}));

    gallery->selectIndex(renamed);
    ReNameMe window(gallery, renamed, form.get());
    // The rename box starts with the name as displayed, so for row 1 the cut length, not the
    // stored one.
    QCOMPARE(window.Text1->text().size(), names(gallery).value(renamed).size());
    window.Text1->setText(QStringLiteral("جبال"));
    window.Command1_Click();
    QCOMPARE(window.result(), int(QDialog::Accepted));

    const QList<QByteArray> lines = f.read(QStringLiteral("bakgr.txt")).split('\n');
    // Splitting three CRLF lines at '\n' leaves each with its '\r' and a fourth, empty piece.
    QCOMPARE(lines.size(), 4);  // three lines and the empty rest after the last line end
    if (renamed == 1) {
        QCOMPARE(lines.at(1), textcodec::encode(u"جبال:2.jpg\r"_qs));
    } else {
        QCOMPARE(lines.at(1).size(), overlongLine.size() + 1);
        QVERIFY(lines.at(1) == overlongLine + "\r");  // the whole line, byte for byte
        QCOMPARE(lines.at(2), textcodec::encode(u"جبال:3.jpg\r"_qs));
    }
}

// With Text1 left at the entry's own name, OK warns and keeps the window open with result 0. A
// single space is then refused with a second message, and bakgr.txt is unchanged by both.
void BackgroundGalleryTest::renameToTheSameNameWarns()
{
    SettingsFixture f(3);
    const QByteArray list = f.read(QStringLiteral("bakgr.txt"));
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    gallery->selectIndex(2);
    ReNameMe window(gallery, 2, form.get());
    window.Command1_Click();
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().text,
             QStringLiteral("عفواً هذا الاسم موجود مسبقاً لأحد الخلفيات ... يرجى اختيار اسم آخر"));
    QCOMPARE(f.messages.messages().first().title, QStringLiteral("حدث خطأ أثناء التطبيق"));
    QCOMPARE(window.result(), 0);
    window.Text1->setText(QStringLiteral(" "));
    window.Command1_Click();
    QCOMPARE(f.messages.messages().size(), 2);
    QCOMPARE(f.read(QStringLiteral("bakgr.txt")), list);
}

void BackgroundGalleryTest::renameCancelReselectsTheEntry()
{
    SettingsFixture f(3);
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    // The window is built for entry 1, then the selection moves to 2; cancelling must move it back
    // to the window's entry and keep the old name.
    ReNameMe window(gallery, 1, form.get());
    gallery->selectIndex(2);
    window.Text1->setText(QStringLiteral("لن تحفظ"));
    window.Command2_Click();
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(gallery->selectedIndex(), 1);
    QCOMPARE(names(gallery).at(1), QStringLiteral("الخلفية رقم    2"));
}

void BackgroundGalleryTest::deleteFollowsItsRules_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("warned");
    const QStringList all{"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"};
    // Row 0 is built in, so deleting it warns and changes nothing. Deleting the last of five
    // selects the new last, 3; deleting row 1 keeps the selection at 1, which now holds 3.jpg.
    // With nothing selected nothing is deleted and the selection ends on row 4.
    QTest::newRow("first is built in") << 0 << all << 0 << true;
    QTest::newRow("last of five") << 4 << QStringList{"1.jpg", "2.jpg", "3.jpg", "4.jpg"} << 3 << false;
    QTest::newRow("second of five") << 1 << QStringList{"1.jpg", "3.jpg", "4.jpg", "5.jpg"} << 1 << false;
    QTest::newRow("nothing selected") << -1 << all << 4 << false;
}

// A deleted entry's file leaves disk while every other numbered picture stays. The preview must
// show the selected row's picture, recognised by its number's colour.
void BackgroundGalleryTest::deleteFollowsItsRules()
{
    QFETCH(int, selected);
    QFETCH(QStringList, files);
    QFETCH(int, selectedAfter);
    QFETCH(bool, warned);
    SettingsFixture f(5);
    auto form = f.open();
    form->show();
    BackgroundGallery* gallery = form->gallery();
    // setCurrentRow(-1) clears the selection for the nothing-selected row.
    gallery->List1()->setCurrentRow(selected);
    QCOMPARE(gallery->selectedIndex(), selected);

    click(form->findChild<Command*>(QStringLiteral("Command6")));

    QCOMPARE(f.messages.messages().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(f.messages.messages().first().title, QStringLiteral("عذراً إنتبه"));
        QCOMPARE(f.messages.messages().first().text,
                 QStringLiteral("عفواً ... هذه الخلفية إحدى ثوابت البرنامج ... لا يمكن حذفها "));
    }
    QCOMPARE(gallery->List2(), files);
    QCOMPARE(storedFiles(f), files);
    QCOMPARE(names(gallery).size(), files.size());
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("%1.jpg").arg(i);
        QCOMPARE(f.data.exists(QStringLiteral("bakg/") + name), files.contains(name));
    }
    QCOMPARE(gallery->selectedIndex(), selectedAfter);
    QCOMPARE(gallery->List2ListIndex(), selectedAfter);
    // E.g. after deleting row 1, row 1 holds 3.jpg, so the preview must be close to
    // pictureColour(3).
    const int shownNumber = files.at(selectedAfter).section(u'.', 0, 0).toInt();
    QVERIFY(closeColour(centreColour(gallery->Image1()), SettingsFixture::pictureColour(shownNumber)));
}

void BackgroundGalleryTest::deleteNeverRemovesAFileOutsideTheFolder()
{
    SettingsFixture f(2);
    f.write(QStringLiteral("precious.txt"), "keep me");
    // The second entry names a file one level above bakg; deleting it must drop the entry from the
    // list yet leave precious.txt untouched.
    listfile::writePairs(f.path(QStringLiteral("bakgr.txt")),
                         {QStringLiteral("أولى"), QStringLiteral("مزورة"), QStringLiteral("ثالثة")},
                         {QStringLiteral("1.jpg"), QStringLiteral("../precious.txt"), QStringLiteral("2.jpg")});
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    gallery->selectIndex(1);
    gallery->Command6_Click();
    QCOMPARE(f.read(QStringLiteral("precious.txt")), QByteArray("keep me"));
    QCOMPARE(storedFiles(f), (QStringList{QStringLiteral("1.jpg"), QStringLiteral("2.jpg")}));
}

// With a directory where bakgr.txt was, every list change fails to save: delete, rename and add
// each show one more message. The gallery's lists, selection and name, 2.jpg on disk and the
// absence of 4.jpg show that memory did not change ahead of disk.
void BackgroundGalleryTest::listThatCantBeSavedLosesNothing()
{
    SettingsFixture f(3);
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    // A folder in the list file's place: it can be neither replaced nor written.
    f.data.remove(QStringLiteral("bakgr.txt"));
    // mkpath makes a directory at the list file's path, so it can be neither replaced nor written.
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("bakgr.txt"))));

    gallery->selectIndex(1);
    gallery->Command6_Click();
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().icon, QMessageBox::Critical);
    QVERIFY(f.messages.messages().first().text.contains(QStringLiteral("bakgr.txt")));
    QCOMPARE(gallery->List2().size(), 3);
    QCOMPARE(names(gallery).at(1), QStringLiteral("الخلفية رقم    2"));
    QVERIFY(f.data.exists(QStringLiteral("bakg/2.jpg")));  // not deleted while its entry stays
    QCOMPARE(gallery->selectedIndex(), 1);

    ReNameMe rename(gallery, 1, form.get());
    rename.Text1->setText(QStringLiteral("جديد"));
    rename.Command1_Click();
    QCOMPARE(f.messages.messages().size(), 2);
    QCOMPARE(names(gallery).at(1), QStringLiteral("الخلفية رقم    2"));
    QCOMPARE(rename.result(), 0);

    QTemporaryDir outside;
    const QString jpg = outside.filePath(QStringLiteral("a.jpg"));
    SettingsFixture::writePicture(jpg, Qt::darkBlue);
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return jpg; });
    putme add(f.data.folder(), gallery, form.get());
    add.Text1->setText(QStringLiteral("إضافة"));
    add.Command1_Click();
    QCOMPARE(f.messages.messages().size(), 3);
    QCOMPARE(gallery->List2().size(), 3);
    QCOMPARE(names(gallery).size(), 3);
    QVERIFY(!f.data.exists(QStringLiteral("bakg/4.jpg")));
}

// The add is written to disk at once, so Command1 on the form, Cancel, does not undo it. Memory
// keeps the name's surrounding spaces, while a later open reads it back trimmed.
void BackgroundGalleryTest::changesStayOnDiskAfterCancelAndComeBackTrimmed()
{
    SettingsFixture f(2);
    QTemporaryDir outside;
    const QString jpg = outside.filePath(QStringLiteral("a.jpg"));
    SettingsFixture::writePicture(jpg, Qt::darkBlue);
    FileDialogs::setHook([&](const FileDialogs::OpenRequest&) { return jpg; });
    {
        auto form = f.open();
        putme window(f.data.folder(), form->gallery(), form.get());
        window.Text1->setText(QStringLiteral("  ليل  "));
        window.Command1_Click();
        QCOMPARE(names(form->gallery()).last(), QStringLiteral("  ليل  "));
        form->Command1_Click();  // Cancel keeps the gallery's changes
    }
    auto again = f.open();
    QCOMPARE(names(again->gallery()), (QStringList{QStringLiteral("الخلفية رقم    1"),
                                                   QStringLiteral("الخلفية رقم    2"), QStringLiteral("ليل")}));
    QCOMPARE(again->gallery()->List2().last(), QStringLiteral("4.jpg"));
}

// 2.jpg is rewritten with PNG content under its .jpg name, so the preview must follow the bytes,
// not the extension. 3.jpg holds text, so selecting it moves List2ListIndex to 2 but leaves the
// previous picture shown.
void BackgroundGalleryTest::selectingPreviewsByContentAndKeepsThePreviewOnFailure()
{
    SettingsFixture f(3);
    SettingsFixture::writePicture(f.path(QStringLiteral("bakg/2.jpg")), QColor(250, 250, 0), "PNG");
    f.write(QStringLiteral("bakg/3.jpg"), "not a picture");
    auto form = f.open();
    BackgroundGallery* gallery = form->gallery();
    gallery->List1()->setCurrentRow(1);
    QCOMPARE(gallery->List2ListIndex(), 1);
    QVERIFY(closeColour(centreColour(gallery->Image1()), QColor(250, 250, 0)));
    gallery->List1()->setCurrentRow(2);
    QCOMPARE(gallery->List2ListIndex(), 2);
    QVERIFY(closeColour(centreColour(gallery->Image1()), QColor(250, 250, 0)));  // kept
}

// Clicking Label10 at (5,5) must ask the main window once for its menu at that point in global
// coordinates. An Enter event sets the link to one colour and a mouse move over the parent page
// sets it to another. The move is sent both through QTest and as a direct event.
void BackgroundGalleryTest::moreLinkOpensTheMenuAndChangesColour()
{
    SettingsFixture f(1);
    auto form = f.open();
    form->show();
    BackgroundGallery* gallery = form->gallery();
    QLabel* link = gallery->Label10();
    QCOMPARE(link->text(), QStringLiteral("المزيد..."));
    // The label must be at least as wide as its text needs, so the link text is not clipped.
    QVERIFY(link->width() >= link->sizeHint().width());

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.main.tryMenuAt.size(), 1);
    QCOMPARE(f.main.tryMenuAt.first(), link->mapToGlobal(QPoint(5, 5)));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(link, &enter);
    QCOMPARE(gallery->linkColor(), colour::Bgr(0x000000FF));
    QWidget* page = link->parentWidget();
    QTest::mouseMove(page, QPoint(2, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), page->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    QCOMPARE(gallery->linkColor(), colour::Bgr(0x00FF0000));
}

QORVEL_TEST(BackgroundGalleryTest)
#include "background_gallery_test.moc"
