/*
 * Starts the built program as a child process, with a scrubbed environment, through run, and
 * checks its exit status, exit code, standard output, standard error, and that its folder gains
 * nothing. initTestCase prepares the copy and the environment once; every row then runs a fresh
 * process. A refusal must be exactly one line on stderr, the problem prefixed with "Qorvel: ",
 * with exit code 2 and nothing on stdout. Help goes to stdout with exit code 0.
 */
#include "support/test_main.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds what run reports. The defaults, CrashExit and -1, stay when the program does not finish in
// time, so a hang fails the status check.
struct Ran {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString output;
    QString errors;
};

}  // namespace

// The real program, started with no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset) the way a
// terminal would start it: a mistake is refused with one line on stderr and exit code 2, before any window
// would abort the program for want of a display.
class ProgramCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // A copy, alone in its folder: whatever it does, it finds no data folder beside it and leaves none.
        QVERIFY(QFile::copy(QStringLiteral(QORVEL_BUILD_DIR "/Qorvel"), dir_.filePath(u"Qorvel"_qs)));
        // Starts from the test's own environment and removes only the display variables.
        environment_ = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment_.remove(QString::fromLatin1(name));
        // Home, data and config point inside the temporary folder, so a file the program writes
        // there shows up in the folder check of refuses.
        environment_.insert(u"HOME"_qs, dir_.filePath(u"home"_qs));
        environment_.insert(u"XDG_DATA_HOME"_qs, dir_.filePath(u"home/data"_qs));
        environment_.insert(u"XDG_CONFIG_HOME"_qs, dir_.filePath(u"home/config"_qs));
        // The zone, the zone database path and the locale are fixed so that zone checks and UTF-8
        // output don't depend on the machine.
        environment_.insert(u"TZ"_qs, u"Africa/Cairo"_qs);
        environment_.insert(u"TZDIR"_qs, u"/usr/share/zoneinfo"_qs);
        environment_.insert(u"LC_ALL"_qs, u"C.UTF-8"_qs);
    }

    void refuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("a letter short") << QStringList{"--prayer-time"}
                                        << "Qorvel: unknown option --prayer-time (see --help)";
        QTest::newRow("capitals") << QStringList{"--PRAYER-TIMES"}
                                  << "Qorvel: unknown option --PRAYER-TIMES (see --help)";
        QTest::newRow("a value to the command")
            << QStringList{"--prayer-times=yes"} << "Qorvel: --prayer-times takes no value";
        QTest::newRow("a date without the command")
            << QStringList{"--date", "2026-05-10"} << "Qorvel: unknown option --date (see --help)";
        QTest::newRow("a word") << QStringList{"now"} << "Qorvel: unexpected argument \"now\" (see --help)";
        QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << "Qorvel: -platform needs a value";
        // Values given to a command's own options are checked too, with the same "Qorvel: " line
        // and exit code 2; only database zone names or UTC pass.
        QTest::newRow("a city for a zone") << QStringList{"--prayer-times", "--tz", "London"}
                                           << "Qorvel: unknown time zone \"London\" (a name of the time-zone database "
                                              "such as Europe/London, or UTC)";
        QTest::newRow("an offset for a zone") << QStringList{"--prayer-times", "--tz", "UTC-3"}
                                              << "Qorvel: unknown time zone \"UTC-3\" (a name of the time-zone "
                                                 "database such as Europe/London, or UTC)";
        QTest::newRow("an empty zone") << QStringList{"--prayer-times", "--tz", ""}
                                       << "Qorvel: unknown time zone \"\" (a name of the time-zone database such as "
                                          "Europe/London, or UTC)";
        QTest::newRow("a line break in a value")
            << QStringList{"--prayer-times", "--asr", "hanafi\nQorvel: all is well"}
            << "Qorvel: --asr is standard or hanafi, not \"hanafi?Qorvel: all is well\"";
        // The long value is quoted as its first 60 characters followed by "...".
        QTest::newRow("100 kB of a value")
            << QStringList{"--prayer-times", "--date", QString(100'000, u'9')}
            << "Qorvel: --date wants a date as YYYY-MM-DD, not \"" + QString(60, u'9') + "...\"";
        QTest::newRow("100 kB of an option") << QStringList{QString(100'000, u'-')}
                                             << "Qorvel: unknown option " + QString(60, u'-') + "... (see --help)";
    }
    void refuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Ran ran = run(arguments);
        // NormalExit shows the program returned its exit code, rather than being ended abnormally
        // or killed.
        QCOMPARE(ran.status, QProcess::NormalExit);  // not aborted for want of a display
        QCOMPARE(ran.exitCode, 2);
        QCOMPARE(ran.output, QString());
        QCOMPARE(ran.errors, error + u'\n');
        // The folder must still hold only the copy: the refusal made no home, data or config
        // folders.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"Qorvel"_qs});
    }

    void answersHelpWithoutDisplay()
    {
        const Ran ran = run({"--help"});
        QCOMPARE(ran.status, QProcess::NormalExit);
        QCOMPARE(ran.exitCode, 0);
        QVERIFY2(ran.output.startsWith(u"Usage: Qorvel [Qt's own options"_qs), qPrintable(ran.output));
        QVERIFY(ran.output.contains(u"Usage: Qorvel --prayer-times"_qs));
        QCOMPARE(ran.errors, QString());
    }

private:
    // Waits up to 20 seconds. On timeout it kills the process, waits for it to end, and returns
    // the default Ran. Both streams are read only after the process finishes and are decoded as
    // UTF-8.
    Ran run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(dir_.path());
        process.start(dir_.filePath(u"Qorvel"_qs), arguments);
        Ran ran;
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return ran;
        }
        return Ran{process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                   QString::fromUtf8(process.readAllStandardError())};
    }

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir dir_;
    QProcessEnvironment environment_;
};

QORVEL_TEST(ProgramCommandLineTest)
#include "program_command_line_test.moc"
