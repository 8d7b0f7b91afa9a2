#include "core/active_group.h"
#include "core/list_file.h"
#include "core/schedule.h"
#include "core/settings_files.h"
#include "core/settings_record.h"
#include "core/text_codec.h"
#include "recording_popup.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QTest>

// Junk in the data files: nothing crashes or hangs, and every field falls back as it would for a short file.
class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void junkFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray binary(4096, '\0');
        QRandomGenerator rng(42);
        for (char& c : binary)
            c = char(rng.bounded(256));
        QTest::newRow("binary") << binary;
        QTest::newRow("10 MB line") << QByteArray(10 * 1024 * 1024, 'x');
        QTest::newRow("10 MB quoted field") << ("\"" + QByteArray(10 * 1024 * 1024, 'y'));
        QTest::newRow("not Windows-1256 text (UTF-16)") << QByteArray(
            "\xFF\xFE\"\x00"
            "1\x00\"\x00,\x00",
            10);
        QTest::newRow("cut record") << QByteArray("\"1\",\"Tah");
        QTest::newRow("only separators") << QByteArray(",,,,,,,,,,\r\n\r\n");
        QTest::newRow("NUL bytes") << QByteArray("\0\0\0|pkdk\r\n\0=\0\r\n", 14);
    }
    void junkFiles()
    {
        QFETCH(QByteArray, bytes);
        testsupport::DataFixture data;
        for (const char* name : {"option.txt", "background.txt", "sc.txt", "mor10.txt", "bakgr.txt"})
            data.write(name, bytes);

        // Every reader returns, whatever it made of the bytes.
        QVERIFY(activegroup::isStoredGroup(readActiveGroup(data.path("option.txt"))));
        const BackgroundSettings s = readBackgroundSettings(data.path("background.txt"));
        QVERIFY(s.Text1.size() <= bytes.size());
        QStringList entries;
        listfile::appendEntries(data.path("mor10.txt"), entries);
        QStringList names, files;
        listfile::appendPairs(data.path("bakgr.txt"), names, files);
        QCOMPARE(names.size(), files.size());
        for (const QString& e : entries)
            QVERIFY(!e.trimmed().isEmpty());

        // The schedule starts up on such files and leaves the interval as no number, so it waits.
        Schedule schedule(data.folder(), [] { return std::make_unique<RecordingPopup>(); });
        schedule.loadStoredSettings();
        QVERIFY(activegroup::isStoredGroup(schedule.Text9.toInt()));  // the group copy always names a group
        QVERIFY(schedule.background.Option1 != schedule.background.Option2);
    }

    // option.txt as damage or a hand edit may leave it: every shape that names no group gives the fallback group,
    // for the main window's copy as for the reader, and the popup's list is never left empty by it.
    void activeGroupFromDamagedOptionFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("group");
        const int fallback = activegroup::kFallback;
        QByteArray binary(512, '\0');
        QRandomGenerator rng(7);
        for (char& c : binary)
            c = char(rng.bounded(256));
        binary[0] = 'x';  // not a digit, so the chance bytes can't start a number
        QTest::newRow("missing") << false << QByteArray() << fallback;
        QTest::newRow("empty") << true << QByteArray() << fallback;
        QTest::newRow("binary") << true << binary << fallback;
        QTest::newRow("abc") << true << QByteArray("abc\r\n") << fallback;
        QTest::newRow("0") << true << QByteArray("0\r\n") << fallback;
        QTest::newRow("6") << true << QByteArray("6\r\n") << fallback;
        QTest::newRow("-1") << true << QByteArray("-1\r\n") << fallback;
        QTest::newRow("40000: beyond a 16-bit number") << true << QByteArray("40000\r\n") << fallback;
        QTest::newRow("1e400: beyond any number") << true << QByteArray("1e400\r\n") << fallback;
        QTest::newRow("NUL") << true << QByteArray("\0\r\n", 3) << fallback;
        QTest::newRow("NUL after 2") << true << QByteArray("2\0\r\n", 4) << fallback;
        QTest::newRow("10 MB line") << true << QByteArray(10 * 1024 * 1024, '7') << fallback;
        QTest::newRow("byte-order mark alone") << true << QByteArray("\xEF\xBB\xBF") << fallback;
        // What a group's number looks like after a hand edit still names it.
        QTest::newRow("byte-order mark before 2") << true
                                                  << QByteArray(
                                                         "\xEF\xBB\xBF"
                                                         "2\r\n")
                                                  << 2;
        QTest::newRow("1") << true << QByteArray("1\r\n") << 1;
        QTest::newRow("3 then further lines") << true << QByteArray("3\r\n1\r\n") << 3;
        QTest::newRow("4 without line end") << true << QByteArray("4") << 4;
        QTest::newRow("5: by the time of day") << true << QByteArray("5\r\n") << activegroup::kByTimeOfDay;
        QTest::newRow("2 after blanks, LF only") << true << QByteArray("  2\n") << 2;
    }
    void activeGroupFromDamagedOptionFile()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(int, group);
        testsupport::DataFixture data;
        data.remove("option.txt");
        if (exists)
            data.write("option.txt", bytes);
        data.write("extras.txt", testsupport::kQuietOffExtras);
        QCOMPARE(readActiveGroup(data.path("option.txt")), group);

        Schedule schedule(data.folder(), [] { return std::make_unique<RecordingPopup>(); });
        schedule.setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC); });
        schedule.loadStoredSettings();
        QCOMPARE(schedule.Text9, QString::number(group));
        QVERIFY(schedule.listGroup() >= 1);
        QVERIFY(!schedule.entries().isEmpty());
        if (exists)
            QCOMPARE(data.read("option.txt"), bytes);  // reading leaves the file as it was
        else
            QVERIFY(!data.exists("option.txt"));
    }

    // Text the code page can't hold is written as "?" (one for each character), never as the control byte
    // 0x1A that a general converter puts there.
    void unencodableTextBecomesQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Arabic") << QStringLiteral("سلام") << QByteArray("\xD3\xE1\xC7\xE3");
        QTest::newRow("Farsi yeh") << QStringLiteral("ی") << QByteArray("?");
        QTest::newRow("alef wasla") << QStringLiteral("ٱ") << QByteArray("?");
        QTest::newRow("emoji") << QStringLiteral("a🌙b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    }
    void unencodableTextBecomesQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(textcodec::encode(text), bytes);
        QCOMPARE(textcodec::canEncode(text), !bytes.contains('?'));
        QCOMPARE(formatSettingsRecord({SettingsField::ofText(text)}), '"' + bytes + "\"\r\n");
    }

    void hugeListIsCappedAtTheListLimit()
    {
        testsupport::DataFixture data;
        QByteArray lines;
        for (int i = 0; i < listfile::kMaxItems + 100; ++i)
            lines += "x|pkdk\r\n";
        data.write("Quran10.txt", lines);
        QStringList entries;
        listfile::appendEntries(data.path("Quran10.txt"), entries);
        QCOMPARE(entries.size(), listfile::kMaxItems);
    }
};

QORVEL_TEST(BadInputTest)
#include "bad_input_test.moc"
