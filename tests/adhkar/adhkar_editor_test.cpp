/*
 * Tests the adhkar editor window (Form4) through an EditorFixture, which owns a temporary data
 * folder, a recorder of shown messages and a main-window object that logs calls such as
 * seldate_click and Wiswis2_click. Each test writes group files and opens the editor. It then
 * picks a mode with Command2 (add), Command3 (edit) or Command4 (delete), fills Text1, presses
 * Command1, and compares the list, the file bytes, the messages and the reload calls. The tests
 * read the file right after f.click, so they expect it to return once the save is done. A
 * QTest::mouseClick on Command1 returns while the save still runs, so those tests poll saving().
 */
#include "adhkar/entry_text.h"
#include "controls/twips.h"
#include "core/builtin_list.h"
#include "editor_fixture.h"
#include "support/test_main.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

namespace {

// The title of every error box, compared whole, so the spaces around the words must match exactly.
const QString kErrorTitle = u"    حدث خطأ    "_qs;
// Five distinct entries, so the delete tests can tell which neighbour becomes selected.
const QStringList kFive{u"الأول"_qs, u"الثاني"_qs, u"الثالث"_qs, u"الرابع"_qs, u"الخامس"_qs};

// The window's height with frame and title bar; where the platform reports no frame, the editor assumes the
// design's own.
int outerHeight(const QWidget& w)
{
    // Outer height minus client height is the frame; it can be zero where the platform reports no
    // frame.
    const int frame = w.frameGeometry().height() - w.height();
    // The fallback is the design's outer minus inner height, 3720 − 3255 = 465 twips, added to the
    // client height.
    return w.height() + (frame > 0 ? frame : twips::toPixels(3720 - 3255));
}

}  // namespace

// The adhkar editor on a temporary data folder: loading, the three modes, and every change saved at once.
class AdhkarEditorTest : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot feeds rows to the slot of the same name, which QTest runs once per row.
    void opensWithTheGroupsEntries_data();
    void opensWithTheGroupsEntries();
    void groupOneEditsOnlyTheAddedEntries();
    void addsSeveralLines();
    void addShowsBeforeTheFileHasIt();
    void clicksOnAddCountOnce_data();
    void clicksOnAddCountOnce();
    void addAcceptsEveryLineEnd_data();
    void addAcceptsEveryLineEnd();
    void trailingLineEndAddsEmptyEntryUntilFinished();
    void blankInputIsRefused_data();
    void blankInputIsRefused();
    void unstorableInputIsRefusedWhole_data();
    void unstorableInputIsRefusedWhole();
    void overlongPasteOrDropIsRefusedAtOnce_data();
    void overlongPasteOrDropIsRefusedAtOnce();
    void editsInPlace();
    void hugeEntryInTheFileIsKeptAndShownCut();
    void entryTooLongForTheInputBoxIsShownCutAndKept_data();
    void entryTooLongForTheInputBoxIsShownCutAndKept();
    void everyLineNotChangedIsWrittenBackAsItWas_data();
    void everyLineNotChangedIsWrittenBackAsItWas();
    void fullGroupRefusesTheWholeInput_data();
    void fullGroupRefusesTheWholeInput();
    void fileThatCannotBeShownWholeIsNotEdited_data();
    void fileThatCannotBeShownWholeIsNotEdited();
    void entryTooLongToShowWholeAsksFirst_data();
    void entryTooLongToShowWholeAsksFirst();
    void unstorableEditIsRefused_data();
    void unstorableEditIsRefused();
    void withoutSelectionNothingChangesAndTheUserIsToldWhy_data();
    void withoutSelectionNothingChangesAndTheUserIsToldWhy();
    void deleteSelectsTheNextEntry_data();
    void deleteSelectsTheNextEntry();
    void failedSaveShowsWhatTheFileHolds();
    void modeLayouts_data();
    void modeLayouts();
    void finishingClearsInputOnlyAfterEdit();
    void movesUpOnceAfterShowing();
    void closingReloadsPopupList();
    void closingWhileSavingKeepsTheChange();
};

void AdhkarEditorTest::opensWithTheGroupsEntries_data()
{
    // Each row gives the group the editor opens on and the entries it must list. The same four
    // files are written in every row, so each row shows which file its group reads and that the
    // other files are ignored.
    QTest::addColumn<ActiveGroup>("group");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("1 all10") << ActiveGroup::Builtin << QStringList{u"مضافة"_qs};
    QTest::newRow("2 mor10") << ActiveGroup::Morning << QStringList{u"صباح 1"_qs, u"صباح 2"_qs};
    QTest::newRow("3 aft10") << ActiveGroup::Evening << QStringList{u"مساء 1"_qs, u"مساء 2"_qs, u"مساء 3"_qs};
    // Quran10.txt is written in every row, yet this group is expected to list nothing.
    QTest::newRow("4 has no file here") << ActiveGroup::QuranSupplications << QStringList{};
    QTest::newRow("by the time of day has no file") << ActiveGroup::ByTimeOfDay << QStringList{};
    QTest::newRow("none read yet has no file") << ActiveGroup::None << QStringList{};
}

void AdhkarEditorTest::opensWithTheGroupsEntries()
{
    QFETCH(ActiveGroup, group);
    QFETCH(QStringList, entries);
    // The fixture takes the group that is active on opening; tests that pass none read and write
    // mor10.txt.
    EditorFixture f(group);
    f.writeGroup({u"مضافة"_qs}, u"all10.txt"_qs);
    f.writeGroup({u"صباح 1"_qs, u"صباح 2"_qs}, u"mor10.txt"_qs);
    f.writeGroup({u"مساء 1"_qs, u"مساء 2"_qs, u"مساء 3"_qs}, u"aft10.txt"_qs);
    f.writeGroup({u"قرآن"_qs}, u"Quran10.txt"_qs);
    f.open();

    QCOMPARE(f.items(), entries);
    // Label3 shows the entry count as a plain number. Add stays enabled on an empty group, while
    // edit and delete need at least one entry.
    QCOMPARE(f.label("Label3")->text(), QString::number(entries.size()));
    QVERIFY(f.button("Command2")->isEnabled());
    QCOMPARE(f.button("Command3")->isEnabled(), !entries.isEmpty());
    QCOMPARE(f.button("Command4")->isEnabled(), !entries.isEmpty());
    // Nothing is selected on opening, and Label4 stays hidden.
    QVERIFY(!f.selected());
    QVERIFY(f.label("Label4")->isHidden());
}

void AdhkarEditorTest::groupOneEditsOnlyTheAddedEntries()
{
    EditorFixture f(ActiveGroup::Builtin);
    f.writeGroup({u"أولى"_qs, u"ثانية"_qs}, u"all10.txt"_qs);
    f.open();
    QCOMPARE(f.items(), (QStringList{u"أولى"_qs, u"ثانية"_qs}));

    // all10.txt holds only the user's additions to the built-in group. The built-in texts must
    // never appear in the list or be written to the file.
    f.click("Command2");
    f.Text1()->setPlainText(u"ثالثة"_qs);
    f.click("Command1");
    // The file becomes the two old entries plus the new one, in that order.
    QCOMPARE(f.data.read("all10.txt"), EditorFixture::entryLines({u"أولى"_qs, u"ثانية"_qs, u"ثالثة"_qs}));
    for (const QString& builtin : builtinAdhkar())
        QVERIFY(!f.items().contains(builtin));
    // Editing this group must not create mor10.txt.
    QVERIFY(!f.data.exists("mor10.txt"));
}

void AdhkarEditorTest::addsSeveralLines()
{
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    QStringList atReload;
    // Records the file's entries at the moment the popup is told to reload, to prove the save
    // finished before seldate_click.
    f.main.onCall = [&](const QString& call) {
        if (call == u"seldate_click"_qs)
            atReload = f.fileEntries();
    };
    f.open();

    f.click("Command2");
    // CR LF input gives two entries, each stored on its own line ending in "|pkdk" and CR LF.
    f.Text1()->setPlainText(u"سبحان الله\r\nالحمد لله"_qs);
    f.click("Command1");

    QVERIFY(f.data.read("mor10.txt").endsWith(textcodec::encode(u"سبحان الله|pkdk\r\nالحمد لله|pkdk\r\n"_qs)));
    QCOMPARE(f.fileEntries(), (QStringList{u"قديمة"_qs, u"سبحان الله"_qs, u"الحمد لله"_qs}));
    QCOMPARE(f.items(), f.fileEntries());
    // The last added entry ends up selected.
    QCOMPARE(f.selected(), std::optional(u"الحمد لله"_qs));
    QCOMPARE(f.main.count(u"seldate_click"_qs), 1);
    QCOMPARE(atReload, f.fileEntries());  // the popup reloads what is already saved
    QVERIFY(f.messages.messages().isEmpty());
    // The box keeps the input, now with LF line ends, so the same text can be added again.
    QCOMPARE(f.Text1()->toPlainText(), u"سبحان الله\nالحمد لله"_qs);  // kept for another press
}

void AdhkarEditorTest::addShowsBeforeTheFileHasIt()
{
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(u"سبحان الله"_qs);

    // Nothing waits for the disk: the list has the entry when the click returns, the file follows.
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    QCOMPARE(f.items(), (QStringList{u"قديمة"_qs, u"سبحان الله"_qs}));
    QCOMPARE(f.selected(), std::optional(u"سبحان الله"_qs));
    // The write is still running after the mouse click returns.
    QVERIFY(f.editor->saving());
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);  // the popup reloads the file, so only once it holds the entry

    // QTRY_VERIFY spins the event loop until its timeout, letting the save finish.
    QTRY_VERIFY(!f.editor->saving());
    QCOMPARE(f.fileEntries(), f.items());
    QCOMPARE(f.main.count(u"seldate_click"_qs), 1);
}

void AdhkarEditorTest::clicksOnAddCountOnce_data()
{
    QTest::addColumn<QStringList>("clicks");  // "click", "double click", "wait" (until the file has the change)
    QTest::addColumn<int>("added");

    // A double click delivers press, release, double-click and release, and must add only once.
    QTest::newRow("a double click") << QStringList{u"double click"_qs} << 1;
    // Three clicks while the first save is pending must still add the text once.
    QTest::newRow("a second click before the file has the first")
        << QStringList{u"click"_qs, u"click"_qs, u"click"_qs} << 1;
    // After the save has finished, a further click adds a second copy.
    QTest::newRow("a second click after it: the text is added again")
        << QStringList{u"click"_qs, u"wait"_qs, u"click"_qs} << 2;
}

void AdhkarEditorTest::clicksOnAddCountOnce()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, added);
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(u"سبحان الله"_qs);

    Command* add = f.button("Command1");
    for (const QString& c : clicks) {
        if (c == u"click"_qs) {
            QTest::mouseClick(add, Qt::LeftButton);
        } else if (c == u"double click"_qs) {
            // These press/release pairs mirror what a real double click sends, so the editor sees
            // both the click and the double-click event.
            QTest::mousePress(add, Qt::LeftButton);
            QTest::mouseRelease(add, Qt::LeftButton);
            QTest::mouseDClick(add, Qt::LeftButton);
            QTest::mouseRelease(add, Qt::LeftButton);
        } else {
            // "wait" lets the pending save finish before the next click.
            QTRY_VERIFY(!f.editor->saving());
        }
    }
    // Every row ends with no save pending, so the comparisons below see the final state.
    QTRY_VERIFY(!f.editor->saving());

    QStringList expected{u"قديمة"_qs};
    for (int i = 0; i < added; ++i)
        expected << u"سبحان الله"_qs;
    QCOMPARE(f.items(), expected);
    QCOMPARE(f.fileEntries(), expected);
    // The popup is reloaded once per completed add, so the seldate_click count equals added.
    QCOMPARE(f.main.count(u"seldate_click"_qs), added);
}

void AdhkarEditorTest::addAcceptsEveryLineEnd_data()
{
    QTest::addColumn<QString>("input");
    // All three line-end styles must split into the same two entries.
    QTest::newRow("CR LF") << u"أ\r\nب"_qs;
    QTest::newRow("LF") << u"أ\nب"_qs;
    QTest::newRow("CR") << u"أ\rب"_qs;
}

void AdhkarEditorTest::addAcceptsEveryLineEnd()
{
    QFETCH(QString, input);
    EditorFixture f;
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(input);
    f.click("Command1");
    QCOMPARE(f.fileEntries(), (QStringList{u"أ"_qs, u"ب"_qs}));
}

void AdhkarEditorTest::trailingLineEndAddsEmptyEntryUntilFinished()
{
    EditorFixture f;
    f.open();
    f.click("Command2");
    // The trailing CR LF leaves an empty last line, which is listed and stored as an empty entry:
    // "|pkdk" with nothing before it.
    f.Text1()->setPlainText(u"سبحان الله\r\n"_qs);
    f.click("Command1");
    QCOMPARE(f.items(), (QStringList{u"سبحان الله"_qs, QString()}));
    QCOMPARE(f.data.read("mor10.txt"), textcodec::encode(u"سبحان الله|pkdk\r\n|pkdk\r\n"_qs));
    // The empty entry is the one selected.
    QCOMPARE(f.selected(), std::optional(QString()));

    // Finishing drops the empty entry from the list, and the count falls from 2 to 1.
    f.click("Command5");
    QCOMPARE(f.items(), QStringList{u"سبحان الله"_qs});
    QCOMPARE(f.label("Label3")->text(), u"1"_qs);
}

void AdhkarEditorTest::blankInputIsRefused_data()
{
    QTest::addColumn<QString>("input");
    // An empty box and a box of only spaces both count as blank.
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << u"    "_qs;
}

void AdhkarEditorTest::blankInputIsRefused()
{
    QFETCH(QString, input);
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    const QByteArray before = f.data.read("mor10.txt");
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(input);
    f.click("Command1");

    // Exactly one critical error box is shown, and the list, the file and the popup are all left
    // unchanged.
    QCOMPARE(f.messages.messages().size(), 1);
    const ShownMessage& m = f.messages.messages().first();
    QCOMPARE(m.text, u"يرجى كتابة نص في المربع المخصص كي تتم الإضافة "_qs);
    QCOMPARE(m.title, kErrorTitle);
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(f.items(), QStringList{u"قديمة"_qs});
    QCOMPARE(f.data.read("mor10.txt"), before);
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);
}

void AdhkarEditorTest::unstorableInputIsRefusedWhole_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("named");  // what the message must name

    // The second column is a fragment the refusal text must contain, such as the quoted bar here.
    QTest::newRow("bar") << u"سبحان الله | 33"_qs << u"«|»"_qs;
    QTest::newRow("brackets and equals") << u"[1]-[سبحان الله=33]"_qs << u"«]-["_qs;
    QTest::newRow("bad second line") << u"سبحان الله\r\nالحمد|لله\r\nالله أكبر"_qs << u"السطر رقم 2"_qs;
    // Characters the file's code page cannot hold are refused rather than lost on saving.
    QTest::newRow("outside the code page") << u"مِنۢ بَعْدِ"_qs << u"لا يمكن حفظها"_qs;
    QTest::newRow("Farsi letter") << u"خدای بزرگ"_qs << u"لا يمكن حفظها"_qs;
    // 1024*1024/11 = 95325 repeats of an 11-character phrase give 1,048,575 characters on one
    // line.
    QTest::newRow("pasted 1 MB entry") << u"سبحان الله "_qs.repeated(1024 * 1024 / 11) << u"أطول من أن تظهر"_qs;
}

void AdhkarEditorTest::unstorableInputIsRefusedWhole()
{
    QFETCH(QString, input);
    QFETCH(QString, named);
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    const QByteArray before = f.data.read("mor10.txt");
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(input);
    f.click("Command1");

    QCOMPARE(f.messages.messages().size(), 1);
    QVERIFY2(f.messages.messages().first().text.contains(named), qPrintable(f.messages.messages().first().text));
    QCOMPARE(f.items(), QStringList{u"قديمة"_qs});
    // Nothing of the input is stored, not even its valid lines.
    QCOMPARE(f.data.read("mor10.txt"), before);
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);
}

void AdhkarEditorTest::hugeEntryInTheFileIsKeptAndShownCut()
{
    // Whatever the file holds stays there unless the user changes the list; the list line holds only its start.
    EditorFixture f;
    // A 1,048,576-character entry with no spaces or line ends.
    const QString huge(1024 * 1024, u'ذ');
    f.writeGroup({u"قديمة"_qs, huge});
    const QByteArray before = f.data.read("mor10.txt");
    f.open();
    // entries() holds the entry whole, while its list row shows only the start.
    QCOMPARE(f.editor->entries().size(), 2);
    QCOMPARE(f.editor->entries().length(1), huge.size());
    QCOMPARE(f.items().first(), u"قديمة"_qs);
    QVERIFY(huge.startsWith(f.items().last()));
    // The row text is at most 301 characters and the row stays under 100 pixels high.
    QVERIFY(f.items().last().size() <= 301);
    QVERIFY(f.List1()->visualItemRect(f.List1()->item(1)).height() < 100);
    // Opening alone writes nothing.
    QCOMPARE(f.data.read("mor10.txt"), before);
    f.click("Command2");
    f.Text1()->setPlainText(u"جديدة"_qs);
    f.click("Command1");
    // Adding appends the new line after the untouched bytes, the huge entry included.
    QCOMPARE(f.data.read("mor10.txt"), before + EditorFixture::entryLines({u"جديدة"_qs}));
}

void AdhkarEditorTest::entryTooLongForTheInputBoxIsShownCutAndKept_data()
{
    QTest::addColumn<QString>("edit");  // what the user does to the start shown in the box
    QTest::addColumn<int>("answer");    // to the question before the whole entry is replaced
    QTest::addColumn<bool>("replaced");

    QTest::newRow("saved untouched: kept whole") << QString() << int(QMessageBox::Yes) << false;
    QTest::newRow("shortened, then No") << u"shorten"_qs << int(QMessageBox::No) << false;
    QTest::newRow("shortened, then Yes") << u"shorten"_qs << int(QMessageBox::Yes) << true;
    QTest::newRow("still too long: refused") << u"append"_qs << int(QMessageBox::Yes) << false;
}

void AdhkarEditorTest::entryTooLongForTheInputBoxIsShownCutAndKept()
{
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    EditorFixture f;
    QString longEntry;
    // Numbered phrases are added until the text passes three times kMaxEntryLength, so it cannot
    // fit the input box.
    for (int i = 0; longEntry.size() < 3 * entrytext::kMaxEntryLength; ++i)
        longEntry += QStringLiteral("ذكر %1 ").arg(i);
    longEntry = longEntry.trimmed();
    f.writeGroup({u"أ"_qs, longEntry, u"ج"_qs});
    const QByteArray before = f.data.read("mor10.txt");
    f.open();
    f.click("Command3");
    f.clickItem(1);

    // The box shows the first kMaxEntryLength characters followed by U+2026, the horizontal
    // ellipsis.
    const QString shown = longEntry.left(entrytext::kMaxEntryLength) + QChar(0x2026);
    QCOMPARE(f.Text1()->toPlainText(), shown);
    // The recorder gives this answer to the question asked before the replacement.
    f.messages.setAnswer(QMessageBox::StandardButton(answer));
    QString typed = shown;
    if (edit == u"shorten"_qs)
        typed = u"ذكر معدل"_qs;
    else if (edit == u"append"_qs)
        typed += u"ب"_qs;
    // With no edit the box keeps the cut text. Saving it unchanged keeps the whole entry and asks
    // nothing.
    if (!edit.isEmpty())
        f.Text1()->setPlainText(typed);
    f.click("Command1");

    if (replaced)
        QCOMPARE(f.data.read("mor10.txt"), EditorFixture::entryLines({u"أ"_qs, typed, u"ج"_qs}));
    else
        QCOMPARE(f.data.read("mor10.txt"), before);
    // The editor's entry keeps the full original text unless the replacement went through.
    QCOMPARE(f.editor->entries().text(1), replaced ? typed : longEntry);
    if (edit.isEmpty()) {
        QVERIFY(f.messages.messages().isEmpty());
    } else {
        QCOMPARE(f.messages.messages().size(), 1);
        const QString asked = f.messages.messages().first().text;
        // Only the shortened case's question contains the original length; the "append" case's
        // single message does not.
        QVERIFY2(asked.contains(QString::number(longEntry.size())) == (edit == u"shorten"_qs), qPrintable(asked));
    }
}

void AdhkarEditorTest::everyLineNotChangedIsWrittenBackAsItWas_data()
{
    QTest::addColumn<QString>("action");  // delete or edit
    QTest::addColumn<int>("row");

    QTest::newRow("delete the first entry") << u"delete"_qs << 0;
    // Row 39000 comes after eight inserted blocks, so its file line is 39000 + 8 × 3 = 39024.
    QTest::newRow("delete one past what a list box holds") << u"delete"_qs << 39000;
    QTest::newRow("delete the last entry") << u"delete"_qs << 39999;
    QTest::newRow("edit one past what a list box holds") << u"edit"_qs << 35000;
}

void AdhkarEditorTest::everyLineNotChangedIsWrittenBackAsItWas()
{
    // 40,000 entries, more than the old list box held, among lines that give none.
    QFETCH(QString, action);
    QFETCH(int, row);
    EditorFixture f;
    QList<QByteArray> lines;
    QList<int> lineOfEntry;
    // Every 5000 entries, a comment, a line without the separator and a blank line are inserted.
    // None of these gives an entry, so each block shifts the file lines by 3 against the entry
    // rows.
    for (int i = 0; i < 40000; ++i) {
        if (i % 5000 == 0) {
            lines << textcodec::encode(u"# ملاحظة شخصية %1\r\n"_qs.arg(i)) << textcodec::encode(u"سطر بلا فاصل\r\n"_qs)
                  << "\r\n";
        }
        // Records each entry's index in lines, so the expected bytes can be edited at that place.
        lineOfEntry << int(lines.size());
        lines << textcodec::encode(u"ذكر رقم %1|pkdk\r\n"_qs.arg(i));
    }
    // A comment line after the last entry, which must survive too.
    lines << textcodec::encode(u"# آخر سطر\r\n"_qs);
    f.data.write("mor10.txt", lines.join());
    f.open();
    QCOMPARE(f.label("Label3")->text(), u"40000"_qs);
    // All 40,000 entries are listed.
    QCOMPARE(f.List1()->count(), 40000);

    if (action == u"delete"_qs) {
        f.click("Command4");
        f.List1()->setCurrentRow(row);
        f.click("Command1");
        // Only that entry's line goes; every other byte must come back unchanged.
        lines.removeAt(lineOfEntry.at(row));
    } else {
        f.click("Command3");
        f.List1()->setCurrentRow(row);
        QCOMPARE(f.Text1()->toPlainText(), u"ذكر رقم %1"_qs.arg(row));
        f.Text1()->setPlainText(u"ذكر معدل"_qs);
        f.click("Command1");
        // The edit replaces just that line with the new entry's encoded form.
        lines[lineOfEntry.at(row)] = EditorFixture::entryLines({u"ذكر معدل"_qs});
    }
    QVERIFY(f.messages.messages().isEmpty());
    QCOMPARE(f.data.read("mor10.txt"), lines.join());
    // One change gives one popup reload.
    QCOMPARE(f.main.count(u"seldate_click"_qs), 1);
}

void AdhkarEditorTest::fullGroupRefusesTheWholeInput_data()
{
    QTest::addColumn<int>("count");  // entries already in the group
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("added");

    // kMaxItems − 1 entries leave room for exactly one more.
    QTest::newRow("room for one, one added") << listfile::kMaxItems - 1 << u"أ"_qs << true;
    // Two lines for one free place: the whole input is refused, not only the second line.
    QTest::newRow("room for one, two added") << listfile::kMaxItems - 1 << u"أ\nب"_qs << false;
    QTest::newRow("full") << listfile::kMaxItems << u"أ"_qs << false;
    // An over-full group of 40000 still opens and lists them all, but takes nothing more.
    QTest::newRow("over full") << 40000 << u"أ"_qs << false;
}

void AdhkarEditorTest::fullGroupRefusesTheWholeInput()
{
    QFETCH(int, count);
    QFETCH(QString, input);
    QFETCH(bool, added);
    EditorFixture f;
    // Each entry is "x" with the separator, repeated to the row's count.
    const QByteArray before = QByteArray("x|pkdk\r\n").repeated(count);
    f.data.write("mor10.txt", before);
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(input);
    f.click("Command1");

    if (added) {
        QVERIFY(f.messages.messages().isEmpty());
        // splitLines gives the lines the editor stores, so the expected bytes follow the same
        // split.
        QCOMPARE(f.data.read("mor10.txt"), before + EditorFixture::entryLines(entrytext::splitLines(input)));
    } else {
        QCOMPARE(f.messages.messages().size(), 1);
        const QString told = f.messages.messages().first().text;
        QVERIFY2(told.contains(u"لا تتسع المجموعة لأكثر من %1 عبارة"_qs.arg(listfile::kMaxItems)), qPrintable(told));
        QCOMPARE(f.data.read("mor10.txt"), before);
        QCOMPARE(f.List1()->count(), count);
    }
}

void AdhkarEditorTest::fileThatCannotBeShownWholeIsNotEdited_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");  // what the message says

    // A folder named mor10.txt makes the read fail.
    QTest::newRow("a folder in its place") << u"folder"_qs << u"تعذرت قراءة الملف «mor10.txt»"_qs;
    // kMostEntries + 1 lines of "x|" with LF, one more than the editor will list.
    QTest::newRow("more entries than the editor lists") << u"too many"_qs << u"أكبر من أن تعرضه هذه النافذة"_qs;
}

void AdhkarEditorTest::fileThatCannotBeShownWholeIsNotEdited()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    EditorFixture f;
    if (kind == u"folder"_qs)
        f.data.write("mor10.txt/inner.txt", "x|pkdk\r\n");
    else
        f.data.write("mor10.txt", QByteArray("x|\n").repeated(GroupEntries::kMostEntries + 1));
    // A folder has no bytes to compare, so its inner file is checked instead.
    const QByteArray before = kind == u"folder"_qs ? QByteArray() : f.data.read("mor10.txt");
    f.open();

    // The message comes once the window shows, so the count is polled.
    QTRY_COMPARE(f.messages.messages().size(), 1);  // once the window shows
    QVERIFY2(f.messages.messages().first().text.contains(told), qPrintable(f.messages.messages().first().text));
    QCOMPARE(f.List1()->count(), 0);
    // All three mode buttons stay disabled.
    for (const char* mode : {"Command2", "Command3", "Command4"})
        QVERIFY(!f.button(mode)->isEnabled());

    // Reached anyway, a mode reads the file again, refuses again and writes nothing.
    f.editor->Command2_Click();
    QCOMPARE(f.editor->mode(), EditorMode::None);
    f.editor->Command1_Click();
    QTRY_VERIFY(!f.editor->saving());
    // Three messages in all: one on opening, one from Command2_Click and one from Command1_Click.
    QCOMPARE(f.messages.messages().size(), 3);
    if (kind == u"folder"_qs)
        QCOMPARE(f.data.read("mor10.txt/inner.txt"), QByteArray("x|pkdk\r\n"));
    else
        QCOMPARE(f.data.read("mor10.txt"), before);
    // Nothing was saved, so the popup is not reloaded.
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);
}

void AdhkarEditorTest::entryTooLongToShowWholeAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes stores it") << int(QMessageBox::Yes);
    QTest::newRow("No keeps the list") << int(QMessageBox::No);
}

void AdhkarEditorTest::entryTooLongToShowWholeAsksFirst()
{
    QFETCH(int, answer);
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    f.open();
    QString longEntry;
    // A phrase is repeated until the text reaches 1500 characters, then the trailing space is
    // trimmed.
    while (longEntry.size() < 1500)
        longEntry += u"سبحان الله وبحمده سبحان الله العظيم "_qs;
    longEntry = longEntry.trimmed();
    // These check the premise: the long text does not show whole in the reminder in this font,
    // while a short one does.
    QVERIFY(!entrytext::showsWholeInReminder(longEntry, u"MS Sans Serif"_qs));
    QVERIFY(entrytext::showsWholeInReminder(u"سبحان الله وبحمده"_qs, u"MS Sans Serif"_qs));

    f.messages.setAnswer(QMessageBox::StandardButton(answer));
    f.click("Command2");
    // A short line then the long one; only the long line causes the question.
    f.Text1()->setPlainText(u"قصيرة\r\n"_qs + longEntry);
    f.click("Command1");
    QCOMPARE(f.messages.messages().size(), 1);
    // The question is for one such entry. On Yes both lines are stored; on No neither is.
    QCOMPARE(f.messages.messages().first().text, entrytext::tooLongToShowQuestion(1));
    const QStringList expected =
        answer == QMessageBox::Yes ? QStringList{u"قديمة"_qs, u"قصيرة"_qs, longEntry} : QStringList{u"قديمة"_qs};
    QCOMPARE(f.fileEntries(), expected);
    QCOMPARE(f.entryTexts(), expected);
    // The file, the editor's entries and the list rows must all agree.
    QCOMPARE(f.items().size(), expected.size());
}

void AdhkarEditorTest::overlongPasteOrDropIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("typed");     // already in the box
    QTest::addColumn<bool>("selectTyped");  // the insert replaces what was typed
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("drop");  // dropped rather than pasted
    QTest::addColumn<bool>("accepted");

    // A megabyte of one letter, with no spaces or line breaks.
    const QString megabyte(1024 * 1024, u'س');
    // Exactly kMaxEntryLength characters, the longest single line that is accepted.
    const QString limit(entrytext::kMaxEntryLength, u'ح');
    QString manyShortLines;
    while (manyShortLines.size() < 1024 * 1024)
        manyShortLines += u"سبحان الله وبحمده\r\n"_qs;
    // 600 characters already typed on the line.
    const QString typed(600, u'ل');

    QTest::newRow("1 MB without spaces or line ends") << QString() << false << megabyte << false << false;
    QTest::newRow("dropped, the same") << QString() << false << megabyte << true << false;
    QTest::newRow("1 MB after a short line") << QString() << false << (u"قصيرة\n"_qs + megabyte) << false << false;
    QTest::newRow("as long as an entry may be") << QString() << false << limit << false << true;
    QTest::newRow("one more than that") << QString() << false << (limit + u'ح') << false << false;
    // Over a megabyte in total, but every line is short, so the paste is taken.
    QTest::newRow("1 MB of short lines") << QString() << false << manyShortLines << false << true;
    // 600 typed plus 1500 inserted make one line of 2100 characters, which is expected to pass the
    // limit.
    QTest::newRow("joins the typed line past the limit") << typed << false << limit.left(1500) << false << false;
    // With the typed text selected, the insert replaces it and leaves a 1500-character line.
    QTest::newRow("replaces the typed line") << typed << true << limit.left(1500) << false << true;
    // The leading line break puts the 1500 characters on a line of their own.
    QTest::newRow("starts a line of its own") << typed << false << (u"\n"_qs + limit.left(1500)) << false << true;
}

void AdhkarEditorTest::overlongPasteOrDropIsRefusedAtOnce()
{
    QFETCH(QString, typed);
    QFETCH(bool, selectTyped);
    QFETCH(QString, inserted);
    QFETCH(bool, drop);
    QFETCH(bool, accepted);
    EditorFixture f;
    f.writeGroup({u"قديمة"_qs});
    f.open();
    f.click("Command2");
    QPlainTextEdit* box = f.Text1();
    box->setPlainText(typed);
    // The cursor goes to the end, and for selectTyped it extends back to the start, so the insert
    // replaces the typed text.
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    if (selectTyped)
        cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);

    if (drop) {
        // The drop is sent as enter, move and drop events to the viewport, where QPlainTextEdit
        // takes drags.
        auto* mime = new QMimeData;
        mime->setText(inserted);
        const QPoint at = box->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box->viewport(), &drop);
        delete mime;
    } else {
        QGuiApplication::clipboard()->setText(inserted);
        box->paste();
    }

    // A refused insert leaves the typed text as it was. An accepted one follows the row's
    // replace-or-append rule, with CR LF turned into LF as the box holds it.
    QString expected = accepted ? (selectTyped ? inserted : typed + inserted) : typed;
    expected.replace(u"\r\n"_qs, u"\n"_qs);
    QCOMPARE(box->toPlainText().size(), expected.size());
    // Compared as a bool, so that a failure does not print two megabyte-long strings.
    QCOMPARE(box->toPlainText() == expected, true);
    if (accepted) {
        QVERIFY(f.messages.messages().isEmpty());
    } else {
        QCOMPARE(f.messages.messages().size(), 1);
        // The refusal begins with the TooLong problem's message.
        QVERIFY(f.messages.messages().first().text.startsWith(entrytext::messageFor(entrytext::Problem::TooLong)));
    }
    // Nothing reaches the file; the box is only the input.
    QCOMPARE(f.fileEntries(), QStringList{u"قديمة"_qs});
}

void AdhkarEditorTest::editsInPlace()
{
    EditorFixture f;
    f.writeGroup({u"أ"_qs, u"ب"_qs, u"ج"_qs});
    f.open();
    f.click("Command3");
    // Choosing an item in edit mode loads its text into the box.
    f.clickItem(1);
    QCOMPARE(f.Text1()->toPlainText(), u"ب"_qs);

    f.Text1()->setPlainText(u"بَاء - معدلة"_qs);
    f.click("Command1");
    QCOMPARE(f.fileEntries(), (QStringList{u"أ"_qs, u"بَاء - معدلة"_qs, u"ج"_qs}));
    QCOMPARE(f.items(), f.fileEntries());
    // The edited entry keeps row 1 and stays selected.
    QCOMPARE(f.selected(), std::optional(u"بَاء - معدلة"_qs));
    QCOMPARE(f.main.count(u"seldate_click"_qs), 1);
}

void AdhkarEditorTest::unstorableEditIsRefused_data()
{
    QTest::addColumn<QString>("edited");
    // A line break is accepted when adding but refused in an edit, which replaces a single entry.
    QTest::newRow("line break") << u"سطر\nآخر"_qs;
    QTest::newRow("bar") << u"أ|ب"_qs;
    QTest::newRow("brackets and equals") << u"[1]-[أ=ب]"_qs;
    QTest::newRow("blank") << u"   "_qs;
}

void AdhkarEditorTest::unstorableEditIsRefused()
{
    QFETCH(QString, edited);
    EditorFixture f;
    f.writeGroup({u"أ"_qs, u"ب"_qs});
    const QByteArray before = f.data.read("mor10.txt");
    f.open();
    f.click("Command3");
    f.clickItem(0);
    f.Text1()->setPlainText(edited);
    f.click("Command1");

    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().title, kErrorTitle);
    QCOMPARE(f.items(), (QStringList{u"أ"_qs, u"ب"_qs}));
    QCOMPARE(f.data.read("mor10.txt"), before);
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);
}

void AdhkarEditorTest::withoutSelectionNothingChangesAndTheUserIsToldWhy_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("action");  // the button the message names
    QTest::newRow("edit") << QByteArray("Command3") << u"حفظ التعديل"_qs;
    QTest::newRow("delete") << QByteArray("Command4") << u"حذف"_qs;
}

void AdhkarEditorTest::withoutSelectionNothingChangesAndTheUserIsToldWhy()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, action);
    EditorFixture f;
    f.writeGroup({u"أ"_qs, u"ب"_qs});
    const QByteArray before = f.data.read("mor10.txt");
    f.open();
    f.click(mode.constData());
    f.Text1()->setPlainText(u"جديد"_qs);
    // Each press shows the warning again, so two presses give two messages.
    for (int press = 1; press <= 2; ++press) {
        f.click("Command1");
        QCOMPARE(f.messages.messages().size(), press);
    }
    QCOMPARE(f.items(), (QStringList{u"أ"_qs, u"ب"_qs}));
    QCOMPARE(f.data.read("mor10.txt"), before);
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);
    const ShownMessage& shown = f.messages.messages().first();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QVERIFY2(shown.text.contains(u"اضغط على العبارة في القائمة"_qs), qPrintable(shown.text));
    // The message quotes the action button's caption in double quotes.
    QVERIFY2(shown.text.contains(u'"' + action + u'"'), qPrintable(shown.text));
    QCOMPARE(f.Text1()->toPlainText(), u"جديد"_qs);  // what was typed stays for when an entry is chosen
}

void AdhkarEditorTest::deleteSelectsTheNextEntry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selectedAfter");  // empty: nothing selected

    // Deleting row 2 of five selects the entry that moves into its place, kFive[3].
    QTest::newRow("third of five") << 5 << 2 << kFive.at(3);
    // Deleting the last selects the new last entry, kFive[3].
    QTest::newRow("last of five") << 5 << 4 << kFive.at(3);
    QTest::newRow("first of five") << 5 << 0 << kFive.at(1);
    // Deleting the only entry leaves nothing selected.
    QTest::newRow("the only one") << 1 << 0 << QString();
}

void AdhkarEditorTest::deleteSelectsTheNextEntry()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QString, selectedAfter);
    EditorFixture f;
    const QStringList entries = kFive.mid(0, count);
    f.writeGroup(entries);
    f.open();
    f.click("Command4");
    f.clickItem(row);
    f.click("Command1");

    QStringList expected = entries;
    expected.removeAt(row);
    QCOMPARE(f.fileEntries(), expected);
    QCOMPARE(f.items(), expected);
    // value_or together with has_value tells "nothing selected" apart from a selected empty entry.
    QCOMPARE(f.selected().value_or(QString()), selectedAfter);
    QCOMPARE(f.selected().has_value(), !selectedAfter.isEmpty());
    QCOMPARE(f.main.count(u"seldate_click"_qs), 1);
    if (expected.isEmpty())
        QCOMPARE(f.data.read("mor10.txt"), QByteArray());
}

void AdhkarEditorTest::failedSaveShowsWhatTheFileHolds()
{
    EditorFixture f;
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(u"سبحان الله"_qs);
    // A file written inside mor10.txt turns that path into a folder after the editor has opened.
    f.data.write("mor10.txt/blocked", "");  // a folder now where the group file should be: it can't be replaced
    f.click("Command1");

    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().icon, QMessageBox::Critical);
    QVERIFY(f.messages.messages().first().text.contains(u"mor10.txt"_qs));
    // The list shows nothing added, so it matches the file rather than the input.
    QVERIFY(f.items().isEmpty());
    QCOMPARE(f.Text1()->toPlainText(), u"سبحان الله"_qs);  // nothing typed is lost
    QCOMPARE(f.main.count(u"seldate_click"_qs), 0);
}

void AdhkarEditorTest::modeLayouts_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("expectedMode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("prompt");  // empty: prompt and input box hidden
    QTest::addColumn<int>("listHeight");

    // Heights are in twips. Add and edit keep the list at 1785 so the prompt and box fit below it;
    // delete hides them and lengthens the list to 3735.
    QTest::newRow("add") << QByteArray("Command2") << int(EditorMode::Add) << u"أضف"_qs
                         << u"ادخل العبارة ( أو العبارات كل واحدة في سطر ) المراد اضافتها الى البرنامج هنا : "_qs
                         << 1785;
    QTest::newRow("edit") << QByteArray("Command3") << int(EditorMode::Edit) << u"حفظ التعديل"_qs << u"التعديل"_qs
                          << 1785;
    QTest::newRow("delete") << QByteArray("Command4") << int(EditorMode::Delete) << u"حذف"_qs << QString() << 3735;
}

void AdhkarEditorTest::modeLayouts()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, expectedMode);
    QFETCH(QString, action);
    QFETCH(QString, prompt);
    QFETCH(int, listHeight);
    EditorFixture f;
    f.writeGroup({u"أ"_qs});
    Form4& editor = f.open();
    // Opened with no mode, the window is 3255 twips high inside its frame.
    QCOMPARE(editor.height(), twips::toPixels(3255));
    QCOMPARE(editor.mode(), EditorMode::None);

    f.click(mode.constData());
    QCOMPARE(int(editor.mode()), expectedMode);
    QCOMPARE(f.button("Command1")->Caption(), action);
    QVERIFY(f.button("Command1")->isVisible());
    for (const char* name : {"Command2", "Command3", "Command4"})
        QVERIFY(!f.button(name)->isEnabled());
    QCOMPARE(f.label("Label2")->isVisible(), !prompt.isEmpty());
    QCOMPARE(f.Text1()->isVisible(), !prompt.isEmpty());
    if (!prompt.isEmpty())
        QCOMPARE(f.label("Label2")->text(), prompt);
    QCOMPARE(f.List1()->height(), twips::toPixels(listHeight));
    // Entering a mode grows the window to 6510 twips of outer height.
    QCOMPARE(outerHeight(editor), twips::toPixels(6510));
    // The lower panel is in view.
    QVERIFY(editor.rect().contains(f.button("Command1")->geometry()));

    f.click("Command5");
    QCOMPARE(int(editor.mode()), expectedMode);  // finishing leaves the mode as it was
    // Finishing shrinks it to 3720 twips, re-enables the mode buttons and shows the prompt and box
    // again.
    QCOMPARE(outerHeight(editor), twips::toPixels(3720));
    for (const char* name : {"Command2", "Command3", "Command4"})
        QVERIFY(f.button(name)->isEnabled());
    QVERIFY(f.label("Label2")->isVisible());
    QVERIFY(f.Text1()->isVisible());
    QCOMPARE(f.List1()->height(), twips::toPixels(1785));
}

void AdhkarEditorTest::finishingClearsInputOnlyAfterEdit()
{
    EditorFixture f;
    f.writeGroup({u"أ"_qs});
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(u"نص"_qs);
    f.click("Command5");
    // Finishing after add keeps the typed text.
    QCOMPARE(f.Text1()->toPlainText(), u"نص"_qs);

    f.click("Command3");
    f.clickItem(0);
    QCOMPARE(f.Text1()->toPlainText(), u"أ"_qs);
    f.click("Command5");
    // Finishing after edit clears the box.
    QCOMPARE(f.Text1()->toPlainText(), QString());
}

void AdhkarEditorTest::movesUpOnceAfterShowing()
{
    EditorFixture f;
    Form4& editor = f.open();
    const int top = editor.y();
    // Shortly after showing, the window moves up by 1500 twips.
    QTRY_COMPARE(editor.y(), top - twips::toPixels(1500));
    // A further 250 ms wait checks that it moves only once.
    QTest::qWait(250);
    QCOMPARE(editor.y(), top - twips::toPixels(1500));
}

void AdhkarEditorTest::closingReloadsPopupList()
{
    EditorFixture f;
    // With no change made, closing calls Wiswis2_click and nothing else.
    f.open().close();
    QCOMPARE(f.main.calls, QStringList{u"Wiswis2_click"_qs});
}

void AdhkarEditorTest::closingWhileSavingKeepsTheChange()
{
    EditorFixture f;
    f.open();
    f.click("Command2");
    f.Text1()->setPlainText(u"سبحان الله"_qs);
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    // The window is closed right after the click, with the save still pending.
    f.editor->close();

    // close does not return before the pending save ends, so the file already has the entry.
    QCOMPARE(f.fileEntries(), QStringList{u"سبحان الله"_qs});
    // The popup's list is reloaded after the file has the entry.
    QCOMPARE(f.main.calls, (QStringList{u"seldate_click"_qs, u"Wiswis2_click"_qs}));
    QVERIFY(!f.editor->saving());
}

QORVEL_TEST(AdhkarEditorTest)
#include "adhkar_editor_test.moc"
