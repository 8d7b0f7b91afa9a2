/*
 * Tests listfile's line parsers, its writers and its appending readers, with file bytes passed
 * through textcodec. Entry lines are written as text|pkdk and pair lines as first:second, each
 * ending in CRLF. The readers also accept lines cut by other separators, in a priority the data
 * rows pin down. Reading appends to lists the caller already holds, and a missing file adds
 * nothing. Writers return false and fill an error when the target can't be replaced, leaving what
 * was there.
 */
#include "core/list_file.h"
#include "core/text_codec.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QTest>

// The line shapes of the list files, the readers' separator order, and whole-file reads and writes.
class ListFileTest : public QObject {
    Q_OBJECT
private slots:
    void entryLine_data();
    void entryLine();
    void pairLine_data();
    void pairLine();
    void formatsLines();
    void readsWindows1256WithAnyLineEnd();
    void roundTripKeepsOrderTrimsAndDropsBlanks();
    void appendsAfterExistingItems();
    void missingFileAddsNothing();
    void emptyListGivesEmptyFile();
    void failedWriteKeepsOldFile();
};

using OptionalText = std::optional<QString>;

void ListFileTest::entryLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry");  // empty: the line gives no entry

    // The rows fix the order: a line shaped [..]-[x=y] gives x before anything else; otherwise the
    // first '|' cuts, else the first '-', else '=', else '·'. Only spaces are trimmed, and a blank
    // result gives no entry.
    QTest::newRow("marker") << u"سبحان الله|pkdk"_qs << u"سبحان الله"_qs;
    QTest::newRow("marker, spaces trimmed") << u"  سبحان الله  |pkdk"_qs << u"سبحان الله"_qs;
    QTest::newRow("tab is not trimmed") << u"\tx |pkdk"_qs << u"\tx"_qs;
    QTest::newRow("no separator") << u"سبحان الله"_qs << QString();
    QTest::newRow("empty marker line") << u"|pkdk"_qs << QString();
    QTest::newRow("blank marker line") << u"   |pkdk"_qs << QString();
    QTest::newRow("empty line") << QString() << QString();
    QTest::newRow("dash inside marked entry") << u"الحمد لله - كثيرا|pkdk"_qs << u"الحمد لله - كثيرا"_qs;
    QTest::newRow("dash") << u"سبحان الله - 33"_qs << u"سبحان الله"_qs;
    QTest::newRow("equals") << u"سبحان الله = 33"_qs << u"سبحان الله"_qs;
    QTest::newRow("middle dot") << u"سبحان الله · 33"_qs << u"سبحان الله"_qs;
    // Both '-' and '=' are present, and the dash outranks '=', so "a=b-c" is cut at the dash,
    // leaving "a=b".
    QTest::newRow("dash before equals") << u"a=b-c"_qs << u"a=b"_qs;
    QTest::newRow("marker before dash") << u"a-b|c"_qs << u"a-b"_qs;
    QTest::newRow("equals before middle dot") << u"a·b=c"_qs << u"a·b"_qs;
    QTest::newRow("colon is not a separator") << u"a:b"_qs << QString();
    QTest::newRow("colon kept in entry") << u"a:b|pkdk"_qs << u"a:b"_qs;
    QTest::newRow("brackets") << u"[1]-[سبحان الله=33]"_qs << u"سبحان الله"_qs;
    QTest::newRow("brackets before marker") << u"[1]-[a|b=c]"_qs << u"a|b"_qs;
    // With no '=' inside, the bracket shape doesn't apply and the line is cut at its dash, leaving
    // "[1]".
    QTest::newRow("brackets without equals are a dash line") << u"[1]-[abc]"_qs << u"[1]"_qs;
    QTest::newRow("only the first cut counts") << u"a|b|c"_qs << u"a"_qs;
}

void ListFileTest::entryLine()
{
    QFETCH(QString, line);
    QFETCH(QString, entry);
    const OptionalText got = listfile::parseEntryLine(line);
    // value_or maps no result to an empty string; the has_value check keeps an empty entry from
    // passing for no entry.
    QCOMPARE(got.value_or(QString()), entry);
    QCOMPARE(got.has_value(), !entry.isEmpty());
}

void ListFileTest::pairLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("first");  // empty: the line gives no pair
    QTest::addColumn<QString>("second");

    // For pairs ':' outranks '-', '=' and '·', '|' is plain text, the bracket shape gives both
    // halves, and both halves are trimmed; a blank half gives no pair.
    QTest::newRow("colon") << u"الخلفية رقم 5:5.jpg"_qs << u"الخلفية رقم 5"_qs << u"5.jpg"_qs;
    QTest::newRow("colon, trimmed") << u" a : b "_qs << u"a"_qs << u"b"_qs;
    QTest::newRow("no second") << u"الخلفية رقم 5:"_qs << QString() << QString();
    QTest::newRow("blank second") << u"الخلفية رقم 5:   "_qs << QString() << QString();
    QTest::newRow("no first") << u":5.jpg"_qs << QString() << QString();
    QTest::newRow("colon before dash") << u"a-b:5.jpg"_qs << u"a-b"_qs << u"5.jpg"_qs;
    QTest::newRow("bar is not a separator") << u"a|b"_qs << QString() << QString();
    QTest::newRow("bar kept in first") << u"a|b:c"_qs << u"a|b"_qs << u"c"_qs;
    QTest::newRow("dash") << u"a-b"_qs << u"a"_qs << u"b"_qs;
    QTest::newRow("equals") << u"a=b"_qs << u"a"_qs << u"b"_qs;
    QTest::newRow("middle dot") << u"a·b"_qs << u"a"_qs << u"b"_qs;
    QTest::newRow("brackets") << u"[1]-[سبحان الله=33]"_qs << u"سبحان الله"_qs << u"33"_qs;
    // Only the first colon cuts, so "a:b:c" gives "a" and "b:c".
    QTest::newRow("second keeps later separators") << u"a:b:c"_qs << u"a"_qs << u"b:c"_qs;
    QTest::newRow("none") << u"abc"_qs << QString() << QString();
}

void ListFileTest::pairLine()
{
    QFETCH(QString, line);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const auto got = listfile::parsePairLine(line);
    // Rows with no pair leave both columns empty, so a pair is expected exactly when first is
    // non-empty.
    QCOMPARE(got.has_value(), !first.isEmpty());
    if (got) {
        QCOMPARE(got->first, first);
        QCOMPARE(got->second, second);
    }
}

void ListFileTest::formatsLines()
{
    testsupport::DataFixture data(false);
    // Writing doesn't trim: " x " keeps its spaces and an empty item still gets a "|pkdk" line, so
    // blanks are dropped only on reading.
    QVERIFY(listfile::writeEntries(data.path("e.txt"), {u"سبحان الله"_qs, u" x "_qs, QString()}));
    // The file must hold whatever bytes textcodec::encode makes of the expected text, rather than
    // the QString's own encoding.
    QCOMPARE(data.read("e.txt"), textcodec::encode(u"سبحان الله|pkdk\r\n x |pkdk\r\n|pkdk\r\n"_qs));
    QVERIFY(listfile::writePairs(data.path("p.txt"), {u"الخلفية رقم 5"_qs}, {u"5.jpg"_qs}));
    QCOMPARE(data.read("p.txt"), textcodec::encode(u"الخلفية رقم 5:5.jpg\r\n"_qs));
}

void ListFileTest::readsWindows1256WithAnyLineEnd()
{
    // The last line has no ending, so the reader must also keep a final unterminated line.
    testsupport::DataFixture data(false);
    // "سبحان الله · 33" with the middle dot as the code page's byte 0xB7, then LF-only and CR-only lines.
    data.write("g.txt", QByteArray("\xD3\xC8\xCD\xC7\xE4 \xC7\xE1\xE1\xE5 \xB7 33\r\n"
                                   "a|pkdk\n"
                                   "b|pkdk\r"
                                   "c|pkdk"));
    QStringList entries;
    listfile::appendEntries(data.path("g.txt"), entries);
    // CRLF, lone LF and lone CR each end a line, giving four entries.
    QCOMPARE(entries, (QStringList{u"سبحان الله"_qs, u"a"_qs, u"b"_qs, u"c"_qs}));
}

void ListFileTest::roundTripKeepsOrderTrimsAndDropsBlanks()
{
    testsupport::DataFixture data(false);
    const QStringList items{u"الحمد لله - كثيرا"_qs, u"  لا إله إلا الله  "_qs, QString(), u"   "_qs, u"a=b"_qs,
                            u"الله أكبر"_qs};
    QVERIFY(listfile::writeEntries(data.path("r.txt"), items));
    QStringList back;
    listfile::appendEntries(data.path("r.txt"), back);
    // Entries come back in order and trimmed, with the empty and all-space items gone; the dash
    // and '=' inside items survive because each written line carries the marker, which cuts first.
    QCOMPARE(back, (QStringList{u"الحمد لله - كثيرا"_qs, u"لا إله إلا الله"_qs, u"a=b"_qs, u"الله أكبر"_qs}));

    // "b-c" comes back whole as a first half because the colon written between the halves outranks
    // the dash.
    QVERIFY(listfile::writePairs(data.path("p.txt"), {u"الخلفية رقم 1"_qs, u"b-c"_qs}, {u"1.jpg"_qs, u"2.jpg"_qs}));
    QStringList first{u"old"_qs};
    QStringList second{u"old.jpg"_qs};
    // appendPairs adds to both lists after their existing "old" items, so matching halves stay at
    // the same index.
    listfile::appendPairs(data.path("p.txt"), first, second);
    QCOMPARE(first, (QStringList{u"old"_qs, u"الخلفية رقم 1"_qs, u"b-c"_qs}));
    QCOMPARE(second, (QStringList{u"old.jpg"_qs, u"1.jpg"_qs, u"2.jpg"_qs}));
}

void ListFileTest::appendsAfterExistingItems()
{
    testsupport::DataFixture data(false);
    data.write("a.txt", "x|pkdk\r\ny|pkdk\r\n");
    QStringList entries{u"first"_qs};
    listfile::appendEntries(data.path("a.txt"), entries);
    // The file's entries follow "first" instead of replacing it.
    QCOMPARE(entries, (QStringList{u"first"_qs, u"x"_qs, u"y"_qs}));
}

void ListFileTest::missingFileAddsNothing()
{
    testsupport::DataFixture data(false);
    QStringList entries{u"kept"_qs};
    // A missing file leaves both the entry list and the pair lists as they were.
    listfile::appendEntries(data.path("none.txt"), entries);
    QCOMPARE(entries, QStringList{u"kept"_qs});
    QStringList a;
    QStringList b;
    listfile::appendPairs(data.path("none.txt"), a, b);
    QVERIFY(a.isEmpty() && b.isEmpty());
}

void ListFileTest::emptyListGivesEmptyFile()
{
    testsupport::DataFixture data(false);
    data.write("e.txt", "old|pkdk\r\n");
    // An empty list still replaces the file, leaving it in place with zero bytes instead of
    // removing it.
    QVERIFY(listfile::writeEntries(data.path("e.txt"), {}));
    QVERIFY(data.exists("e.txt"));
    QCOMPARE(data.read("e.txt"), QByteArray());
}

void ListFileTest::failedWriteKeepsOldFile()
{
    // A folder standing where the file should go can't be replaced, even by a privileged user.
    testsupport::DataFixture data(false);
    // Writing inner.txt makes busy a directory holding it.
    data.write("busy/inner.txt", "old|pkdk\r\n");
    QString error;
    // Writing to the directory's own path fails with an error and leaves its contents untouched.
    QVERIFY(!listfile::writeEntries(data.path("busy"), {u"new"_qs}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(data.read("busy/inner.txt"), QByteArray("old|pkdk\r\n"));
    // A parent folder that doesn't exist also fails; the error pointer is left out here, so it is
    // optional.
    QVERIFY(!listfile::writeEntries(data.path("missing/e.txt"), {u"new"_qs}));
}

QORVEL_TEST(ListFileTest)
#include "list_file_test.moc"
