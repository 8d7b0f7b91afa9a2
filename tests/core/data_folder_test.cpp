#include "core/data_folder.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Where the program keeps its files: portable beside the executable, or per user seeded from the install.
class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void portableWhenTheFolderBesideTheProgramIsWritable()
    {
        QTemporaryDir app;
        QDir(app.path()).mkpath("qorvel");
        const DataFolder folder = DataFolder::locate(app.path());
        QCOMPARE(folder.dataFolder(), app.path() + "/qorvel");
        QCOMPARE(folder.file("bakg/1.jpg"), app.path() + "/qorvel/bakg/1.jpg");
        QCOMPARE(folder.alertSound(), app.path() + "/newalert.wav");
    }

    void perUserSeededFromTheInstalledCopy()
    {
        QTemporaryDir prefix;
        const QString bin = prefix.path() + "/bin";
        QDir().mkpath(bin);
        writeFile(prefix.path() + "/share/qorvel/qorvel/option.txt", "1\r\n");
        writeFile(prefix.path() + "/share/qorvel/qorvel/bakg/1.jpg", "picture");
        writeFile(prefix.path() + "/share/qorvel/newalert.wav", "RIFF");

        const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/qorvel";
        QDir(perUser).removeRecursively();
        writeFile(perUser + "/option.txt", "3\r\n");  // the user's own choice survives

        const DataFolder folder = DataFolder::locate(bin);
        QCOMPARE(folder.dataFolder(), perUser);
        QCOMPARE(readFile(folder.file("option.txt")), QByteArray("3\r\n"));
        QCOMPARE(readFile(folder.file("bakg/1.jpg")), QByteArray("picture"));
        QCOMPARE(folder.alertSound(), QDir::cleanPath(prefix.path() + "/share/qorvel/newalert.wav"));
        QDir(perUser).removeRecursively();
    }
};

QORVEL_TEST(DataFolderTest)
#include "data_folder_test.moc"
