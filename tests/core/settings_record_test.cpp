/*
 * Tests the settings record codec and the files built on it. formatSettingsRecord writes typed
 * fields as one comma-separated line ended by CRLF. SettingsRecordReader reads fields one at a
 * time into typed targets, counts the reads that succeed, and fails every read after the first
 * failure. SettingsFilesTest drives the background, active-group and windir files through those
 * functions on temporary folders.
 */
#include "core/settings_record.h"
#include "core/settings_files.h"
#include "support/data_fixture.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"

#include <QTest>

// The settings record codec: how fields are written, and how a reader fills typed targets.
class SettingsRecordTest : public QObject {
    Q_OBJECT
private slots:
    // Numbers are written bare with their sign, text in double quotes, booleans as #TRUE#/#FALSE#.
    // Fields are separated by commas with no spaces, and the line ends with CRLF.
    void writesFieldsByType()
    {
        const QByteArray bytes = formatSettingsRecord(
            {SettingsField::ofNumber(1), SettingsField::ofNumber(100), SettingsField::ofText(QStringLiteral("14")),
             SettingsField::ofBoolean(false), SettingsField::ofText(QStringLiteral("1.jpg")),
             SettingsField::ofNumber(-1), SettingsField::ofBoolean(true), SettingsField::ofNumber(12648447)});
        QCOMPARE(bytes, QByteArray("1,100,\"14\",#FALSE#,\"1.jpg\",-1,#TRUE#,12648447\r\n"));
    }

    // Text is converted to the code page before quoting: five Arabic letters become five single
    // bytes, not UTF-8.
    void writesArabicInTheCodePage()
    {
        const QByteArray bytes = formatSettingsRecord({SettingsField::ofText(QStringLiteral("سبحان"))});
        QCOMPARE(bytes, QByteArray("\"\xD3\xC8\xCD\xC7\xE4\"\r\n"));
    }

    // Each row reads every field as text until a read fails. A line end separates fields just as a
    // comma does, and a boolean read as text becomes "True".
    void readsIntoTargets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts");  // each field read as text, until the read fails
        QTest::newRow("one line") << QByteArray("\"1\",\"Tahoma\",#TRUE#,40\r\n")
                                  << QStringList{"1", "Tahoma", "True", "40"};
        QTest::newRow("over two lines") << QByteArray("\"1\",\"Tahoma\"\r\n#TRUE#,40\r\n")
                                        << QStringList{"1", "Tahoma", "True", "40"};
        QTest::newRow("bare LF ends") << QByteArray("\"1\"\n\"Tahoma\"\n") << QStringList{"1", "Tahoma"};
        QTest::newRow("leading blanks skipped") << QByteArray("  \"a\",   7\r\n") << QStringList{"a", "7"};
        // Anything after a closing quote, up to the next comma, is dropped: "cd" never reaches a
        // field.
        QTest::newRow("quote ends the field") << QByteArray("\"ab\"cd,\"e\"\r\n") << QStringList{"ab", "e"};
        // Commas with nothing between them give empty text fields rather than a failure.
        QTest::newRow("empty fields") << QByteArray(",,\"x\"\r\n") << QStringList{"", "", "x"};
        QTest::newRow("no final line end") << QByteArray("\"a\",2") << QStringList{"a", "2"};
        // An empty file fails at the first read, giving no fields.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A number read as text keeps its spelling: "1.5" stays "1.5" and is not rounded.
        QTest::newRow("real number") << QByteArray("1.5,-3\r\n") << QStringList{"1.5", "-3"};
    }
    void readsIntoTargets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        auto reader = SettingsRecordReader::fromBytes(bytes);
        QStringList got;
        QString t;
        while (reader.readText(t))
            got << t;
        QCOMPARE(got, texts);
        // The loop ends only when a read fails, so failed() holds for every row, including the
        // ones where all fields were read.
        QVERIFY(reader.failed());
    }

    // readWhole16 reads only the first field and rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    // A quoted number is accepted and #TRUE# reads as -1.
    void wholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("3\r\n") << true << 3;
        // Later lines, even unreadable ones, are not touched by a single whole-number read.
        QTest::newRow("followed by lines") << QByteArray("3\r\n4\r\nrubbish\r\n") << true << 3;
        QTest::newRow("half to even down") << QByteArray("2.5") << true << 2;
        QTest::newRow("half to even up") << QByteArray("3.5") << true << 4;
        QTest::newRow("quoted number") << QByteArray("\"12\"") << true << 12;
        QTest::newRow("true is -1") << QByteArray("#TRUE#") << true << -1;
        QTest::newRow("word") << QByteArray("abc") << false << 0;
        // 40000 is above 32767, the largest signed 16-bit value, so the read fails.
        QTest::newRow("16-bit overflow") << QByteArray("40000") << false << 0;
        QTest::newRow("empty file") << QByteArray("") << false << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(int, value);
        auto reader = SettingsRecordReader::fromBytes(bytes);
        int got = 0;
        QCOMPARE(reader.readWhole16(got), ok);
        QCOMPARE(got, value);
    }

    // A failed read keeps the fields already read and counts only successful reads, so fieldsRead
    // is 2 after "oops" fails as a boolean.
    void failureKeepsEarlierFields()
    {
        auto reader = SettingsRecordReader::fromBytes("\"1\",\"Tahoma\",oops\r\n");
        QString a, b;
        bool c = false;
        QVERIFY(reader.readText(a) && reader.readText(b));
        QVERIFY(!reader.readBoolean(c));
        QString after = QStringLiteral("unchanged");
        QVERIFY(!reader.readText(after));  // every read after a failure fails too
        QCOMPARE(a, QStringLiteral("1"));
        QCOMPARE(b, QStringLiteral("Tahoma"));
        QCOMPARE(after, QStringLiteral("unchanged"));
        QCOMPARE(reader.fieldsRead(), 2);
    }

    // A reader over a path that does not exist is still constructed; the failure shows only at the
    // first read, with 0 fields counted.
    void missingFileFailsAtFirstField()
    {
        SettingsRecordReader reader(QStringLiteral("/nonexistent/qorvel/option.txt"));
        QString t;
        QVERIFY(!reader.readText(t));
        QCOMPARE(reader.fieldsRead(), 0);
    }
};

// The main window's settings files on disk.
class SettingsFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Option2 is never set and is written as #FALSE#. Reading the file back returns the same Text
    // and Option values.
    void backgroundRoundTrip()
    {
        testsupport::DataFixture data(false);
        BackgroundSettings s;
        s.Text5 = "1";
        s.Text4 = "Tahoma";
        s.Text6 = "1";
        s.Text1 = "7";
        s.Text2 = "30";
        s.Option1 = true;
        QVERIFY(writeBackgroundSettings(data.path("background.txt"), s));
        QCOMPARE(data.read("background.txt"), QByteArray("\"1\",\"Tahoma\",\"1\",\"7\",\"30\",#TRUE#,#FALSE#\r\n"));
        const BackgroundSettings back = readBackgroundSettings(data.path("background.txt"));
        QCOMPARE(back.Text4, s.Text4);
        QCOMPARE(back.Text1, s.Text1);
        QCOMPARE(back.Text2, s.Text2);
        QVERIFY(back.Option1 && !back.Option2);
    }

    // The run-at-logon flag as the settings dialog takes it: 1 ticks its box, 0 or no number unticks it, any other
    // number leaves the box as it was.
    void runAtLogonFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("runs");  // 1 on, 0 off, -1 none
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        // Only the leading number counts, so "1 " ticks the box like "1".
        QTest::newRow("the number at the start") << "1 " << 1;
        // Text with no leading number is handled like 0 and unticks the box.
        QTest::newRow("no number") << "yes" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("another number") << "2" << -1;
    }
    void runAtLogonFlag()
    {
        QFETCH(QString, flag);
        BackgroundSettings s;
        s.Text6 = flag;
        const std::optional<bool> runs = s.runsAtLogon();
        // QTEST compares with the "runs" column; an empty optional is mapped to -1 to fit that int
        // column.
        QTEST(runs ? int(*runs) : -1, "runs");
    }

    // A record of two fields fills Text5 and Text4 only; every later string stays empty and both
    // booleans stay false.
    void shortBackgroundLeavesTheRestEmpty()
    {
        testsupport::DataFixture data(false);
        data.write("background.txt", "\"1\",\"Tahoma\"\r\n");
        const BackgroundSettings s = readBackgroundSettings(data.path("background.txt"));
        QCOMPARE(s.Text5, QStringLiteral("1"));
        QCOMPARE(s.Text4, QStringLiteral("Tahoma"));
        QVERIFY(s.Text6.isEmpty() && s.Text1.isEmpty() && s.Text2.isEmpty());
        QVERIFY(!s.Option1 && !s.Option2);
    }

    // writeActiveGroup into a read-only folder returns false and fills error, and option.txt keeps
    // its old bytes.
    void failedWriteKeepsTheOldFile()
    {
        testsupport::DataFixture data(false);
        data.write("option.txt", "2\r\n");
        testsupport::ReadOnlyFolder locked(data.folder().dataFolder());
        QVERIFY2(locked.holds(), "the data folder could be made read-only neither by a mount nor by permissions");
        QString error;
        QVERIFY(!writeActiveGroup(data.path("option.txt"), 3, &error));
        // The lock is lifted right after the write, before any check can end the test.
        locked.release();
        QVERIFY(!error.isEmpty());
        QCOMPARE(data.read("option.txt"), QByteArray("2\r\n"));
    }

    // The record goes to the windir value with "sc.txt" appended directly, so the file here is
    // "WINDOWSsc.txt" inside the temporary directory. It holds the given path as one quoted field.
    // Once the variable is unset, the write returns false.
    void windirRecordOnlyWhereTheVariableIsSet()
    {
        QTemporaryDir dir;
        const QByteArray prefix = (dir.path() + "/WINDOWS").toLocal8Bit();
        qputenv("windir", prefix);
        QVERIFY(writeWindirRecord(QStringLiteral("/apps/q")));
        QFile written(QString::fromLocal8Bit(prefix) + "sc.txt");
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("\"/apps/q\"\r\n"));
        // qputenv changed the whole process's environment, so the variable is removed before the
        // negative check, and no later test sees it.
        qunsetenv("windir");
        QVERIFY(!writeWindirRecord(QStringLiteral("/apps/q")));
    }
};

QORVEL_TEST(SettingsRecordTest)
QORVEL_TEST(SettingsFilesTest)
#include "settings_record_test.moc"
