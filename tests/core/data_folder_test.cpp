/*
 * Tests where DataFolder::locate puts the program's files: in a writable "qorvel" folder beside
 * the executable, or else in a per-user folder that is seeded from an installed "share/qorvel"
 * copy or adopted from an earlier per-user location. Each case builds its folders under temporary
 * directories, calls locate, then checks the chosen folder, the resolved file paths and the
 * contents copied into it. The per-user location comes from QStandardPaths in test mode, so the
 * cases wipe it before and after use. The read-only cases lock a folder for the duration of locate
 * only.
 */
#include "core/data_folder.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates any missing parent folders first, so callers can write nested paths such as
    // "bakg/1.jpg" in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array, which lets checks compare an absent
    // file against QByteArray().
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void setModified(const QString& path, const QDateTime& when)
{
    QFile f(path);
    // setFileTime works on an open file, so the file is opened read-write without changing its
    // contents.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

// Where the program keeps its files: portable beside the executable, or per user seeded from the install.
class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test-only locations, so wiping perUserFolder() below does
    // not touch a real user's data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void portableWhenTheFolderBesideTheProgramIsWritable()
    {
        QTemporaryDir app;
        QDir(app.path()).mkpath("qorvel");
        const DataFolder folder = DataFolder::locate(app.path());
        QCOMPARE(folder.dataFolder(), app.path() + "/qorvel");
        QCOMPARE(folder.file("bakg/1.jpg"), app.path() + "/qorvel/bakg/1.jpg");
        // The alert sound resolves beside the executable, not inside the "qorvel" folder.
        QCOMPARE(folder.alertSound(), app.path() + "/newalert.wav");
        QVERIFY(folder.fallbackNotice().isEmpty());
    }

    // The folder beside the program can't be written: the per-user copy takes over, says so, and is brought
    // up to date with the picks made while the portable folder was writable.
    void readOnlyPortableFolderIsToldAndItsNewerPicksKept()
    {
        QTemporaryDir app;
        const QString portable = app.path() + "/qorvel";
        QDir().mkpath(portable);
        const QString perUser = DataFolder::perUserFolder();
        // Starts from an empty per-user folder so that only the files written below take part.
        QDir(perUser).removeRecursively();
        writeFile(perUser + "/option.txt", "1\r\n");  // a stale copy from an earlier read-only run
        writeFile(perUser + "/sc.txt", "chosen while read-only\r\n");
        // Worked case: the per-user option.txt is a day old while the portable one is written now,
        // so the portable "3" is newer and must win; sc.txt is dated a day ahead, so the per-user
        // text must win.
        setModified(perUser + "/option.txt", QDateTime::currentDateTime().addDays(-1));
        setModified(perUser + "/sc.txt", QDateTime::currentDateTime().addDays(1));
        writeFile(portable + "/option.txt", "3\r\n");
        writeFile(portable + "/sc.txt", "older\r\n");
        writeFile(portable + "/mor10.txt", "x|pkdk\r\n");
        // The portable folder is made read-only before locate runs; the folder beside the program
        // exists but cannot be written.
        testsupport::ReadOnlyFolder locked(portable);
        QVERIFY2(locked.holds(), "the folder could be made read-only neither by a mount nor by permissions");

        const DataFolder folder = DataFolder::locate(app.path());
        // The lock is dropped right after locate, the only call that has to see the folder
        // read-only.
        locked.release();
        QCOMPARE(folder.dataFolder(), perUser);
        QCOMPARE(readFile(folder.file("option.txt")), QByteArray("3\r\n"));  // the newer pick, not the stale one
        QCOMPARE(readFile(folder.file("sc.txt")), QByteArray("chosen while read-only\r\n"));
        // A file present only in the portable folder is copied into the per-user folder.
        QCOMPARE(readFile(folder.file("mor10.txt")), QByteArray("x|pkdk\r\n"));
        const QString notice = folder.fallbackNotice();
        QVERIFY(notice.contains(QDir::toNativeSeparators(portable)));
        QVERIFY(notice.contains(QDir::toNativeSeparators(perUser)));
        // The notice opens with fixed Arabic wording and names both folders in the platform's
        // native separators.
        QVERIFY(notice.startsWith(QStringLiteral("لا يمكن الكتابة")));
        QDir(perUser).removeRecursively();
    }

    void perUserSeededFromTheInstalledCopy()
    {
        QTemporaryDir prefix;
        const QString bin = prefix.path() + "/bin";
        QDir().mkpath(bin);
        // Lays out an install tree: bin/ for the executable and share/qorvel holding the data
        // folder and the alert sound.
        writeFile(prefix.path() + "/share/qorvel/qorvel/option.txt", "1\r\n");
        writeFile(prefix.path() + "/share/qorvel/qorvel/bakg/1.jpg", "picture");
        writeFile(prefix.path() + "/share/qorvel/newalert.wav", "RIFF");

        const QString perUser = DataFolder::perUserFolder();
        QDir(perUser).removeRecursively();
        writeFile(perUser + "/option.txt", "3\r\n");  // the user's own choice survives

        const DataFolder folder = DataFolder::locate(bin);
        QCOMPARE(folder.dataFolder(), perUser);
        QCOMPARE(readFile(folder.file("option.txt")), QByteArray("3\r\n"));
        QCOMPARE(readFile(folder.file("bakg/1.jpg")), QByteArray("picture"));
        // The expected path goes through cleanPath because it is found from bin/ by way of a
        // relative step up.
        QCOMPARE(folder.alertSound(), QDir::cleanPath(prefix.path() + "/share/qorvel/newalert.wav"));
        QVERIFY(folder.fallbackNotice().isEmpty());  // an installed program has no folder beside it
        QDir(perUser).removeRecursively();
    }

    // With organisation and application both named "Qorvel", the application's own location doubles the name.
    void perUserFolderIsQorvelQorvelOnceOnly()
    {
        // Both names are cleared again at the end so that later cases see the default application
        // identity.
        QCoreApplication::setOrganizationName(QStringLiteral("Qorvel"));
        QCoreApplication::setApplicationName(QStringLiteral("Qorvel"));
        const QString share = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QCOMPARE(DataFolder::perUserFolder(), share + "/Qorvel/qorvel");
        QCOMPARE(DataFolder::earlierPerUserFolder(), share + "/Qorvel/Qorvel/qorvel");
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(QString());
    }

    // Rows: whether the new per-user folder already exists, whether the earlier folder's parent is
    // locked (so it cannot be moved), another file system for the earlier folder, the expected
    // option.txt and whether the earlier folder is still there afterwards.
    void earlierFolderIsAdoptedOnce_data()
    {
        QTest::addColumn<bool>("newExists");
        QTest::addColumn<bool>("earlierParentLocked");  // the folder can't be moved, only copied
        QTest::addColumn<QString>("earlierDrive");      // another file system: moving fails there too
        QTest::addColumn<QByteArray>("expectedOption");
        QTest::addColumn<bool>("earlierRemains");
        QTest::newRow("moved") << false << false << QString() << QByteArray("2\r\n") << false;
        QTest::newRow("copied when its folder is locked") << false << true << QString() << QByteArray("2\r\n") << true;
        QTest::newRow("copied from another file system")
            << false << false << QStringLiteral("/dev/shm") << QByteArray("2\r\n") << true;
        QTest::newRow("the new folder wins once it exists")
            << true << false << QString() << QByteArray("4\r\n") << true;
    }

    void earlierFolderIsAdoptedOnce()
    {
        QFETCH(bool, newExists);
        QFETCH(bool, earlierParentLocked);
        QFETCH(QString, earlierDrive);
        QFETCH(QByteArray, expectedOption);
        QFETCH(bool, earlierRemains);
        QTemporaryDir prefix;
        const QString bin = prefix.path() + "/bin";
        QDir().mkpath(bin);
        writeFile(prefix.path() + "/share/qorvel/qorvel/option.txt", "1\r\n");
        writeFile(prefix.path() + "/share/qorvel/qorvel/sc.txt", "delivered\r\n");

        // The cross-file-system row needs a writable /dev/shm; without one it is skipped.
        if (!earlierDrive.isEmpty() && !QFileInfo(earlierDrive).isWritable())
            QSKIP("no second file system here");
        QTemporaryDir home;
        // The second temporary directory is only used by the cross-file-system row; otherwise it
        // sits harmlessly under home.
        QTemporaryDir otherDrive(earlierDrive.isEmpty() ? home.path() + "/x" : earlierDrive + "/qorvel-test-XXXXXX");
        const QString perUser = home.path() + "/share/Qorvel/qorvel";
        const QString earlier =
            (earlierDrive.isEmpty() ? home.path() : otherDrive.path()) + "/share/Qorvel/Qorvel/qorvel";
        writeFile(earlier + "/option.txt", "2\r\n");
        writeFile(earlier + "/bakg/7.jpg", "own picture");
        if (newExists)
            writeFile(perUser + "/option.txt", "4\r\n");
        const QString earlierParent = QFileInfo(earlier).absolutePath();
        std::optional<testsupport::ReadOnlyFolder> locked;
        if (earlierParentLocked) {
            locked.emplace(earlierParent);
            QVERIFY2(locked->holds(), "the folder could be made read-only neither by a mount nor by permissions");
        }

        // This overload takes the per-user and earlier folders explicitly, so the case never
        // touches the real per-user location.
        const DataFolder folder = DataFolder::locate(bin, perUser, earlier);
        // Resetting the optional unlocks the earlier parent before the checks and before the
        // temporary directories are removed at scope end.
        locked.reset();

        QCOMPARE(folder.dataFolder(), perUser);
        QCOMPARE(readFile(folder.file("option.txt")), expectedOption);
        // When the new folder already exists nothing is taken from the earlier one, so its picture
        // reads as empty.
        QCOMPARE(readFile(folder.file("bakg/7.jpg")), newExists ? QByteArray() : QByteArray("own picture"));
        QCOMPARE(readFile(folder.file("sc.txt")), QByteArray("delivered\r\n"));  // what is missing is seeded
        QCOMPARE(QFileInfo::exists(earlier + "/option.txt"), earlierRemains);
        // No ".partial" sibling of the per-user folder may remain once adoption finishes.
        QVERIFY(!QFileInfo::exists(perUser + ".partial"));

        // A second start finds the new folder and leaves everything where it is.
        writeFile(perUser + "/option.txt", "3\r\n");
        // The second locate must neither adopt nor reseed over the "3" written just before it.
        QCOMPARE(readFile(DataFolder::locate(bin, perUser, earlier).file("option.txt")), QByteArray("3\r\n"));
    }
};

QORVEL_TEST(DataFolderTest)
#include "data_folder_test.moc"
