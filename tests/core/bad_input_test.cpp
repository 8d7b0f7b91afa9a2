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
        const auto group = readActiveGroup(data.path("option.txt"));
        QVERIFY(!group || (*group >= -32768 && *group <= 32767));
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
        bool isNumber = false;
        schedule.Text9.toInt(&isNumber);
        QVERIFY(isNumber);  // the group copy is always a number's text, "0" when the file is no number
        QVERIFY(schedule.background.Option1 != schedule.background.Option2);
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
