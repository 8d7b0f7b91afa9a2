#include "support/full_disk.h"
#include "core/file_io.h"
#include "core/list_file.h"
#include "core/settings_record.h"
#include "support/test_main.h"

#include <QFile>
#include <QTest>

// Every writer on a file system with no room left: it says so and the old file stays whole. QSaveFile keeps
// small writes in its buffer, so the failure shows only when that buffer goes out.
class FullDiskTest : public QObject {
    Q_OBJECT
private:
    enum class Writer { Bytes, SettingsRecord, Entries, Pairs };

    static bool write(Writer writer, const QString& path, int size, QString* error)
    {
        QStringList lines;
        for (int n = 0; n * 40 < size; ++n)
            lines.append(QStringLiteral("سبحان الله وبحمده سبحان الله العظيم %1").arg(n));
        switch (writer) {
            case Writer::Bytes:
                return fileio::writeAtomically(path, QByteArray(size, 'x'), error);
            case Writer::SettingsRecord:
                return writeSettingsRecord(path, {SettingsField::ofText(QString(size, u'ب'))}, error);
            case Writer::Entries:
                return listfile::writeEntries(path, lines, error);
            case Writer::Pairs:
                return listfile::writePairs(path, lines, lines, error);
        }
        return false;
    }

private slots:
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("size");
        // Below the buffer's 16 KiB nothing reaches the disk before commit(); above it, part of the file does.
        for (int size : {40, 4096 + 100, 64 * 1024}) {
            const QByteArray sz = QByteArray::number(size);
            QTest::newRow("bytes " + sz) << int(Writer::Bytes) << size;
            QTest::newRow("settings record " + sz) << int(Writer::SettingsRecord) << size;
            QTest::newRow("entries " + sz) << int(Writer::Entries) << size;
            QTest::newRow("pairs " + sz) << int(Writer::Pairs) << size;
        }
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, writer);
        QFETCH(int, size);
        testsupport::FullDisk disk;
        if (!disk.isRealFileSystem())
            qInfo("No tmpfs could be mounted (not root?): a file-size limit stands in for the full disk");
        const QByteArray old = "\"old\",\"Tahoma\",\"0\",\"10\",\"15\",#TRUE#,#FALSE#\r\n";
        const QString path = disk.path() + QStringLiteral("/background.txt");
        disk.put(QStringLiteral("background.txt"), old);
        disk.fill();

        QString error;
        QVERIFY2(!write(Writer(writer), path, size, &error), "a write on a full disk reported success");
        QVERIFY(!error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
};

QORVEL_TEST(FullDiskTest)
#include "full_disk_test.moc"
