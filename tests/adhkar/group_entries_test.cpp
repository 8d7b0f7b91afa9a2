/*
 * Checks that GroupEntries lists only the entry lines of a group file, keeps every other byte so
 * that fileBytes gives the file back unchanged, and that remove, replace and append rewrite only
 * the bytes of their own line. Each test writes a file through DataFixture, loads it, and compares
 * textsOf and fileBytes with expectations built from the same kMixedLines list. Other tests cover
 * reading part of a long entry, finding the longest entry, and the files a load refuses while
 * leaving nothing behind.
 */
#include "adhkar/group_entries.h"
#include "core/file_io.h"
#include "core/text_codec.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <sys/stat.h>
#include <QFile>
#include <QTest>

namespace {

// Encodes text with textcodec::encode, so that expected bytes are built in the same encoding the
// entries compare against.
QByteArray cp(const QString& text)
{
    return textcodec::encode(text);
}

// A group file with every kind of line the editor does not list between entries, each with its own line end.
const QList<QByteArray> kMixedLines{
    cp(u"# ملاحظة شخصية\r\n"_qs),         cp(u"سبحان الله|pkdk\r\n"_qs),
    cp(u"سطر بلا فاصل\r\n"_qs),           "\r\n",
    cp(u"  الحمد لله  |pkdk\n"_qs),       "|pkdk\r\n",
    cp(u"لا إله إلا الله - 33\r"_qs),     cp(u"[1]-[الله أكبر=33]\r\n"_qs),
    cp(u"آخر سطر بلا فاصل ولا نهاية"_qs),
};
// Loaded texts are trimmed and stripped to the bare words: the spaces around the second entry, " -
// 33" and the "[1]-[...=33]" wrapping are not part of the text. The "|pkdk" line with nothing
// before the bar is not listed.
const QStringList kMixedEntries{u"سبحان الله"_qs, u"الحمد لله"_qs, u"لا إله إلا الله"_qs, u"الله أكبر"_qs};
// The line of each entry in kMixedLines.
const QList<int> kMixedEntryLines{1, 4, 6, 7};

// Collects text(i) for every index with no length given, which is the whole entry.
QStringList textsOf(const GroupEntries& entries)
{
    QStringList texts;
    for (qsizetype i = 0; i < entries.size(); ++i)
        texts.append(entries.text(i));
    return texts;
}

}  // namespace

// The editor's hold on a group file: the entries it lists, and every other byte written back as it was read.
class GroupEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheEntriesOfEveryShape();
    void changesTouchOnlyTheirOwnLine_data();
    void changesTouchOnlyTheirOwnLine();
    void lineAddedAfterAnUnendedLastLineStartsALineOfItsOwn();
    void givesOnlyThePartOfAnEntryAskedFor();
    void findsTheFirstOfTheLongest();
    void refusesAFileItCannotHoldWhole_data();
    void refusesAFileItCannotHoldWhole();
};

// Loading must report Refusal::None, list exactly the four entries, and keep the file byte for
// byte, including the comment, blank and separator-less lines and the mixed line ends.
void GroupEntriesTest::listsTheEntriesOfEveryShape()
{
    testsupport::DataFixture data(false);
    data.write("g.txt", kMixedLines.join());
    GroupEntries entries;
    QCOMPARE(entries.load(data.path("g.txt")), GroupEntries::Refusal::None);
    QCOMPARE(textsOf(entries), kMixedEntries);
    QCOMPARE(entries.fileBytes(), kMixedLines.join());
}

// One remove row and one replace row for each listed entry, plus one append row; append ignores
// the entry column, so it carries -1.
void GroupEntriesTest::changesTouchOnlyTheirOwnLine_data()
{
    QTest::addColumn<QString>("change");  // remove, replace or append
    QTest::addColumn<int>("entry");

    for (int entry = 0; entry < int(kMixedEntries.size()); ++entry) {
        QTest::addRow("remove entry %d", entry) << u"remove"_qs << entry;
        QTest::addRow("replace entry %d", entry) << u"replace"_qs << entry;
    }
    QTest::newRow("append") << u"append"_qs << -1;
}

// The expected file is kMixedLines edited only at the line of the changed entry, so any change to
// a neighbouring line or line end fails the byte comparison.
void GroupEntriesTest::changesTouchOnlyTheirOwnLine()
{
    QFETCH(QString, change);
    QFETCH(int, entry);
    testsupport::DataFixture data(false);
    data.write("g.txt", kMixedLines.join());
    GroupEntries entries;
    entries.load(data.path("g.txt"));

    // The leading and trailing spaces must survive, unlike the spaces trimmed from a loaded line.
    const QString fresh = u" جديدة "_qs;  // stored exactly as typed
    QList<QByteArray> lines = kMixedLines;
    QStringList texts = kMixedEntries;
    if (change == u"remove"_qs) {
        entries.remove(entry);
        lines.removeAt(kMixedEntryLines.at(entry));
        texts.removeAt(entry);
    } else if (change == u"replace"_qs) {
        entries.replace(entry, fresh);
        // The new line is always written as text + "|pkdk\r\n", even where the old line ended in
        // "\n" or "\r".
        lines[kMixedEntryLines.at(entry)] = cp(fresh + u"|pkdk\r\n"_qs);
        texts[entry] = fresh;
    } else {
        // The last line has no line end, so one is added before the new lines. An appended empty
        // text is written as "|pkdk\r\n" and is listed, unlike the loaded "|pkdk" line.
        entries.append({fresh, QString()});
        lines.last() += "\r\n";
        lines << cp(fresh + u"|pkdk\r\n"_qs) << "|pkdk\r\n";
        texts << fresh << QString();
    }
    QCOMPARE(textsOf(entries), texts);
    QCOMPARE(entries.fileBytes(), lines.join());
}

// Appending after a last line with no ending must add "\r\n" before the new line. Removing that
// entry again must drop the added ending too, giving back the file as it was.
void GroupEntriesTest::lineAddedAfterAnUnendedLastLineStartsALineOfItsOwn()
{
    testsupport::DataFixture data(false);
    data.write("g.txt", cp(u"أ|pkdk\r\nب|pkdk"_qs));
    GroupEntries entries;
    entries.load(data.path("g.txt"));
    entries.append({u"ج"_qs});
    QCOMPARE(entries.fileBytes(), cp(u"أ|pkdk\r\nب|pkdk\r\nج|pkdk\r\n"_qs));
    entries.remove(2);
    QCOMPARE(entries.fileBytes(), cp(u"أ|pkdk\r\nب|pkdk"_qs));
}

// The second entry is 100000 copies of an 11-character phrase, 1100000 characters in all, and
// 1099999 once the trailing space is trimmed. length gives that count, and text(i, 300) gives only
// the first 300 characters, or the whole entry when it is shorter.
void GroupEntriesTest::givesOnlyThePartOfAnEntryAskedFor()
{
    testsupport::DataFixture data(false);
    const QString huge = u"سبحان الله "_qs.repeated(100000);
    data.write("g.txt", cp(u"قصيرة|pkdk\r\n"_qs + huge + u"|pkdk\r\n"_qs));
    GroupEntries entries;
    entries.load(data.path("g.txt"));
    QCOMPARE(entries.length(1), huge.trimmed().size());
    QCOMPARE(entries.text(1, 300), huge.left(300));
    QCOMPARE(entries.text(0, 300), u"قصيرة"_qs);
    QCOMPARE(entries.text(1), huge.trimmed());
}

// longest returns -1 when there are no entries, and otherwise the index of the first entry with
// the most characters. Here "abc" and "xyz" both have 3, so the answer is 1. After removing index
// 1, "xyz" moves to index 1.
void GroupEntriesTest::findsTheFirstOfTheLongest()
{
    GroupEntries entries;
    QCOMPARE(entries.longest(), -1);
    entries.append({u"ab"_qs, u"abc"_qs, u"xyz"_qs, u"a"_qs});
    QCOMPARE(entries.longest(), 1);
    entries.remove(1);
    QCOMPARE(entries.longest(), 1);  // "xyz", now second
}

// A missing file loads as empty, with no refusal. A folder and a FIFO are Unreadable. Exactly
// kMostEntries lines load, one more is TooLarge, and so is a file larger than
// fileio::kMaxReadBytes.
void GroupEntriesTest::refusesAFileItCannotHoldWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("listed");  // entries listed when it is not refused

    QTest::newRow("missing: empty, to be made") << u"missing"_qs << int(GroupEntries::Refusal::None) << 0;
    QTest::newRow("a folder") << u"folder"_qs << int(GroupEntries::Refusal::Unreadable) << 0;
    QTest::newRow("a FIFO, never waited on") << u"fifo"_qs << int(GroupEntries::Refusal::Unreadable) << 0;
    QTest::newRow("as many entries as are listed")
        << u"most entries"_qs << int(GroupEntries::Refusal::None) << int(GroupEntries::kMostEntries);
    QTest::newRow("one more") << u"too many entries"_qs << int(GroupEntries::Refusal::TooLarge) << 0;
    QTest::newRow("larger than any read") << u"too many bytes"_qs << int(GroupEntries::Refusal::TooLarge) << 0;
}

void GroupEntriesTest::refusesAFileItCannotHoldWhole()
{
    QFETCH(QString, kind);
    QFETCH(int, refusal);
    QFETCH(int, listed);
    testsupport::DataFixture data(false);
    const QString path = data.path("g.txt");
    if (kind == u"folder"_qs) {
        data.write("g.txt/inner.txt", "x|pkdk\r\n");
    } else if (kind == u"fifo"_qs) {
        // Opening a FIFO for reading blocks until a writer appears, so load must refuse it without
        // opening it that way, or this test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind.endsWith(u"entries"_qs)) {
        const qsizetype count = GroupEntries::kMostEntries + (kind.startsWith(u"too"_qs) ? 1 : 0);
        // Each "x|\n" line counts as one listed entry.
        data.write("g.txt", QByteArray("x|\n").repeated(count));
    } else if (kind == u"too many bytes"_qs) {
        data.write("g.txt", "x|pkdk\r\n");
        QFile file(path);
        // Only the file size crosses the read limit; the refusal must come before any attempt to
        // read that many bytes.
        QVERIFY(file.resize(fileio::kMaxReadBytes + 1));  // sparse: no disk taken
    }

    GroupEntries entries;
    entries.append({u"من قبل"_qs});  // a load starts afresh
    QCOMPARE(int(entries.load(path)), refusal);
    // The entry appended before the load is gone in every row, so size equals only what the file
    // lists.
    QCOMPARE(entries.size(), qsizetype(listed));
    // A refused load must also leave no file bytes behind.
    if (refusal != int(GroupEntries::Refusal::None))
        QVERIFY(entries.fileBytes().isEmpty());
}

QORVEL_TEST(GroupEntriesTest)
#include "group_entries_test.moc"
