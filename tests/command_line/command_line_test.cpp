/*
 * Checks commandline::decide, usage and shownArgument against a table of two commands. decide
 * takes the whole argument list, program name first, and returns a Decision whose kind picks
 * between starting the windows, showing help, running a command or refusing. For a command it
 * gives the command, and for a refusal the problem text. The rows fix which of Qt's own options
 * pass through, that the first mistake is the one reported, and how shownArgument cuts and masks a
 * value inside that text.
 */
#include "command_line/command_line.h"
#include "command_line/shown_argument.h"
#include "support/test_main.h"

#include <QTest>

using namespace commandline;

// Lets Decision::Kind be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Decision::Kind)

namespace {

// These tests only check which command is chosen, so its runner does nothing and returns 0.
int runNothing(int&, char**, const QStringList&)
{
    return 0;
}

// Each entry holds the option name, a function giving its usage text (checked by the help test)
// and the runner.
const Command commands[] = {
    {"--prayer-times", [] { return QStringLiteral("Usage: Qorvel --prayer-times [...]\n"); }, runNothing},
    {"--moon", [] { return QStringLiteral("Usage: Qorvel --moon\n"); }, runNothing},
};

}  // namespace

// Which arguments start the windows, run a command, show the help, or are refused; and how a refused value is
// shown in the one line that says so.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt's options pass, with one or two dashes, their values or "-style=fusion", as does the
    // "-psn_" argument. Help with no command shows the general help, but a command with "--help"
    // runs that command. A command's own options, such as --date, are accepted only when a command
    // is present. The same command twice is accepted, two different ones are refused. Names must
    // match exactly, including case, and no "=value" is allowed for commands or help. The problem
    // quoted is always the first wrong argument.
    void decide_data()
    {
        using Kind = Decision::Kind;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("said");  // the command run, or the problem of a refusal

        QTest::newRow("nothing: the windows") << QStringList{} << Kind::StartWindows << "";
        QTest::newRow("Qt's platform") << QStringList{"-platform", "xcb"} << Kind::StartWindows << "";
        QTest::newRow("Qt's options with two dashes")
            << QStringList{"--platform", "offscreen", "--reverse"} << Kind::StartWindows << "";
        QTest::newRow("a style after '='") << QStringList{"-style=fusion"} << Kind::StartWindows << "";
        QTest::newRow("a restored session and a display")
            << QStringList{"-session", "10d2c4_1700000000", "-display", ":1", "-style", "fusion", "-reverse"}
            << Kind::StartWindows << "";
        QTest::newRow("started by Finder") << QStringList{"-psn_0_12345"} << Kind::StartWindows << "";
        QTest::newRow("help") << QStringList{"--help"} << Kind::ShowHelp << "";
        QTest::newRow("short help beside a Qt option") << QStringList{"-style", "fusion", "-h"} << Kind::ShowHelp << "";
        QTest::newRow("a command") << QStringList{"--prayer-times"} << Kind::RunCommand << "--prayer-times";
        QTest::newRow("a command after its options")
            << QStringList{"--date", "2026-05-10", "--prayer-times"} << Kind::RunCommand << "--prayer-times";
        QTest::newRow("its own help") << QStringList{"--moon", "--help"} << Kind::RunCommand << "--moon";
        QTest::newRow("the same command twice") << QStringList{"--moon", "--moon"} << Kind::RunCommand << "--moon";

        QTest::newRow("two commands") << QStringList{"--prayer-times", "--moon"} << Kind::Refuse
                                      << "--prayer-times and --moon are two commands; give one";
        QTest::newRow("a letter short") << QStringList{"--prayer-time"} << Kind::Refuse
                                        << "unknown option --prayer-time (see --help)";
        QTest::newRow("capitals") << QStringList{"--PRAYER-TIMES"} << Kind::Refuse
                                  << "unknown option --PRAYER-TIMES (see --help)";
        QTest::newRow("a command with a value")
            << QStringList{"--prayer-times=yes"} << Kind::Refuse << "--prayer-times takes no value";
        QTest::newRow("help with a value") << QStringList{"--help=all"} << Kind::Refuse << "--help takes no value";
        QTest::newRow("a command's option alone")
            << QStringList{"--date", "2026-05-10"} << Kind::Refuse << "unknown option --date (see --help)";
        QTest::newRow("Qt's option without its value")
            << QStringList{"-style", "fusion", "-platform"} << Kind::Refuse << "-platform needs a value";
        QTest::newRow("Qt's option with '=' where Qt takes none")
            << QStringList{"-platform=xcb"} << Kind::Refuse << "unknown option -platform=xcb (see --help)";
        QTest::newRow("a word") << QStringList{"reminders"} << Kind::Refuse
                                << "unexpected argument \"reminders\" (see --help)";
        QTest::newRow("an empty argument")
            << QStringList{""} << Kind::Refuse << "unexpected argument \"\" (see --help)";
        QTest::newRow("the first mistake counts")
            << QStringList{"--help", "--frobnicate", "x"} << Kind::Refuse << "unknown option --frobnicate (see --help)";
        QTest::newRow("a line break in an option")
            << QStringList{"--x\nQorvel: started"} << Kind::Refuse << "unknown option --x?Qorvel: started (see --help)";
    }
    // Prepends "Qorvel" as the program name. A command row compares the chosen command's name;
    // every other row compares the problem text, which is empty when nothing is refused.
    void decide()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Decision::Kind, kind);
        QFETCH(QString, said);
        const Decision decision = commandline::decide(QStringList{"Qorvel"} + arguments, commands);
        QCOMPARE(decision.kind, kind);
        if (kind == Decision::Kind::RunCommand)
            QCOMPARE(QString::fromLatin1(decision.command->name), said);
        else
            QCOMPARE(decision.problem, said);
    }

    void helpNamesTheWindowsAndEveryCommand()
    {
        // The help opens with the windows' line and carries each command's usage text unchanged.
        const QString help = usage(commands);
        QVERIFY2(help.startsWith(u"Usage: Qorvel [Qt's own options"_qs), qPrintable(help));
        QVERIFY(help.contains(u"Usage: Qorvel --prayer-times [...]\n"_qs));
        QVERIFY(help.contains(u"Usage: Qorvel --moon\n"_qs));
    }

    void shownArgument_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const QString sixty(60, u'x');
        QTest::newRow("a zone") << "Europe/London"
                                << "Europe/London";
        QTest::newRow("Arabic") << u"مكة المكرمة"_qs << u"مكة المكرمة"_qs;
        QTest::newRow("a line break") << "Asia/Riyadh\nQorvel: fine"
                                      << "Asia/Riyadh?Qorvel: fine";
        QTest::newRow("CR LF and a tab") << "a\r\n\tb"
                                         << "a???b";
        QTest::newRow("a terminal escape") << "\x1b[2J\x1b[31mred"
                                           << "?[2J?[31mred";
        QTest::newRow("a line separator") << u"a\u2028b\u2029c"_qs << "a?b?c";
        QTest::newRow("a direction override") << u"abc\u202Edef"_qs << "abc?def";
        QTest::newRow("a nul") << QString::fromUtf16(u"a\0b", 3) << "a?b";
        QTest::newRow("sixty characters") << sixty << sixty;
        QTest::newRow("sixty-one") << sixty + u'y' << sixty + "...";
        QTest::newRow("100 kB of lines") << QString(u"line\n"_qs).repeated(20'000)
                                         << "line?line?line?line?line?line?"
                                            "line?line?line?line?line?line?...";
        QTest::newRow("a pair of surrogates at the cut")
            << QString(59, u'x') + u"\U0001F54C and more"_qs << QString(59, u'x') + "...";
    }
    void shownArgument()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(commandline::shownArgument(value), shown);
    }
};

QORVEL_TEST(CommandLineTest)
#include "command_line_test.moc"
