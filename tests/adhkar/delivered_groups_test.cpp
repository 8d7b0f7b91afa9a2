/*
 * Checks the group files shipped in the data folder against their UTF-8 sources and against the
 * program's own list-file writer. Each data row names one file and a minimum entry count. The test
 * reads the source and reads the delivered file through listfile::appendEntries, then compares
 * them entry by entry and checks the raw line endings. Last, it rewrites the expected entries with
 * listfile::writeEntries into a temporary folder and requires identical bytes. A separate case
 * requires all10.txt to exist with zero bytes.
 */
#include "core/list_file.h"
#include "core/text_codec.h"
#include "support/test_main.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which sourceEntries then reports as invalid.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString deliveredPath(const QString& name)
{
    return QStringLiteral(QORVEL_SOURCE_DATA_DIR "/") + name;
}

QString sourcePath(const QString& name)
{
    return QStringLiteral(QORVEL_SOURCE_DIR "/data/sources/") + name;
}

// The UTF-8 source: one entry a line, LF or CR LF.
QStringList sourceEntries(const QString& name, bool* valid)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(fileBytes(sourcePath(name)));
    *valid = !decoder.hasError() && !text.isEmpty();
    // Turning CR LF into LF first lets one split handle both endings. Dropping a single final LF
    // keeps it from making an empty last entry, so "a\r\nb\r\n" gives {"a","b"}.
    text.replace(u"\r\n"_qs, u"\n"_qs);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

}  // namespace

// The group files that ship in the data folder: each reads back, entry for entry, as its UTF-8 source,
// in the program's own line format.
class DeliveredGroupsTest : public QObject {
    Q_OBJECT
private slots:
    void groupMatchesItsSource_data();
    void groupMatchesItsSource();
    void userAdditionsShipEmpty();
};

void DeliveredGroupsTest::groupMatchesItsSource_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");

    QTest::newRow("morning") << u"mor10.txt"_qs << 20;
    QTest::newRow("evening") << u"aft10.txt"_qs << 20;
    QTest::newRow("Quran supplications") << u"Quran10.txt"_qs << 40;
}

void DeliveredGroupsTest::groupMatchesItsSource()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);

    bool sourceValid = false;
    const QStringList expected = sourceEntries(name, &sourceValid);
    QVERIFY2(sourceValid, qPrintable(sourcePath(name)));
    // The minimum rejects a source that decodes cleanly but holds far fewer entries than the group
    // should.
    QVERIFY2(expected.size() >= minimum, qPrintable(u"%1 entries"_qs.arg(expected.size())));

    QStringList read;
    listfile::appendEntries(deliveredPath(name), read);
    QCOMPARE(read.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(read.at(i) == expected.at(i), qPrintable(u"entry %1 differs"_qs.arg(i + 1)));

    const QByteArray bytes = fileBytes(deliveredPath(name));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // With N entries, N CR LF pairs and exactly N of each byte together mean there is no lone CR
    // or LF. Every line, the last included, ends in CR LF.
    QCOMPARE(bytes.count("\r\n"), qsizetype(expected.size()));
    QCOMPARE(bytes.count('\n'), qsizetype(expected.size()));
    QCOMPARE(bytes.count('\r'), qsizetype(expected.size()));

    // Byte for byte what the program itself would write for these entries (code page included).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString rewritten = dir.filePath(name);
    QVERIFY(listfile::writeEntries(rewritten, expected));
    QCOMPARE(fileBytes(rewritten), bytes);
}

void DeliveredGroupsTest::userAdditionsShipEmpty()
{
    QFile additions(deliveredPath(u"all10.txt"_qs));
    QVERIFY(additions.exists());
    // The file is checked by size alone, so any content at all fails.
    QCOMPARE(additions.size(), qint64(0));
}

QORVEL_TEST(DeliveredGroupsTest)
#include "delivered_groups_test.moc"
