/*
 * Tests textcodec's Windows-1256 table against Qt's own converter where Qt has one, checks that
 * all 256 bytes decode and encode back unchanged, and checks that characters outside the page
 * encode as "?" and fail canEncode. fileio::readAll is checked for returning at most its cap and
 * for giving no value for a missing file.
 */
#include "core/text_codec.h"
#include "core/file_io.h"
#include "support/test_main.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

// The Windows-1256 code page of every data file, and whole-file reads.
class TextCodecTest : public QObject {
    Q_OBJECT
private slots:
    // Our table must say what the system's converter says, byte for byte.
    void decodesAsTheSystemConverter()
    {
        QStringDecoder system("windows-1256");
        // Some Qt builds lack this converter, so the comparison is skipped there instead of
        // failing.
        if (!system.isValid())
            QSKIP("this Qt has no windows-1256 converter to compare with");
        // The bytes are in order, so character index b of each decoded string belongs to byte b; a
        // size of 256 shows one character per byte.
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString expected = system.decode(all);
        const QString ours = textcodec::decode(all);
        QCOMPARE(ours.size(), 256);
        for (int b = 0; b < 256; ++b)
            QVERIFY2(ours.at(b) == expected.at(b), qPrintable(QStringLiteral("byte %1").arg(b)));
    }

    void everyByteRoundTrips()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        // Decoding and then encoding returns each byte unchanged, so no byte is lost or merged
        // with another.
        QCOMPARE(textcodec::encode(textcodec::decode(all)), all);
        QVERIFY(textcodec::canEncode(textcodec::decode(all)));
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("encodable");
        QTest::newRow("ascii") << u"abc 123"_qs << QByteArray("abc 123") << true;
        QTest::newRow("arabic") << u"سبحان الله"_qs << QByteArray("\xD3\xC8\xCD\xC7\xE4 \xC7\xE1\xE1\xE5") << true;
        // A character outside the code page becomes "?" and makes canEncode false.
        QTest::newRow("farsi yeh") << u"ی"_qs << QByteArray("?") << false;
        QTest::newRow("alef wasla") << u"ٱ"_qs << QByteArray("?") << false;
        // The emoji takes two UTF-16 units in QString but still gives a single "?".
        QTest::newRow("emoji is one character") << u"a😀b"_qs << QByteArray("a?b") << false;
        QTest::newRow("empty") << QString() << QByteArray() << true;
    }
    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, encodable);
        const QByteArray out = textcodec::encode(text);
        QCOMPARE(out, bytes);
        QVERIFY(!out.contains('\x1A'));  // the converter's substitute byte would reach the files
        QCOMPARE(textcodec::canEncode(text), encodable);
    }

    void readAllTakesTheFileOrItsCap_data()
    {
        QTest::addColumn<int>("fileBytes");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty file") << 0 << 1024 << 0;
        QTest::newRow("small file") << 10 << 1024 << 10;
        QTest::newRow("exactly the cap") << 1024 << 1024 << 1024;
        QTest::newRow("over the cap") << 5000 << 1024 << 1024;
    }
    void readAllTakesTheFileOrItsCap()
    {
        QFETCH(int, fileBytes);
        QFETCH(int, cap);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QByteArray content(fileBytes, Qt::Uninitialized);
        // The content repeats a to z, so a read cut at the cap is checked by its bytes and not
        // only its length.
        for (int i = 0; i < fileBytes; ++i)
            content[i] = char('a' + i % 26);
        QVERIFY(fileio::writeAtomically(path, content));
        const auto read = fileio::readAll(path, cap);
        QVERIFY(read.has_value());
        QCOMPARE(*read, content.left(expected));
        // A missing file gives no value at all, unlike an empty file, which gives an empty array.
        QVERIFY(!fileio::readAll(dir.filePath(QStringLiteral("missing.txt"))).has_value());
    }
};

QORVEL_TEST(TextCodecTest)
#include "text_codec_test.moc"
