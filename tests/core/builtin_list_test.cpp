/*
 * Checks the built-in remembrance list, read straight from its resource text. The file must be
 * UTF-8 with single LF line ends and hold 154 entries, with a fixed opening of four and a last
 * entry that repeats the one before it. Each entry is its own data row and must meet the program's
 * limits: it must be trimmed and at most 209 characters long. It must also survive the code page
 * unchanged and contain no '|', nor ']-[' together with '='.
 */
#include "core/text_codec.h"
#include "support/test_main.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTest>

namespace {

// The path is built from QORVEL_SOURCE_DIR, so the file is read from the source tree.
const QString kBuiltinListPath = QStringLiteral(QORVEL_SOURCE_DIR "/src/core/resources/builtin_list.txt");

QByteArray builtinListBytes()
{
    QFile file(kBuiltinListPath);
    // An unreadable file yields empty bytes, which fileIsUtf8WithLfLines then reports with the
    // path.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One entry a line; the final line end closes the last entry and starts none.
QStringList builtinListEntries()
{
    QString text = QString::fromUtf8(builtinListBytes());
    // Without dropping the final LF, split would add an empty last entry.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

}  // namespace

// The built-in remembrances as they ship in the resource text: the fixed shape of the list and entries
// that the program's files and popup can hold.
class BuiltinListTest : public QObject {
    Q_OBJECT
private slots:
    void fileIsUtf8WithLfLines();
    void listHasItsFixedShape();
    void entryFitsTheProgram_data();
    void entryFitsTheProgram();
};

void BuiltinListTest::fileIsUtf8WithLfLines()
{
    const QByteArray bytes = builtinListBytes();
    QVERIFY2(!bytes.isEmpty(), qPrintable(kBuiltinListPath));
    // No byte-order mark, no CR and no blank final line; the file ends in exactly one LF.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.endsWith("\n\n"));

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    QVERIFY2(!decoder.hasError(), "the resource text is not valid UTF-8");
    // Re-encoding must give back the same bytes, which catches anything the decoder accepted but
    // changed.
    QCOMPARE(text.toUtf8(), bytes);
}

void BuiltinListTest::listHasItsFixedShape()
{
    const QStringList entries = builtinListEntries();
    QCOMPARE(entries.size(), 154);

    const QStringList opening{
        u"الحمد لله رب العالمين"_qs,
        u"لا إله إلا الله له الملك وله الحكم وهو على كل شيءٍ قدير"_qs,
        u"سبحان الله...سبحان ربي العظيم وبحمده"_qs,
        u"حسبي الله لا إله إلا هو عليه توكلت وهو رب العرش العظيم"_qs,
    };
    QCOMPARE(entries.mid(0, 4), opening);
    // The last two entries are the same text.
    QCOMPARE(entries.at(152), entries.at(153));

    QHash<QString, int> copies;
    for (const QString& entry : entries)
        ++copies[entry];
    QStringList twice;
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        QVERIFY2(it.value() <= 2, qPrintable(u"stands %1 times: %2"_qs.arg(it.value()).arg(it.key())));
        if (it.value() == 2)
            twice << it.key();
    }
    // Exactly four texts stand twice, and the last entry is one of them; none stands three or more
    // times.
    QCOMPARE(twice.size(), 4);
    QVERIFY(twice.contains(entries.last()));
}

void BuiltinListTest::entryFitsTheProgram_data()
{
    QTest::addColumn<QString>("entry");
    const QStringList entries = builtinListEntries();
    for (qsizetype i = 0; i < entries.size(); ++i)
        QTest::addRow("entry %d", int(i + 1)) << entries.at(i);
}

void BuiltinListTest::entryFitsTheProgram()
{
    QFETCH(QString, entry);
    QVERIFY(!entry.trimmed().isEmpty());
    QCOMPARE(entry, entry.trimmed());
    QVERIFY2(entry.size() <= 209, qPrintable(u"%1 characters"_qs.arg(entry.size())));
    // The program's files are Windows-1256: an entry that group 1 hands on must survive the code page.
    QVERIFY(textcodec::canEncode(entry));
    // A round trip through the code page must return the entry unchanged.
    QCOMPARE(textcodec::decode(textcodec::encode(entry)), entry);
    QVERIFY(!entry.contains(u'|'));
    QVERIFY(!(entry.contains(u"]-["_qs) && entry.contains(u'=')));
}

QORVEL_TEST(BuiltinListTest)
#include "builtin_list_test.moc"
