/*
 * Checks ReminderList against listfile::appendEntries, the editor's reader. The same files and
 * texts go through both, and the popup's list must give the same entries in the same order: by
 * index, as a whole and by size. Other tests cover a missing file, copies that change apart from
 * each other, and equality by entries.
 */
#include "core/reminder_list.h"
#include "core/list_file.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QTest>

namespace {

// `count` entry lines "<prefix><number>|pkdk", CR LF ended.
QByteArray numberedLines(int count, const char* prefix = "")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + "|pkdk\r\n";
    return bytes;
}

// Every byte from 0x80 to 0xFF in one entry, but the middle dot 0xB7, which would cut the line.
QByteArray upperHalfEntry()
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (b != 0xB7)
            bytes += char(b);
    return bytes + "|pkdk\r\n";
}

}  // namespace

// The popup's list against the editor's reader: the same entries from the same files, whether it keeps them as
// the file's bytes or as text.
class ReminderListTest : public QObject {
    Q_OBJECT
private slots:
    void loadsWhatTheEditorReads_data();
    void loadsWhatTheEditorReads();
    void missingFileAddsNothing();
    void copiesAreIndependent();
};

void ReminderListTest::loadsWhatTheEditorReads_data()
{
    QTest::addColumn<QStringList>("before");  // in the list before the files
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("secondFile");  // loaded after the first when not null
    QTest::addColumn<QStringList>("after");      // appended as text after the files

    const QStringList none;
    const QByteArray noFile;
    QTest::newRow("CR LF ends") << none << QByteArray("a|pkdk\r\nb|pkdk\r\n") << noFile << none;
    QTest::newRow("LF ends") << none << QByteArray("a|pkdk\nb|pkdk\n") << noFile << none;
    QTest::newRow("lone CR ends") << none << QByteArray("a|pkdk\rb|pkdk\r") << noFile << none;
    QTest::newRow("mixed ends, none after the last line")
        << none << QByteArray("a|pkdk\r\n\r\nb|pkdk\n\nc|pkdk\r\rd|pkdk\n\re|pkdk") << noFile << none;
    QTest::newRow("line shapes") << none
                                 << QByteArray(
                                        "  spaced  |pkdk\r\ndash - 33\r\nequals = 1\r\n[1]-[brackets=33]\r\n"
                                        "no separator\r\ndot \xB7 2\r\n[1]-[no equals]\r\na:b|pkdk\r\n")
                                 << noFile << none;
    QTest::newRow("blank and space-only entries")
        << none << QByteArray("|pkdk\r\n   |pkdk\r\n \t |pkdk\r\nkept|pkdk\r\n - \r\n") << noFile << none;
    QTest::newRow("bytes 0x80 to 0xFF") << none << upperHalfEntry() << noFile << none;
    QTest::newRow("control bytes") << none << QByteArray("\x01\x1A x\x7F|pkdk\r\n", 12) << noFile << none;
    QTest::newRow("empty file") << none << QByteArray("") << noFile << none;
    // kMaxItems + 5 lines overshoot the cap by five; the expected list is whatever appendEntries
    // keeps, so both readers must cap alike.
    QTest::newRow("the cap") << none << numberedLines(listfile::kMaxItems + 5) << noFile << none;
    QTest::newRow("the cap counts the items before")
        << QStringList{u"x"_qs, u"y"_qs} << numberedLines(listfile::kMaxItems) << noFile << none;
    QTest::newRow("text after the file's entries")
        << none << QByteArray("a|pkdk\r\nb|pkdk\r\n") << noFile << QStringList{u"الحمد لله"_qs, u"b"_qs};
    QTest::newRow("the cap leaves text after the file")
        << none << numberedLines(listfile::kMaxItems + 1) << noFile << QStringList{u"after"_qs};
    QTest::newRow("a file after text") << QStringList{u"first"_qs} << QByteArray("a|pkdk\r\n") << noFile
                                       << QStringList{u"last"_qs};
    QTest::newRow("two files") << none << QByteArray("a|pkdk\r\nb|pkdk\r\n") << QByteArray("c|pkdk\r\n\xC7|pkdk\r\n")
                               << QStringList{u"last"_qs};
    QTest::newRow("two files, the cap across both")
        << none << numberedLines(listfile::kMaxItems - 1) << QByteArray("c|pkdk\r\nd|pkdk\r\n") << none;
}

void ReminderListTest::loadsWhatTheEditorReads()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, secondFile);
    QFETCH(QStringList, after);
    // write is called for both files, but the second file is read only when its bytes are not
    // null.
    testsupport::DataFixture data(false);
    data.write("group.txt", file);
    data.write("second.txt", secondFile);

    QStringList expected = before;
    // The expected list starts from the same items as the ReminderList and goes through
    // appendEntries in the same order of calls.
    listfile::appendEntries(data.path("group.txt"), expected);
    if (!secondFile.isNull())
        listfile::appendEntries(data.path("second.txt"), expected);
    expected += after;

    ReminderList list(before);
    list.appendFile(data.path("group.txt"));
    if (!secondFile.isNull())
        list.appendFile(data.path("second.txt"));
    list.append(after);

    // Size, emptiness, each index and the whole list are all compared, so every ReminderList
    // accessor is held to the editor's result.
    QCOMPARE(list.size(), expected.size());
    QCOMPARE(list.isEmpty(), expected.isEmpty());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(list.at(i), expected.at(i));
    QCOMPARE(list.toStringList(), expected);
}

void ReminderListTest::missingFileAddsNothing()
{
    testsupport::DataFixture data(false);
    ReminderList empty;
    // A file that does not exist leaves the list as it was, empty or not, and later appends still
    // land in order.
    empty.appendFile(data.path("none.txt"));
    QVERIFY(empty.isEmpty());

    data.write("group.txt", "a|pkdk\r\n");
    ReminderList loaded;
    loaded.appendFile(data.path("group.txt"));
    loaded.append(u"b"_qs);
    loaded.appendFile(data.path("none.txt"));
    QCOMPARE(loaded.toStringList(), (QStringList{u"a"_qs, u"b"_qs}));
}

void ReminderListTest::copiesAreIndependent()
{
    testsupport::DataFixture data(false);
    data.write("group.txt", "\xD3\xC8\xCD\xC7\xE4 \xC7\xE1\xE1\xE5|pkdk\r\nb|pkdk\r\n");
    data.write("other.txt", "z|pkdk\r\n");
    ReminderList original;
    // original mixes entries loaded from a file with one added as text, so each copy starts from
    // both kinds.
    original.appendFile(data.path("group.txt"));
    original.append(u"c"_qs);
    const QStringList texts{u"سبحان الله"_qs, u"b"_qs, u"c"_qs};

    // Each copy is made by plain copy construction; clearing it, appending texts or appending a
    // file to it must leave original's three entries as they were.
    ReminderList cleared = original;
    cleared.clear();
    QVERIFY(cleared.isEmpty());
    QCOMPARE(original.toStringList(), texts);

    ReminderList grown = original;
    grown.append(u"d"_qs);
    grown.append(QStringList{u"e"_qs});
    // Three entries from original plus d and e make 5.
    QCOMPARE(grown.size(), 5);
    QCOMPARE(original.toStringList(), texts);

    cleared.appendFile(data.path("other.txt"));
    QCOMPARE(cleared.toStringList(), QStringList{u"z"_qs});
    QCOMPARE(original.toStringList(), texts);

    // Equal by their entries, however each holds them.
    QCOMPARE(original, ReminderList(texts));
    QVERIFY(!(grown == original));
    QVERIFY(!(ReminderList{u"a"_qs} == ReminderList{u"b"_qs}));
}

QORVEL_TEST(ReminderListTest)
#include "reminder_list_test.moc"
