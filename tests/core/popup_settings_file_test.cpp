/*
 * Checks the reader and writer of the fourteen-field popup settings record. parsePopupSettings
 * gives typed PopupSettings and counts the fields it took, and StoredPopupSettings keeps each
 * field as text, number, boolean or empty. PopupSettings::from types a stored record. A field that
 * cannot be typed keeps its default and is left out of the count, while the others are still
 * taken. writePopupSettings must give back the very bytes that were read.
 */
#include "core/popup_settings_file.h"
#include "support/test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The sc.txt record, field by field.
class PopupSettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheFourteenFields();
    void keepsEachFieldAsItComes();
    void badFieldsKeepTheirDefaultsAndTheOthersAreTaken_data();
    void badFieldsKeepTheirDefaultsAndTheOthersAreTaken();
    void writesTheSameBytesItRead_data();
    void writesTheSameBytesItRead();
};

void PopupSettingsFileTest::readsTheFourteenFields()
{
    int fields = 0;
    const PopupSettings s =
        parsePopupSettings("1,100,40,\"14\",\"1\",#FALSE#,\"1.jpg\",0,255,#TRUE#,#FALSE#,1,0,12648447\r\n", &fields);
    QCOMPARE(fields, 14);
    QCOMPARE(s.runAtLogon, 1.0);
    QCOMPARE(s.appearStep, 100.0);
    QCOMPARE(s.disappearStep, 40.0);
    QCOMPARE(s.fontSize, QStringLiteral("14"));
    QCOMPARE(s.bold, QStringLiteral("1"));
    QCOMPARE(s.italic, false);
    QCOMPARE(s.pictureFile, QStringLiteral("1.jpg"));
    QCOMPARE(s.pictureIndex, 0);
    QCOMPARE(s.textColour, 255);
    QCOMPARE(s.right, true);
    QCOMPARE(s.bottom, false);
    QCOMPARE(s.sound, 1);
    QCOMPARE(s.frame, 0);
    QCOMPARE(s.frameColour, 12648447);
}

void PopupSettingsFileTest::keepsEachFieldAsItComes()
{
    const StoredPopupSettings stored =
        StoredPopupSettings::parse("x,12abc,40,\"14\",,#TRUE#,\"1.jpg\",0,255,#TRUE#,\"False\",1,0,-1\r\n");
    QCOMPARE(stored.fieldsRead(), 14);
    QVERIFY(stored.complete());
    QCOMPARE(stored[PopupField::RunAtLogon], SettingsField::ofText(QStringLiteral("x")));
    QCOMPARE(stored[PopupField::AppearStep], SettingsField::ofText(QStringLiteral("12abc")));
    QCOMPARE(stored[PopupField::Bold], SettingsField{});
    QCOMPARE(stored[PopupField::Italic], SettingsField::ofBoolean(true));
    QCOMPARE(stored[PopupField::Bottom].toBoolean(), std::optional<bool>(false));
    QCOMPARE(stored[PopupField::FrameColour], SettingsField::ofNumber(-1));

    // Typed, the first two fields are no numbers: they keep their defaults and the twelve others are taken.
    int taken = -1;
    const PopupSettings typed = PopupSettings::from(stored, &taken);
    QCOMPARE(taken, 12);
    QCOMPARE(typed.runAtLogon, 0.0);
    QCOMPARE(typed.appearStep, 0.0);
    QCOMPARE(typed.disappearStep, 40.0);
    QCOMPARE(typed.pictureFile, QStringLiteral("1.jpg"));
    QCOMPARE(typed.textColour, 255);
    QCOMPARE(typed.frameColour, -1);

    const StoredPopupSettings cut = StoredPopupSettings::parse("1,100\r\n");
    QCOMPARE(cut.fieldsRead(), 2);
    QVERIFY(!cut.complete());
    QCOMPARE(cut[PopupField::FontSize], SettingsField{});
}

void PopupSettingsFileTest::badFieldsKeepTheirDefaultsAndTheOthersAreTaken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fieldsTaken");
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<int>("pictureIndex");
    QTest::addColumn<int>("frame");
    QTest::newRow("empty file") << QByteArray() << 0 << QString() << 0 << 0;
    QTest::newRow("cut after the size") << QByteArray("1,100,40,\"16\"\r\n") << 4 << "16" << 0 << 0;
    QTest::newRow("index no number") << QByteArray("1,100,40,\"16\",\"1\",#FALSE#,\"2.jpg\",x,0,#TRUE#,#TRUE#,1,1,0")
                                     << 13 << "16" << 0 << 1;
    // 40000 still fits an unsigned 16-bit value, so this row expects it refused by a narrower
    // bound: the index keeps its 0 and 13 fields are taken.
    QTest::newRow("index beyond 16 bits")
        << QByteArray("1,100,40,\"16\",\"1\",#FALSE#,\"2.jpg\",40000,0,#TRUE#,#TRUE#,1,1,0") << 13 << "16" << 0 << 1;
    // Line ends inside the record part fields as commas do, so all 14 are taken and the index 3
    // arrives from the third line.
    QTest::newRow("spread over lines")
        << QByteArray("1,100,40\r\n\"16\",\"1\",#FALSE#,\"2.jpg\"\r\n3,0,#TRUE#,#TRUE#,1,1,0\r\n") << 14 << "16" << 3
        << 1;
    QTest::newRow("run at logon no number")
        << QByteArray("x,100,40,\"16\",\"1\",#FALSE#,\"2.jpg\",3,0,#TRUE#,#TRUE#,1,1,0") << 13 << "16" << 3 << 1;
    // Two fields fail here, the colour red and the frame 99999, so 14 - 2 = 12 are taken and the
    // frame stays 0.
    QTest::newRow("frame beyond 16 bits, colour no number")
        << QByteArray("1,100,40,\"16\",\"1\",#FALSE#,\"2.jpg\",3,red,#TRUE#,#TRUE#,1,99999,0") << 12 << "16" << 3 << 0;
}

void PopupSettingsFileTest::badFieldsKeepTheirDefaultsAndTheOthersAreTaken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fieldsTaken);
    QFETCH(QString, fontSize);
    QFETCH(int, pictureIndex);
    QFETCH(int, frame);
    int fields = -1;
    const PopupSettings s = parsePopupSettings(bytes, &fields);
    QCOMPARE(fields, fieldsTaken);
    QCOMPARE(s.fontSize, fontSize);
    QCOMPARE(s.pictureIndex, pictureIndex);
    QCOMPARE(s.frame, frame);
}

void PopupSettingsFileTest::writesTheSameBytesItRead_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("delivered example") << QByteArray(
        "1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,12648447\r\n");
    // Covers an empty quoted picture name, a fractional font size kept as the text "13.5" and a
    // large negative frame colour.
    QTest::newRow("no picture, half size")
        << QByteArray("0,20,200,\"13.5\",\"0\",#TRUE#,\"\",-1,16711680,#FALSE#,#TRUE#,0,1,-2147483633\r\n");
}

// Round trip through a temporary sc.txt: the written file must match the record byte for byte, CR
// LF, quotes and #TRUE#/#FALSE# included.
void PopupSettingsFileTest::writesTheSameBytesItRead()
{
    QFETCH(QByteArray, record);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sc.txt"));
    QVERIFY(writePopupSettings(path, parsePopupSettings(record)));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), record);
}

QORVEL_TEST(PopupSettingsFileTest)
#include "popup_settings_file_test.moc"
