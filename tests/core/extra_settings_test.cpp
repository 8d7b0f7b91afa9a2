/*
 * Tests for extras.txt: parsing text into ExtraSettings, reading and writing the file in
 * Windows-1256 with CR LF line ends, reading the interface language, and working out how long a
 * reminder stays on screen. Parsing rejects each bad key or value on its own, leaving that field
 * at its default. Lines that are not the program's keys go into keptLines together with the last
 * own key above them, and write uses that anchor to put each line back in its place. Own keys are
 * written in a fixed order with their current values, and a pause is appended as a UTC instant.
 * The tests also check that damaged, oversized or FIFO files give the defaults without blocking.
 */
#include "core/extra_settings.h"
#include "core/text_codec.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QTest>
#include <QTimeZone>
#include <future>

namespace {

using After = ExtraSettings::AfterFullScreen;

// Starts from the defaults and applies only the given change, so each row names just the fields
// that differ from a fresh ExtraSettings.
ExtraSettings changed(std::function<void(ExtraSettings&)> change)
{
    ExtraSettings s;
    change(s);
    return s;
}

}  // namespace

// Registering the types lets QTest data columns hold whole settings and language choices.
Q_DECLARE_METATYPE(ExtraSettings)
Q_DECLARE_METATYPE(interfacelanguage::Choice)

// extras.txt: each key alone falls back to its default; keys of other versions survive a rewrite.
class ExtraSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ExtraSettings>("expected");
        // An empty file gives a default-constructed ExtraSettings, which the other rows use as
        // their baseline.
        QTest::newRow("empty file: defaults") << "" << ExtraSettings{};
        QTest::newRow("every key set") << "hold_while_full_screen=0\r\nafter_full_screen=skip\r\npause_while_away=0\r\n"
                                          "away_minutes=12\r\ndisplay_follows_text=1\r\nreading_words_per_minute=90\r\n"
                                       << changed([](ExtraSettings& s) {
                                              s.holdWhileFullScreen = false;
                                              s.afterFullScreen = After::Skip;
                                              s.pauseWhileAway = false;
                                              s.awayMinutes = 12;
                                              s.displayFollowsText = true;
                                              s.readingWordsPerMinute = 90;
                                          });
        // away_minutes is rejected and keeps its default, while the valid reading speed on the
        // next line still applies.
        QTest::newRow("one bad value spoils only its key")
            << "away_minutes=abc\nreading_words_per_minute=200\n"
            << changed([](ExtraSettings& s) { s.readingWordsPerMinute = 200; });
        // A minute count of 0 and a reading speed of 100000 are both out of range, so both keep
        // their defaults.
        QTest::newRow("out of range numbers") << "away_minutes=0\nreading_words_per_minute=100000\n" << ExtraSettings{};
        // Only the literal values 0 and 1 are accepted for flags; "yes" and "2" leave the
        // defaults.
        QTest::newRow("flag other than 0 or 1") << "hold_while_full_screen=yes\npause_while_away=2\n"
                                                << ExtraSettings{};
        QTest::newRow("unknown choice") << "after_full_screen=later\n" << ExtraSettings{};
        QTest::newRow("Hijri options") << "hijri_adjust_days=-2\nhijri_day_begins_at_maghrib=1\n"
                                       << changed([](ExtraSettings& s) {
                                              s.hijriAdjustDays = -2;
                                              s.hijriDayBeginsAtMaghrib = true;
                                          });
        // -2 is accepted (see the row above) but 3 is rejected, so the adjustment reverts to its
        // default.
        QTest::newRow("Hijri adjustment beyond two days") << "hijri_adjust_days=3\n" << ExtraSettings{};
        // Blanks around key and value are trimmed, and a lone CR ends a line just as LF does.
        QTest::newRow("blanks around, LF or CR alone") << "  away_minutes =  7 \rdisplay_follows_text=1\n"
                                                       << changed([](ExtraSettings& s) {
                                                              s.awayMinutes = 7;
                                                              s.displayFollowsText = true;
                                                          });
        QTest::newRow("lines without a key are kept") << "garbage\n=5\naway_minutes=9\n"
                                                      << changed([](ExtraSettings& s) {
                                                             s.awayMinutes = 9;
                                                             // With no own key above them, these lines are
                                                             // anchored to an empty key name.
                                                             s.keptLines = {{"garbage", ""}, {"=5", ""}};
                                                         });
        QTest::newRow("the last of a repeated key wins") << "away_minutes=9\naway_minutes=11\n"
                                                         << changed([](ExtraSettings& s) { s.awayMinutes = 11; });
        // Worked case: 15:30 at +03:00 is 12:30 UTC, and the pause is stored as that instant.
        QTest::newRow("a pause, as an instant in UTC")
            << "paused_until=2026-03-14T15:30:00+03:00\n"
            << changed([](ExtraSettings& s) { s.pausedUntil = QDateTime(QDate(2026, 3, 14), QTime(12, 30), Qt::UTC); });
        // A damaged pause is no pause; it is not kept as another version's key either, so a rewrite drops it.
        QTest::newRow("a damaged pause") << "paused_until=14/03/2026 12:30\n" << ExtraSettings{};
        QTest::newRow("reminders to the desktop's notifications")
            << "desktop_notifications=1\n"
            << changed([](ExtraSettings& s) { s.desktopNotifications = true; });
        QTest::newRow("unknown keys kept as written, each with the key above it")
            << "calendar_place=مكة\naway_minutes=3\n calendar_style = 4 \ncalendar_place=المدينة\n"
            << changed([](ExtraSettings& s) {
                   s.awayMinutes = 3;
                   // Each kept line is stored exactly as written, blanks included, with the last
                   // own key seen before it; the repeated calendar_place is kept twice, the second
                   // anchored to away_minutes because calendar_style is not an own key.
                   s.keptLines = {{"calendar_place=مكة", ""},
                                  {" calendar_style = 4 ", "away_minutes"},
                                  {"calendar_place=المدينة", "away_minutes"}};
               });
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(ExtraSettings, expected);
        // The whole struct is compared, keptLines included.
        QCOMPARE(extrasettings::parse(text), expected);
    }

    void fileIsWindows1256WithCrLfAndKeepsOtherKeys()
    {
        testsupport::DataFixture data(false);
        const QString path = data.path("extras.txt");
        // The fixture is written with LF line ends, and calendar_days follows
        // reading_words_per_minute, which becomes its anchor.
        data.write("extras.txt", textcodec::encode("calendar_place=مكة المكرمة\nreading_words_per_minute=150\n"
                                                   "calendar_days=20\n"));
        ExtraSettings s = extrasettings::read(path);
        QCOMPARE(s.readingWordsPerMinute, 150);
        s.displayFollowsText = true;
        QVERIFY(extrasettings::write(path, s));

        const QByteArray bytes = data.read("extras.txt");
        // Expected rewrite: the unanchored line stays on top, the own keys follow in fixed order
        // with defaults for the ones missing, calendar_days stays below reading_words_per_minute,
        // and every line ends in CR LF; no pause, notification or Hijri line appears while those
        // hold their defaults.
        QCOMPARE(bytes,
                 textcodec::encode("calendar_place=مكة المكرمة\r\nhold_while_full_screen=1\r\n"
                                   "after_full_screen=show_once\r\npause_while_away=1\r\naway_minutes=5\r\n"
                                   "display_follows_text=1\r\nreading_words_per_minute=150\r\ncalendar_days=20\r\n"));
        QVERIFY(bytes.contains("\xe3\xdf\xc9"));  // "مكة" in Windows-1256, not UTF-8
        // Reading the rewritten file gives back the same settings, kept lines included.
        QCOMPARE(extrasettings::read(path), s);

        // A pause, made on a local clock, is written as UTC and read back as the same instant.
        s.pausedUntil = QDateTime(QDate(2026, 3, 14), QTime(13, 0, 0, 250), QTimeZone("Asia/Jakarta"));
        QVERIFY(extrasettings::write(path, s));
        QVERIFY(data.read("extras.txt").contains("\r\npaused_until=2026-03-14T06:00:00.250Z\r\n"));
        // QDateTime equality compares instants, so the UTC value read back equals the
        // Jakarta-zoned one.
        QCOMPARE(extrasettings::read(path), s);

        // The desktop's notifications are written once chosen (the file above, never chosen, has no such line).
        s.desktopNotifications = true;
        QVERIFY(extrasettings::write(path, s));
        QVERIFY(data.read("extras.txt").contains("\r\ndesktop_notifications=1\r\n"));
        QCOMPARE(extrasettings::read(path), s);

        // The Hijri options, once changed.
        s.hijriAdjustDays = -1;
        s.hijriDayBeginsAtMaghrib = true;
        QVERIFY(extrasettings::write(path, s));
        // Both Hijri lines are written together once either one differs from its default.
        QVERIFY(data.read("extras.txt").contains("\r\nhijri_adjust_days=-1\r\nhijri_day_begins_at_maghrib=1\r\n"));
        QCOMPARE(extrasettings::read(path), s);
    }

    // A rewrite (here: the pause set) keeps every line that isn't one of the program's keys, character for
    // character, where it stood; the program's own keys take their new values.
    void rewriteKeepsOtherLinesInPlace_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The program's own block in its written order with default values; each row below expects
        // the pause line after everything else.
        const QString own = QStringLiteral(
            "hold_while_full_screen=1\r\nafter_full_screen=show_once\r\npause_while_away=1\r\naway_minutes=5\r\n"
            "display_follows_text=0\r\nreading_words_per_minute=130\r\n");
        const QString pause = QStringLiteral("paused_until=2026-03-14T12:30:00Z\r\n");
        QTest::newRow("a file this program wrote: the other keys stay below the key above them")
            << own + "quiet_after_prayer=0\r\ncalendar_place=مكة\r\n"
            << own + "quiet_after_prayer=0\r\ncalendar_place=مكة\r\n" + pause;
        // Missing own keys go in just before the first own key found, and display_follows_text
        // just before reading_words_per_minute; notes, blank lines and the unknown key keep their
        // places relative to the own key above them.
        QTest::newRow("notes, blank lines and lines without \"=\" where they stood")
            << "# my settings\r\n\r\naway_minutes=7\r\na line without the sign\r\n  calendar_style = 4  \r\n"
               "reading_words_per_minute=90\r\n\r\n; the end\r\n"
            << "# my settings\r\n\r\nhold_while_full_screen=1\r\nafter_full_screen=show_once\r\npause_while_away=1\r\n"
               "away_minutes=7\r\na line without the sign\r\n  calendar_style = 4  \r\ndisplay_follows_text=0\r\n"
               "reading_words_per_minute=90\r\n\r\n; the end\r\n" +
                   pause;
        // calendar_place=b follows the first away_minutes, so it stays after the single
        // away_minutes line, which carries the last value, 9.
        QTest::newRow("a repeated other key is kept twice, a repeated own key once with its last value")
            << "calendar_place=a\r\naway_minutes=7\r\ncalendar_place=b\r\naway_minutes=9\r\n"
            << "calendar_place=a\r\nhold_while_full_screen=1\r\nafter_full_screen=show_once\r\npause_while_away=1\r\n"
               "away_minutes=9\r\ncalendar_place=b\r\ndisplay_follows_text=0\r\nreading_words_per_minute=130\r\n" +
                   pause;
        // The bad away_minutes line is replaced by its default, 5, in the same place, and y=2
        // stays below it.
        QTest::newRow("an own key with a bad value is written with its default, in its place")
            << "x=1\r\naway_minutes=abc\r\ny=2\r\n"
            << "x=1\r\nhold_while_full_screen=1\r\nafter_full_screen=show_once\r\npause_while_away=1\r\n"
               "away_minutes=5\r\ny=2\r\ndisplay_follows_text=0\r\nreading_words_per_minute=130\r\n" +
                   pause;
        // The last line has no line end at all, and it is still written with CR LF like the rest.
        QTest::newRow("lone CR and LF line ends become CR LF")
            << "note\rcalendar_place=x\naway_minutes=6"
            << "note\r\ncalendar_place=x\r\nhold_while_full_screen=1\r\nafter_full_screen=show_once\r\n"
               "pause_while_away=1\r\naway_minutes=6\r\ndisplay_follows_text=0\r\nreading_words_per_minute=130\r\n" +
                   pause;
    }
    void rewriteKeepsOtherLinesInPlace()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        testsupport::DataFixture data(false);
        const QString path = data.path("extras.txt");
        data.write("extras.txt", textcodec::encode(before));
        ExtraSettings s = extrasettings::read(path);
        s.pausedUntil = QDateTime(QDate(2026, 3, 14), QTime(12, 30), Qt::UTC);
        QVERIFY(extrasettings::write(path, s));
        QCOMPARE(textcodec::decode(data.read("extras.txt")), after);
        // Read and written again, nothing moves.
        QVERIFY(extrasettings::write(path, extrasettings::read(path)));
        QCOMPARE(textcodec::decode(data.read("extras.txt")), after);
    }

    void badFilesGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length keeps the embedded NUL bytes that a C-string constructor would stop
        // at.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe=\x01\x02\r\n\x80\x81", 10);
        // Ten megabytes with no '=' and no line end.
        QTest::newRow("a 10 MB line") << QByteArray(10 * 1024 * 1024, 'a');
        // A ten-megabyte run of digits cannot be a valid minute count, so the default stays.
        QTest::newRow("a 10 MB value") << QByteArray("away_minutes=") + QByteArray(10 * 1024 * 1024, '9');
        QTest::newRow("cut in the middle of a key") << QByteArray("hold_while_fu");
    }
    void badFilesGiveDefaults()
    {
        QFETCH(QByteArray, bytes);
        testsupport::DataFixture data(false);
        data.write("extras.txt", bytes);
        ExtraSettings s = extrasettings::read(data.path("extras.txt"));
        // Junk lines may legitimately end up in keptLines; only the program's own fields are
        // checked.
        s.keptLines.clear();  // whatever junk stood there is not ours to judge
        QCOMPARE(s, ExtraSettings{});
    }

    void missingFileOrFolder()
    {
        testsupport::DataFixture data(false);
        QCOMPARE(extrasettings::read(data.path("extras.txt")), ExtraSettings{});
        QString error;
        // Writing into a folder that does not exist fails and fills the optional error text.
        QVERIFY(!extrasettings::write(data.path("no-such-folder/extras.txt"), ExtraSettings{}, &error));
        QVERIFY(!error.isEmpty());
    }

    // The windows' language, as the program reads it from the file before its first window.
    void interfaceLanguage_data()
    {
        using interfacelanguage::Choice;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Choice>("expected");
        QTest::newRow("no key") << QByteArray("quiet_after_prayer=0\r\n") << Choice::Desktop;
        QTest::newRow("english") << QByteArray("a=1\r\ninterface_language=english\r\nb=2\r\n") << Choice::English;
        QTest::newRow("first line, arabic, no line end") << QByteArray("interface_language=arabic") << Choice::Arabic;
        QTest::newRow("blanks around") << QByteArray("x=1\r\n  interface_language = english \r\n") << Choice::English;
        QTest::newRow("unknown value: the desktop's")
            << QByteArray("interface_language=klingon\r\n") << Choice::Desktop;
        // Only valid values replace the choice: "klingon" and the empty value are skipped, so
        // "arabic" stands.
        QTest::newRow("last good value stands")
            << QByteArray(
                   "interface_language=english\r\ninterface_language=klingon\r\ninterface_language=arabic\r\n"
                   "interface_language=\r\n")
            << Choice::Arabic;
        // The key is the whole text before the first '=', so a value that contains
        // "interface_language=" does not count.
        QTest::newRow("another key's value") << QByteArray("note=interface_language=english\r\n") << Choice::Desktop;
        // A longer key that merely begins with interface_language does not match.
        QTest::newRow("longer key") << QByteArray("interface_language_old=english\r\n") << Choice::Desktop;
        QTest::newRow("empty file") << QByteArray() << Choice::Desktop;
    }
    void interfaceLanguage()
    {
        QFETCH(QByteArray, file);
        QFETCH(interfacelanguage::Choice, expected);
        testsupport::DataFixture data(false);
        data.write("extras.txt", file);
        QCOMPARE(extrasettings::read(data.path("extras.txt")).interfaceLanguage, expected);
    }

    // Read before the first window: a FIFO left in the file's place gives the defaults at once, and stays a FIFO.
    void fifoIsNeverWaitedOn()
    {
        testsupport::DataFixture data(false);
        const QByteArray fifo = QFile::encodeName(data.path("extras.txt"));
        // A FIFO with owner read-write permission takes the file's place; 0 means it was created.
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // The read runs on another thread so that a blocking open cannot hang the test thread
        // itself.
        auto reading = std::async(std::launch::async, [&] { return extrasettings::read(data.path("extras.txt")); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Stuck in the open: a writer lets it go, so that the test fails instead of hanging.
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            reading.wait();
            QFAIL("reading extras.txt waited on a FIFO");
        }
        QCOMPARE(reading.get(), ExtraSettings{});
        struct stat st;
        // The FIFO must still be there afterwards: the read neither replaced nor removed it.
        QVERIFY(::stat(fifo.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // Rows: text, whether display follows text, reading speed, the configured display seconds and
    // the expected seconds on screen.
    void readingTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("stay");
        const QString fourWords = QStringLiteral("سبحان الله وبحمده سبحان");
        const QString manyWords = QString(QStringLiteral("الله ")).repeated(300);
        QTest::newRow("option off: the display time") << manyWords << false << 130 << 5 << 5;
        // Worked case: 4 words at 130 a minute give 4 × 60 / 130 = 1.8, rounded up to 2 seconds,
        // which is below the display time of 5.
        QTest::newRow("short text: the display time") << fourWords << true << 130 << 5 << 5;
        // 30 words at 130 a minute: 30 × 60 / 130 = 13.8, rounded up to 14.
        QTest::newRow("reading time when longer")
            << QString(QStringLiteral("ذكر ")).repeated(30) << true << 130 << 5 << 14;
        QTest::newRow("exact division") << QString(QStringLiteral("ذكر ")).repeated(26) << true << 130 << 3 << 12;
        QTest::newRow("slower reader") << QString(QStringLiteral("ذكر ")).repeated(30) << true << 60 << 5 << 30;
        // 300 words at 130 a minute need about 138 seconds, which is capped at 60.
        QTest::newRow("capped at a minute") << manyWords << true << 130 << 5 << 60;
        QTest::newRow("display time above reading") << fourWords << true << 130 << 59 << 59;
        QTest::newRow("empty text") << "" << true << 130 << 4 << 4;
        // Four words at 40 a minute: 4 × 60 / 40 = 6 seconds, above the display time of 3.
        QTest::newRow("runs of blanks, tabs, line breaks and no-break spaces count once")
            << QStringLiteral("  أ\t\tب\n\nج\u00a0د  ") << true << 40 << 3 << 6;
        // An entry's words are counted a part at a time: 12,000 words over several parts, at 20,000 a minute.
        QTest::newRow("a long text, counted in parts")
            << QStringLiteral("أب ").repeated(12000) << true << 20000 << 5 << 36;
    }
    void readingTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, follows);
        QFETCH(int, speed);
        QFETCH(int, display);
        QFETCH(int, stay);
        ExtraSettings s;
        s.displayFollowsText = follows;
        s.readingWordsPerMinute = speed;
        QCOMPARE(readingtime::staySeconds(display, text, s), stay);
        // The same for the entry of a file, which is never decoded whole.
        const QByteArray bytes = textcodec::encode(text);
        // The entry covers the whole encoded byte buffer, from offset 0 to its size.
        const ReminderEntry entry(bytes, listfile::EntrySpan{0, quint32(bytes.size())});
        QCOMPARE(readingtime::staySeconds(display, entry, s), stay);
    }
};

QORVEL_TEST(ExtraSettingsTest)
#include "extra_settings_test.moc"
