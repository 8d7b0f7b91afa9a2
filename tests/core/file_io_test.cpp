/*
 * Checks fileio's reads, atomic writes and temporary-name test against each kind of thing that can
 * stand at a data path. The helper make builds that thing inside a QTemporaryDir: nothing, a
 * regular file, a symlink to one, a FIFO, a symlink to a FIFO, a symlink to /dev/zero, or a
 * directory. The data-driven slots pair each Kind with whether the call should succeed. isFifo
 * then confirms through stat that a refused write left a FIFO in place. The last slot drives
 * removeStaleTemporaries through a DataFixture to show which leftover names it clears.
 */
#include "core/file_io.h"
#include "core/data_folder.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a test puts at the path before reading or writing it.
enum class Kind { Missing, Regular, LinkToRegular, Fifo, LinkToFifo, LinkToZeroDevice, Directory };

// Makes `kind` at `path`, with `bytes` in whatever regular file it holds or names.
void make(Kind kind, const QString& path, const QByteArray& bytes)
{
    // Link kinds put the real file or FIFO at path plus ".target", so writeAtomically can later
    // find the FIFO by that name and check it survived.
    const QString target = path + QStringLiteral(".target");
    // QVERIFY inside the lambda returns from the lambda, not from make, so a failed open skips
    // only the write.
    auto writeFile = [&bytes](const QString& p) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    switch (kind) {
        // Nothing is made, so both the read and the write meet an absent path.
        case Kind::Missing:
            break;
        case Kind::Regular:
            writeFile(path);
            break;
        case Kind::LinkToRegular:
            writeFile(target);
            QVERIFY(QFile::link(target, path));
            break;
        case Kind::Fifo:
            // mkfifo returns 0 on success; mode 0600 gives only the owner read and write.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Kind::LinkToFifo:
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            QVERIFY(QFile::link(target, path));
            break;
        case Kind::LinkToZeroDevice:
            // /dev/zero yields zero bytes without end, so a reader that followed the link without
            // checking the file type would never reach end of file.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case Kind::Directory:
            QVERIFY(QDir().mkpath(path));
            break;
    }
}

// stat follows symlinks, so for a link the answer is about the file it names.
bool isFifo(const QString& path)
{
    struct stat st {};
    // A failed stat, as for a missing path, gives false before st_mode is read.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

// Registering Kind lets QTest columns and QFETCH carry it.
Q_DECLARE_METATYPE(Kind)

// The one reader and writer of the data files, whatever stands at the path: only a regular file is read or
// replaced; a FIFO, a device or a directory reads as damaged and is never written over.
class FileIoTest : public QObject {
    Q_OBJECT
private slots:
    void readAll_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("regular file") << Kind::Regular << true;
        QTest::newRow("link to a regular file") << Kind::LinkToRegular << true;
        QTest::newRow("missing") << Kind::Missing << false;
        QTest::newRow("FIFO (would wait for a writer)") << Kind::Fifo << false;
        QTest::newRow("link to a FIFO") << Kind::LinkToFifo << false;
        QTest::newRow("link to /dev/zero (never ends)") << Kind::LinkToZeroDevice << false;
        QTest::newRow("directory") << Kind::Directory << false;
    }
    void readAll()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, read);
        // QTemporaryDir removes its tree when destroyed, so each row starts in an empty folder.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sc.txt"));
        make(kind, path, "\"1\",\"2\"\r\n");
        // The cap of 1024 is far above the 9-byte content, so a regular file comes back whole.
        const auto bytes = fileio::readAll(path, 1024);
        QCOMPARE(bytes.has_value(), read);
        if (read)
            QCOMPARE(*bytes, QByteArray("\"1\",\"2\"\r\n"));
    }

    void readAllStopsAtTheCap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("extras.txt"));
        make(Kind::Regular, path, QByteArray(5000, 'x') + QByteArray(100, 'y'));
        // With 5100 bytes on disk and a cap of 5000, the read still returns a value, holding
        // exactly the 5000 'x' bytes and none of the 'y' bytes.
        QCOMPARE(*fileio::readAll(path, 5000), QByteArray(5000, 'x'));
    }

    void writeAtomically_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("missing: created") << Kind::Missing << true;
        QTest::newRow("regular file: replaced") << Kind::Regular << true;
        QTest::newRow("link to a regular file: its target replaced") << Kind::LinkToRegular << true;
        QTest::newRow("FIFO: left as it is") << Kind::Fifo << false;
        QTest::newRow("link to a FIFO: the FIFO left as it is") << Kind::LinkToFifo << false;
        QTest::newRow("directory: left as it is") << Kind::Directory << false;
    }
    void writeAtomically()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("option.txt"));
        // The old content "old\r\n" lets the test tell whether anything replaced it.
        make(kind, path, "old\r\n");
        QString error;
        QCOMPARE(fileio::writeAtomically(path, "new\r\n", &error), written);
        // An error text is expected exactly when the write is refused, and none on success.
        QCOMPARE(error.isEmpty(), written);
        if (written) {
            // readAll is called with only a path here, so the cap has a default.
            QCOMPARE(*fileio::readAll(path), QByteArray("new\r\n"));
            if (kind == Kind::LinkToRegular)
                QVERIFY(QFileInfo(path).isSymLink());  // the link stays, its file has the new content
        }
        // A rename over the path would have made it a regular file, so it must still be a FIFO.
        if (kind == Kind::Fifo)
            QVERIFY(isFifo(path));
        // For the linked FIFO the check is on the FIFO the link names.
        if (kind == Kind::LinkToFifo)
            QVERIFY(isFifo(path + QStringLiteral(".target")));
        if (kind == Kind::Directory)
            QVERIFY(QFileInfo(path).isDir());
    }

    void isTemporaryOf_data()
    {
        // The rows fix the shape: the file's own name, a dot, then exactly six letters or digits,
        // except that six lower-case letters alone are refused, so a name like a user's backup is
        // not taken for a temporary.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("six letters and digits") << "sc.txt.Ab12Cd" << true;
        QTest::newRow("the file itself") << "sc.txt" << false;
        QTest::newRow("five") << "sc.txt.Ab12C" << false;
        QTest::newRow("seven") << "sc.txt.Ab12Cde" << false;
        QTest::newRow("six digits") << "sc.txt.000000" << true;
        QTest::newRow("a user's backup: six lower-case letters") << "sc.txt.backup" << false;
        QTest::newRow("another file's") << "sd.txt.Ab12Cd" << false;
        QTest::newRow("no dot") << "sc.txtXAb12Cd" << false;
        QTest::newRow("other characters") << "sc.txt.Ab-2Cd" << false;
    }
    void isTemporaryOf()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        // Only a bare name is passed, with sc.txt as the file it must belong to.
        QCOMPARE(fileio::isTemporaryOf(name, QStringLiteral("sc.txt")), temporary);
    }

    // A kill between the temporary's link and its rename left it behind: the next start clears it, and only it.
    void staleTemporariesAreRemovedAtStart()
    {
        // A slash in a name puts the file in a subfolder, so the clearing must reach bakg too.
        testsupport::DataFixture data;
        const QStringList stale = {"background.txt.Xy12Zw", "sc.txt.a1b2c3", "bakg/num.txt.QWERTY",
                                   "extras.txt.000000"};
        // notes.txt.a1b2c3 and bakg/1.jpg.a1b2c3 have the temporary shape yet must stay, and
        // background.txt.Xy12Z is one character short.
        const QStringList kept = {"background.txt", "sc.txt.backup", "notes.txt.a1b2c3", "bakg/1.jpg.a1b2c3",
                                  "background.txt.Xy12Z"};
        // kept.mid(1) skips background.txt, which is not written here, so its presence afterwards
        // comes from the fixture's own setup.
        for (const QString& name : stale + kept.mid(1))
            data.write(name, "x");
        // Called once after every file exists, as at start.
        data.folder().removeStaleTemporaries();
        for (const QString& name : stale)
            QVERIFY2(!data.exists(name), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(data.exists(name), qPrintable(name));
    }
};

QORVEL_TEST(FileIoTest)
#include "file_io_test.moc"
