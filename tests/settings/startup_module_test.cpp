/*
 * Tests how StartUP's run-key writes and deletes turn into .desktop files in the autostart folder.
 * init points XDG_CONFIG_HOME at a fresh temporary folder before each test, so every test starts
 * with no autostart folder. cleanup restores the previous value and removes the folder. Entry
 * contents are read back through execArguments, which unescapes and unquotes the Exec line. One
 * test runs the resulting command to confirm that a script in a folder with spaces really starts.
 */
#include "startup/startup_module.h"
#include "startup/autostart_entry.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the Exec key back as a desktop environment does: string escapes first, then the quoting.
QStringList execArguments(const QString& entryText)
{
    // If several Exec lines appear, the last one wins.
    QString exec;
    for (const QString& line : entryText.split(u'\n')) {
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
    }
    QString unescaped;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec.at(i) == u'\\' && i + 1 < exec.size()) {
            const QChar next = exec.at(++i);
            unescaped += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
        } else {
            unescaped += exec.at(i);
        }
    }
    QStringList args;
    QString current;
    bool inQuotes = false;
    bool started = false;
    // Second pass: splits the unescaped text into arguments on unquoted spaces.
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (inQuotes) {
            // Inside quotes, a backslash keeps the next character literally, so \" adds a quote
            // without ending the argument.
            if (c == u'\\' && i + 1 < unescaped.size())
                current += unescaped.at(++i);
            else if (c == u'"')
                inQuotes = false;
            else
                current += c;
        } else if (c == u'"') {
            inQuotes = true;
            // Setting started here lets a pair of empty quotes still yield an empty argument.
            started = true;
        } else if (c == u' ') {
            // A run of spaces yields no empty arguments, because started is cleared after each
            // one.
            if (started)
                args << current;
            current.clear();
            started = false;
        } else if (c == u'%' && i + 1 < unescaped.size() && unescaped.at(i + 1) == u'%') {
            current += u'%';
            ++i;
            started = true;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        args << current;
    return args;
}

QString readText(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty string, so the comparisons fail instead of the test
    // aborting.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// StartUP's effect on the user's autostart folder, in a temporary XDG_CONFIG_HOME.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void execQuotingReadsBackAsThePath_data();
    void execQuotingReadsBackAsThePath();
    void tickedTwiceLeavesOneEntry();
    void untickedWithNoEntryChangesNothing();
    void deleteRemovesOnlyThatEntry();
    void renamedExecutableGetsANewEntryAndKeepsTheOld();
    void pathWithSpacesStartsTheProgram();
    void olderNamesAreDeletedButNotTheOwnedOne();
    void unsetConfigHomeFallsBackToDotConfig();
    void otherKeysAndUnsafeNamesAreLeftAlone();

private:
    QString autostartFolder() const { return config_->path() + QStringLiteral("/autostart"); }
    // Hidden files are listed too, so a dot-named entry would also show up.
    QStringList entries() const { return QDir(autostartFolder()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<QTemporaryDir> config_;
    QByteArray savedConfigHome_;
};

void StartUpTest::init()
{
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
}

void StartUpTest::cleanup()
{
    // The variable is restored before the folder is removed, so nothing later sees a path that no
    // longer exists.
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    config_.reset();
}

void StartUpTest::execQuotingReadsBackAsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("quoted");
    // The quoted column records whether Exec must start with a quote: spaces, backslashes, dollar
    // signs and quotes need it, while percent signs and Arabic letters do not.
    QTest::newRow("plain") << "/opt/qorvel/Qorvel" << false;
    QTest::newRow("spaces") << "/home/u/My Apps/Qorvel" << true;
    QTest::newRow("backslash") << "/tmp/a\\b/Qorvel" << true;
    QTest::newRow("dollar and quote") << "/tmp/$HOME \"x\"/Qorvel" << true;
    QTest::newRow("percent") << "/tmp/100%/Qorvel" << false;
    QTest::newRow("arabic") << "/home/u/برامج/Qorvel" << false;
}

void StartUpTest::execQuotingReadsBackAsThePath()
{
    QFETCH(QString, path);
    QFETCH(bool, quoted);
    const QString text = autostart::entryText(path);
    // Whatever the quoting, the Exec line must read back as exactly one argument equal to the
    // path.
    QCOMPARE(execArguments(text), QStringList{path});
    QCOMPARE(text.contains(QLatin1String("Exec=\"")), quoted);
}

void StartUpTest::tickedTwiceLeavesOneEntry()
{
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("QorvelEXE"),
                            QStringLiteral("/opt/q/Qorvel"));
    const QString first = readText(autostartFolder() + QStringLiteral("/QorvelEXE.desktop"));
    // Writing the same value twice must leave one file with the same content, not a second entry.
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("QorvelEXE"),
                            QStringLiteral("/opt/q/Qorvel"));
    QCOMPARE(entries(), QStringList{QStringLiteral("QorvelEXE.desktop")});
    QCOMPARE(readText(autostartFolder() + QStringLiteral("/QorvelEXE.desktop")), first);
    QVERIFY(first.startsWith(QLatin1String("[Desktop Entry]\n")));
    QVERIFY(first.contains(QLatin1String("\nType=Application\n")));
    QCOMPARE(execArguments(first), QStringList{QStringLiteral("/opt/q/Qorvel")});
}

void StartUpTest::untickedWithNoEntryChangesNothing()
{
    StartUP::DeleteRegValue(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("QorvelEXE"));
    // Deleting an absent value must not even create the autostart folder.
    QVERIFY(!QFileInfo::exists(autostartFolder()));  // no folder made, nothing reported

    QDir().mkpath(autostartFolder());
    QFile other(autostartFolder() + QStringLiteral("/other.desktop"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("[Desktop Entry]\n");
    other.close();
    // Entries the program did not write are left in place.
    StartUP::DeleteRegValue(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("QorvelEXE"));
    QCOMPARE(entries(), QStringList{QStringLiteral("other.desktop")});
}

void StartUpTest::deleteRemovesOnlyThatEntry()
{
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("QorvelEXE"),
                            QStringLiteral("/opt/q/Qorvel"));
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("OtherEXE"),
                            QStringLiteral("/opt/q/Other"));
    StartUP::DeleteRegValue(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("QorvelEXE"));
    QCOMPARE(entries(), QStringList{QStringLiteral("OtherEXE.desktop")});
}

void StartUpTest::renamedExecutableGetsANewEntryAndKeepsTheOld()
{
    for (const QString& exe : {QStringLiteral("/opt/q/Qorvel"), QStringLiteral("/opt/q/Qorvel4")}) {
        // The owned value name is the executable's file name plus "EXE", so the two executables
        // get separate entries.
        StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, StartUP::ownedValueName(exe),
                                StartUP::ownedValueData(exe));
    }
    // The listing is sorted by name, so "Qorvel4EXE" comes before "QorvelEXE".
    QCOMPARE(entries(), (QStringList{QStringLiteral("Qorvel4EXE.desktop"), QStringLiteral("QorvelEXE.desktop")}));
    QCOMPARE(execArguments(readText(autostartFolder() + QStringLiteral("/Qorvel4EXE.desktop"))),
             QStringList{QStringLiteral("/opt/q/Qorvel4")});
}

void StartUpTest::pathWithSpacesStartsTheProgram()
{
    // A real program in a folder with spaces, started exactly as the entry's Exec says.
    QTemporaryDir apps;
    const QString folder = apps.path() + QStringLiteral("/My Apps (x86)");
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/Qorvel Test");
    const QString marker = apps.path() + QStringLiteral("/started");
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script creates the marker one level above its own folder, which is the path in
        // marker.
        script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/../started\"\n");
        script.close();
        // The owner execute bit lets QProcess run the script directly.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, StartUP::ownedValueName(program),
                            StartUP::ownedValueData(program));
    QCOMPARE(entries(), QStringList{QStringLiteral("Qorvel TestEXE.desktop")});

    const QStringList args = execArguments(readText(autostartFolder() + QStringLiteral("/Qorvel TestEXE.desktop")));
    QCOMPARE(args, QStringList{program});
    // An exit code of 0 means the launcher-style arguments found and ran the script despite the
    // spaces and brackets in its path.
    QCOMPARE(QProcess::execute(args.first(), {}), 0);
    QVERIFY(QFileInfo::exists(marker));
}

void StartUpTest::olderNamesAreDeletedButNotTheOwnedOne()
{
    const QString exe = QStringLiteral("/opt/q/Qorvel");
    for (const QString& name :
         {QStringLiteral("Qorvel"), QStringLiteral("Qorvel3"), QStringLiteral("Qorvel2"), StartUP::ownedValueName(exe)})
        StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, name, exe);
    // The three older names are removed, and the name owned by this executable stays.
    StartUP::deleteOlderValues(exe);
    QCOMPARE(entries(), QStringList{QStringLiteral("QorvelEXE.desktop")});
}

void StartUpTest::unsetConfigHomeFallsBackToDotConfig()
{
    // Both an empty and a relative XDG_CONFIG_HOME are ignored in favour of .config under the home
    // folder.
    qputenv("XDG_CONFIG_HOME", "");
    QCOMPARE(autostart::folder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
    qputenv("XDG_CONFIG_HOME", "relative/path");
    QCOMPARE(autostart::folder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
}

void StartUpTest::otherKeysAndUnsafeNamesAreLeftAlone()
{
    // No file may appear for a key other than kRunSubKey, for a name with a path part, or for an
    // empty name.
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, QStringLiteral("Software\\Other"),
                            QStringLiteral("QorvelEXE"), QStringLiteral("/opt/q/Qorvel"));
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QStringLiteral("../escape"),
                            QStringLiteral("/opt/q/Qorvel"));
    StartUP::WriteRegString(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, QString(),
                            QStringLiteral("/opt/q/Qorvel"));
    QVERIFY(entries().isEmpty());
    // Checks that "../escape" did not produce a file one level up, in the config root.
    QVERIFY(!QFileInfo::exists(config_->path() + QStringLiteral("/escape.desktop")));
}

QORVEL_TEST(StartUpTest)
#include "startup_module_test.moc"
