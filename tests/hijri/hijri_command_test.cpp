/*
 * Exercises the hijri command in process and as the built program. `run` calls `runHijriCommand`
 * with a fixed "today" and a saved adjustment, and the data-driven slots compare the returned
 * `CommandAnswer` fields `output`, `errors` and `exitCode`. Accepted argument forms must give one
 * line on stdout with code 0, and refusals must give one prefixed line of errors with code 2.
 * `realProgram` then copies the executable into a temporary folder and starts it with no display
 * variables and with home folders inside that folder. It checks the same contract on real stdout,
 * stderr and exit codes, and checks that no files were left behind.
 */
#include "hijri/hijri_command.h"
#include "command_line/command_line.h"
#include "support/test_main.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace hijri;

namespace {

// Fixing the date keeps every expected line independent of the clock: with adjustment 0 this day
// answers "1446-10-01 eid-al-fitr fast-tomorrow".
const QDate today(2025, 3, 30);

CommandAnswer run(const QStringList& arguments, int savedAdjust = 0)
{
    // The program name is prepended as the first argument, so each row lists only what follows it
    // on a command line; savedAdjust plays the stored setting.
    return runHijriCommand(QStringList{QStringLiteral("Qorvel")} + arguments, today, savedAdjust);
}

}  // namespace

// `Qorvel --hijri`: arguments, the saved adjustment, errors, and the real program without a display.
class HijriCommandTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("savedAdjust");
        QTest::addColumn<QString>("output");
        QTest::newRow("today") << QStringList{"--hijri"} << 0 << "1446-10-01 eid-al-fitr fast-tomorrow\n";
        QTest::newRow("a date") << QStringList{"--hijri", "--date", "2025-03-01"} << 0 << "1446-09-01 ramadan\n";
        QTest::newRow("a date after =") << QStringList{"--hijri", "--date=2025-03-01"} << 0 << "1446-09-01 ramadan\n";
        // A saved -1 with no --adjust moves the answer from 1446-10-01 to 1446-09-29, and both
        // tags of the first row disappear.
        QTest::newRow("the saved adjustment") << QStringList{"--hijri"} << -1 << "1446-09-29 ramadan\n";
        // An explicit --adjust 0 wins over the saved -1, giving back the unadjusted line.
        QTest::newRow("--adjust overrides it")
            << QStringList{"--hijri", "--adjust", "0"} << -1 << "1446-10-01 eid-al-fitr fast-tomorrow\n";
        // Options are accepted in any order, here --adjust before --hijri, and "+2" with a sign
        // parses as 2.
        QTest::newRow("--adjust +2") << QStringList{"--adjust=+2", "--hijri"} << 0 << "1446-10-03 fast-tomorrow\n";
        // Monday tomorrow is 1 Ramadan.
        QTest::newRow("--adjust -2") << QStringList{"--hijri", "--adjust", "-2", "--date", "2025-03-02"} << 0
                                     << "1446-08-29\n";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, savedAdjust);
        QFETCH(QString, output);
        const CommandAnswer answer = run(arguments, savedAdjust);
        // Errors are compared first so that a failing row shows the refusal text rather than a
        // bare output mismatch.
        QCOMPARE(answer.errors, QString());
        QCOMPARE(answer.exitCode, 0);
        QCOMPARE(answer.output, output);
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Each message is only a substring that the error line must contain; the surrounding
        // wording is checked in badArguments.
        QTest::newRow("unknown option") << QStringList{"--hijri", "--lat", "21"} << "unknown option --lat";
        QTest::newRow("a word alone") << QStringList{"--hijri", "today"} << "unexpected argument \"today\"";
        QTest::newRow("date without value") << QStringList{"--hijri", "--date"} << "--date needs a value";
        QTest::newRow("date not ISO") << QStringList{"--hijri", "--date", "30/03/2025"} << "YYYY-MM-DD";
        // 2025 is not a leap year, so a well-formed but nonexistent date gets the same refusal as
        // a non-ISO form.
        QTest::newRow("no such date") << QStringList{"--hijri", "--date", "2025-02-29"} << "YYYY-MM-DD";
        QTest::newRow("adjust too far") << QStringList{"--hijri", "--adjust", "3"} << "from -2 to +2, not \"3\"";
        // Fractions, words and an empty value after "=" are all refused, and the offending value
        // is quoted back in the message.
        QTest::newRow("adjust not whole") << QStringList{"--hijri", "--adjust", "1.5"} << "not \"1.5\"";
        QTest::newRow("adjust a word") << QStringList{"--hijri", "--adjust", "one"} << "not \"one\"";
        QTest::newRow("adjust empty") << QStringList{"--hijri", "--adjust="} << "not \"\"";
        // The command flag itself carries no value; "--hijri=1" is refused rather than ignored.
        QTest::newRow("command with a value") << QStringList{"--hijri=1"} << "--hijri takes no value";
        // The embedded line break is shown as "?", so the quoted value cannot start a second error
        // line that looks like a normal answer.
        QTest::newRow("adjust holding a line break")
            << QStringList{"--hijri", "--adjust", "1\nQorvel: fine"} << "not \"1?Qorvel: fine\"";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CommandAnswer answer = run(arguments);
        // Every refusal exits with 2 and writes nothing to stdout.
        QCOMPARE(answer.exitCode, 2);
        QVERIFY(answer.output.isEmpty());
        // The error must be exactly one line that starts with the program name and a colon and
        // ends in a newline.
        QVERIFY2(answer.errors.startsWith(u"Qorvel: ") && answer.errors.endsWith(u'\n') &&
                     answer.errors.count(u'\n') == 1 && answer.errors.contains(message),
                 qPrintable(answer.errors));
    }

    void help()
    {
        // Help is not a refusal: it exits 0 and prints the usage on stdout.
        const CommandAnswer answer = run({"--hijri", "--help"});
        QCOMPARE(answer.exitCode, 0);
        QVERIFY(answer.output.startsWith(u"Usage: Qorvel --hijri"));
    }

    // The real program: one line on stdout with no display and no data folder; refusals on stderr with exit 2,
    // with --hijri or without it; nothing left behind.
    void realProgram()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("Qorvel"));
        // The copy runs from the temporary folder, so the listing at the end can show whether the
        // program wrote anything beside itself.
        QVERIFY(QFile::copy(QStringLiteral(QORVEL_BUILD_DIR "/Qorvel"), program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables no display is reachable, so any attempt to start the GUI would
        // fail instead of printing the line.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // Home, data and config all point inside the temporary folder, so anything created there
        // would show up in the final directory listing.
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/config")));
        const auto runProgram = [&](const QStringList& arguments, int expectedCode, const QString& expectedOutput) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, arguments);
            // Twenty seconds bounds a hang; a program that waits for a display fails here.
            QVERIFY(process.waitForFinished(20000));
            // NormalExit rules out a crash before the exit code is compared.
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
            const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
            QCOMPARE(process.exitCode(), expectedCode);
            if (expectedCode == 0) {
                QCOMPARE(output, expectedOutput);
            } else {
                // On a refusal only the shape is checked: empty stdout and exactly one line on
                // stderr.
                QVERIFY2(output.isEmpty() && errors.count(u'\n') == 1, qPrintable(output + errors));
            }
        };
        // Through the real executable, 2025-06-06 is a Friday and 1446-12-10; with --adjust -1 it
        // becomes 1446-12-09 and gains the dhul-hijjah-ten and arafah tags.
        runProgram({"--hijri", "--date", "2025-06-06"}, 0, QStringLiteral("1446-12-10 friday eid-al-adha\n"));
        runProgram({"--hijri", "--date", "2025-06-06", "--adjust", "-1"}, 0,
                   QStringLiteral("1446-12-09 friday dhul-hijjah-ten arafah\n"));
        runProgram({"--hijri", "--adjust", "7"}, 2, {});
        runProgram({"--hijri", "--frobnicate"}, 2, {});
        // An unknown option is refused with code 2 even without --hijri.
        runProgram({"--frobnicate"}, 2, {});
        runProgram({"--hijri", "--prayer-times"}, 2, {});
        // Only the copied executable may remain, so none of the home, data or config folders was
        // created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Qorvel"});
    }
};

QORVEL_TEST(HijriCommandTest)
#include "hijri_command_test.moc"
