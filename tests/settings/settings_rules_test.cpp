/*
 * Checks the pure rules behind the settings dialog and the picture gallery as data-driven Qt
 * tests. Each _data slot fills a table, and its partner slot fetches one row and compares a
 * settingsrules or galleryrules result with it. The tables cover corner choice and marker places,
 * speed text against stored steps, font presets and blink swapping. They also cover picture
 * numbering, free default names, display-name checks with their round trip through the list file,
 * plain file names, selection after deletion and file-dialog filters. Only
 * highestPictureNumberIgnoresOtherFiles touches the file system, through its own temporary folder.
 */
#include "settings/settings_rules.h"
#include "core/list_file.h"
#include "core/text_codec.h"
#include "settings/gallery_rules.h"
#include "support/colour_test_support.h"
#include "support/test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using settingsrules::Corner;

// The dialog's and the gallery's rules, as tables.
class SettingsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void cornersAndMarkerPlaces_data();
    void cornersAndMarkerPlaces();
    void speedsShownAndStored_data();
    void speedsShownAndStored();
    void fontPresets_data();
    void fontPresets();
    void blinkSwapsOnlyItsTwoColours();
    void pictureNumbers_data();
    void pictureNumbers();
    void freeNameNumbers_data();
    void freeNameNumbers();
    void highestPictureNumberIgnoresOtherFiles();
    void displayNames_data();
    void displayNames();
    void plainPictureNames_data();
    void plainPictureNames();
    void selectionAfterDelete_data();
    void selectionAfterDelete();
    void dialogFilterOffersBothCases();
};

void SettingsRulesTest::cornersAndMarkerPlaces_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("marker");
    // Right puts the marker at x 1560 and left at x 60; top puts it at y 50 and bottom at y 900.
    QTest::newRow("top right") << true << false << int(Corner::TopRight) << QPoint(1560, 50);
    QTest::newRow("bottom right") << true << true << int(Corner::BottomRight) << QPoint(1560, 900);
    QTest::newRow("bottom left") << false << true << int(Corner::BottomLeft) << QPoint(60, 900);
    QTest::newRow("top left") << false << false << int(Corner::TopLeft) << QPoint(60, 50);
}

void SettingsRulesTest::cornersAndMarkerPlaces()
{
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(int, corner);
    QFETCH(QPoint, marker);
    // Corner, the two side tests and the marker place must all agree, so each row checks the
    // mapping both ways.
    QCOMPARE(int(settingsrules::cornerFromSides(right, bottom)), corner);
    QCOMPARE(settingsrules::isRight(Corner(corner)), right);
    QCOMPARE(settingsrules::isBottom(Corner(corner)), bottom);
    QCOMPARE(settingsrules::cornerMarkerPlace(right, bottom), marker);
}

void SettingsRulesTest::speedsShownAndStored_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("inList");
    // The shown speed is half the stored step.
    QTest::newRow("100 shows 50") << 100.0 << "50" << true;
    QTest::newRow("40 shows 20") << 40.0 << "20" << true;
    QTest::newRow("200 shows 100") << 200.0 << "100" << true;
    // Integer halving drops the remainder: 101 shows "50", not "50.5".
    QTest::newRow("odd step drops the half") << 101.0 << "50" << true;
    // A step can map to a text that the speed list does not offer, such as "7".
    QTest::newRow("15 is no item") << 15.0 << "7" << false;
    // A missing field read as 0 shows "0", which is not a list item.
    QTest::newRow("missing field") << 0.0 << "0" << false;
}

void SettingsRulesTest::speedsShownAndStored()
{
    QFETCH(double, step);
    QFETCH(QString, shown);
    QFETCH(bool, inList);
    QCOMPARE(settingsrules::speedTextForStep(step), shown);
    QCOMPARE(settingsrules::speedItems().contains(shown), inList);
    // Only listed texts are required to map back to twice their value, e.g. "20" gives 40.
    if (inList)
        QCOMPARE(settingsrules::stepForSpeedText(shown), shown.toDouble() * 2);
    // A list left without a selection stores the step of speed 50, never 0.
    QCOMPARE(settingsrules::stepForSpeedText(QString()), 100.0);
}

void SettingsRulesTest::fontPresets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Tahoma") << "Tahoma" << 13.0 << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 14.0 << true;
    QTest::newRow("Times New Roman") << "Times New Roman" << 14.0 << false;
    // Any unlisted name falls back to size 14, not bold.
    QTest::newRow("typed name") << "Amiri" << 14.0 << false;
    // Presets match names exactly, so a lower-case spelling gets the fallback.
    QTest::newRow("case matters") << "tahoma" << 14.0 << false;
}

void SettingsRulesTest::fontPresets()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QCOMPARE(settingsrules::fontPreset(name).size, size);
    QCOMPARE(settingsrules::fontPreset(name).bold, bold);
}

void SettingsRulesTest::blinkSwapsOnlyItsTwoColours()
{
    const colour::Bgr black(0), blue(0xFF0000), other(0x123456);
    // A colour equal to one of the two swaps to the other, and a third colour passes through
    // unchanged.
    QCOMPARE(settingsrules::blink(black, black, blue), blue);
    QCOMPARE(settingsrules::blink(blue, black, blue), black);
    QCOMPARE(settingsrules::blink(other, black, blue), other);
}

void SettingsRulesTest::pictureNumbers_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("added");
    // In every row the shown number is the larger of counter and highest, e.g. a stale counter 3
    // against a file numbered 9 gives 9.
    QTest::newRow("counter ahead, as usual") << 7 << 7 << 7 << 8;
    QTest::newRow("fresh install") << 0 << 1 << 1 << 2;
    QTest::newRow("missing counter") << 0 << 12 << 12 << 13;
    QTest::newRow("stale counter") << 3 << 9 << 9 << 10;
    QTest::newRow("negative counter") << -5 << 0 << 0 << 1;
    QTest::newRow("empty folder") << 0 << 0 << 0 << 1;
    // Nothing caps the number here: 32767 plus one gives 32768.
    QTest::newRow("at the limit") << 32767 << 32767 << 32767 << 32768;
}

void SettingsRulesTest::pictureNumbers()
{
    QFETCH(int, counter);
    QFETCH(int, highest);
    QFETCH(int, shown);
    QFETCH(int, added);
    QCOMPARE(galleryrules::defaultNameNumber(counter, highest), shown);
    // The add reads the counter again: one more than shown when the window wrote it.
    QCOMPARE(galleryrules::newPictureNumber(shown + 1, highest), added);
    // Even a stale or negative counter yields a number above every existing file, e.g.
    // newPictureNumber(-5, 0) exceeds 0.
    QVERIFY(galleryrules::newPictureNumber(counter, highest) > highest);
}

void SettingsRulesTest::freeNameNumbers_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("namesInUse");  // numbers of default names the gallery holds
    QTest::addColumn<QStringList>("otherNames");
    QTest::addColumn<int>("expected");
    QTest::newRow("free") << 2 << QList<int>{1} << QStringList() << 2;
    QTest::newRow("the delivered first entry") << 1 << QList<int>{1} << QStringList() << 2;
    // Counting up from 3, the numbers 3, 4 and 5 are taken, so 6 is the first free one; 7 being
    // taken does not matter.
    QTest::newRow("a run of names in use") << 3 << QList<int>{3, 4, 5, 7} << QStringList() << 6;
    // Only an exact match blocks a number. A different run of spaces, a trailing space or a
    // leading zero leaves 3 free.
    QTest::newRow("near names don't count")
        << 3 << QList<int>{}
        << QStringList{QStringLiteral("الخلفية رقم 3"), QStringLiteral("الخلفية رقم    3 "),
                       QStringLiteral("الخلفية رقم    03")}
        << 3;
    // With both 32766 and 32767 taken, the result stays at 32767 rather than going higher.
    QTest::newRow("never past the limit") << 32766 << QList<int>{32766, 32767} << QStringList() << 32767;
}

void SettingsRulesTest::freeNameNumbers()
{
    QFETCH(int, from);
    QFETCH(QList<int>, namesInUse);
    QFETCH(QStringList, otherNames);
    QFETCH(int, expected);
    QStringList names = otherNames;
    // Names in use are built with defaultDisplayName, so the rows do not depend on its exact
    // spacing.
    for (int n : namesInUse)
        names << galleryrules::defaultDisplayName(n);
    QCOMPARE(galleryrules::freeNameNumber(from, names), expected);
}

void SettingsRulesTest::highestPictureNumberIgnoresOtherFiles()
{
    QTemporaryDir dir;
    // Only names that are all digits with a .jpg extension in either case should count. 12.JPG and
    // 007.jpg (read as 7) count, while the .bmp, the .bak, the x-prefixed name and num.txt do not,
    // so the highest is 12.
    for (const char* name : {"1.jpg", "12.JPG", "007.jpg", "30.bmp", "40.jpg.bak", "x9.jpg", "num.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(galleryrules::highestPictureNumber(dir.path()), 12);
    // A folder that does not exist yields 0 rather than failing.
    QCOMPARE(galleryrules::highestPictureNumber(dir.filePath(QStringLiteral("missing"))), 0);
}

void SettingsRulesTest::displayNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("problem");
    const int none = int(galleryrules::NameProblem::None);
    const int duplicate = int(galleryrules::NameProblem::Duplicate);
    const int unstorable = int(galleryrules::NameProblem::Unstorable);
    QTest::newRow("new name") << "حديقة" << none;
    // Duplicates must match exactly: one space fewer is accepted, and "Sea" passes against the
    // stored "sea".
    QTest::newRow("equal") << "الخلفية رقم    2" << duplicate;
    QTest::newRow("differs by a space") << "الخلفية رقم   2" << none;
    QTest::newRow("differs by case") << "Sea" << none;
    // Empty or all-blank names and names containing a colon cannot be stored.
    QTest::newRow("empty") << "" << unstorable;
    QTest::newRow("blank") << "   " << unstorable;
    QTest::newRow("colon") << "a:b" << unstorable;
    const int cut = int(galleryrules::NameProblem::CutByReader);
    const int notInCodePage = int(galleryrules::NameProblem::NotInCodePage);
    // Brackets and an equals sign are rejected only together; either one alone is accepted.
    QTest::newRow("brackets and equals") << "صورتي ]-[ المفضلة = الزرقاء" << cut;
    QTest::newRow("brackets alone") << "صورتي ]-[ المفضلة" << none;
    QTest::newRow("equals alone") << "صورتي = الزرقاء" << none;
    // Characters outside the text codec's code page are rejected rather than stored altered.
    QTest::newRow("Farsi yeh") << "دریای آبی" << notInCodePage;
    QTest::newRow("emoji") << "بحر 🌊" << notInCodePage;
    QTest::newRow("alef wasla") << "ٱلبحر" << notInCodePage;
}

void SettingsRulesTest::displayNames()
{
    QFETCH(QString, name);
    QFETCH(int, problem);
    const QStringList existing{QStringLiteral("الخلفية الأساسية"), QStringLiteral("الخلفية رقم    2"),
                               QStringLiteral("sea")};
    const auto found = galleryrules::checkDisplayName(name, existing);
    QCOMPARE(int(found), problem);
    if (found == galleryrules::NameProblem::None) {
        // What is accepted comes back from bakgr.txt as typed.
        const QString line =
            textcodec::decode(textcodec::encode(listfile::formatPairLine(name, QStringLiteral("7.jpg"))));
        QCOMPARE(listfile::parsePairLine(line), std::optional(std::pair{name.trimmed(), QStringLiteral("7.jpg")}));
    } else if (found == galleryrules::NameProblem::CutByReader || found == galleryrules::NameProblem::NotInCodePage) {
        // The two rejection kinds that have their own messages must use one of two fixed openings.
        QVERIFY(galleryrules::messageFor(found).startsWith(QStringLiteral("لا يمكن")) ||
                galleryrules::messageFor(found).startsWith(QStringLiteral("يحتوي")));
    }
}

void SettingsRulesTest::plainPictureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    // Plain means a bare file name in the picture folder. Empty names, dot entries, any forward or
    // backward slash, and a drive-letter colon are refused.
    QTest::newRow("number") << "8.jpg" << true;
    QTest::newRow("other name") << "sea view.jpg" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << "../sc.txt" << false;
    QTest::newRow("dots alone") << ".." << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash") << "..\\..\\x.jpg" << false;
    QTest::newRow("sub-folder") << "sub/1.jpg" << false;
    QTest::newRow("drive") << "C:x.jpg" << false;
}

void SettingsRulesTest::plainPictureNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(galleryrules::isPlainPictureName(name), plain);
}

void SettingsRulesTest::selectionAfterDelete_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("selected");
    // Removing index 1 of five leaves the selection on index 1, the item that moved up. Removing
    // the last item selects the new last one, index 3.
    QTest::newRow("second of five") << 1 << 4 << 1;
    QTest::newRow("last of five") << 4 << 4 << 3;
    // With nothing selected (-1), the last of the remaining five, index 4, is chosen.
    QTest::newRow("nothing selected") << -1 << 5 << 4;
}

void SettingsRulesTest::selectionAfterDelete()
{
    QFETCH(int, removed);
    QFETCH(int, countAfter);
    QFETCH(int, selected);
    QCOMPARE(galleryrules::selectionAfterDelete(removed, countAfter), selected);
}

void SettingsRulesTest::dialogFilterOffersBothCases()
{
    // Pipe-separated description and pattern pairs become ";;"-joined Qt filters. Each description
    // is kept verbatim, and each extension is offered in lower and upper case with spaces between
    // patterns.
    QCOMPARE(galleryrules::toDialogFilter(QStringLiteral(
                 "All Images (*.JPG and *.BMP)|*.jpg;*.BMP|JPG Images Only (*.Jpg)|*.JPG|BMP Images (*.BMP)|*.BMP")),
             QStringLiteral("All Images (*.JPG and *.BMP) (*.jpg *.JPG *.bmp *.BMP);;"
                            "JPG Images Only (*.Jpg) (*.jpg *.JPG);;BMP Images (*.BMP) (*.bmp *.BMP)"));
}

QORVEL_TEST(SettingsRulesTest)
#include "settings_rules_test.moc"
