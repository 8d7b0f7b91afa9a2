/*
 * Writes each sample under the name 1.jpg in a fresh temporary folder, or puts a FIFO or a folder
 * at that name, then checks what picturefile::read reports. It checks three things: the problem,
 * the size taken from the header, and an image only when there is no problem.
 */
#include "core/picture_file.h"
#include "support/picture_bytes.h"
#include "support/test_main.h"

#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(picturefile::Problem)

namespace {

// Encodes a one-colour 30 x 20 picture into bytes of the given Qt image format, through a QBuffer
// that writes straight into the array.
QByteArray encoded(const char* format)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

// The one reader of background pictures: by content, bounded before anything is decoded, never held by a
// special file.
class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatCanBeShownAndNothingElse_data()
    {
        using P = picturefile::Problem;
        QTest::addColumn<QByteArray>("bytes");  // null: a FIFO; "<dir>": a folder
        QTest::addColumn<P>("problem");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG") << encoded("PNG") << P::None << QSize(30, 20);
        // Every row is written under the .jpg name, so BMP bytes passing shows that the reader
        // goes by content, not by the extension.
        QTest::newRow("BMP under a JPEG name") << encoded("BMP") << P::None << QSize(30, 20);
        QTest::newRow("JPEG") << testsupport::jpegBytes() << P::None << QSize(64, 48);
        QTest::newRow("text") << QByteArray("no picture\r\n") << P::NotAPicture << QSize();
        QTest::newRow("0 bytes") << QByteArray("") << P::NotAPicture << QSize();
        QTest::newRow("JPEG cut inside its header") << testsupport::jpegBytes().left(200) << P::NotAPicture << QSize();
        QTest::newRow("20000 x 20000") << testsupport::pngHeaderOfSize(20000, 20000) << P::TooLarge
                                       << QSize(20000, 20000);
        QTest::newRow("a side over the bound")
            << testsupport::pngHeaderOfSize(10, 10001) << P::TooLarge << QSize(10, 10001);
        // 8000 x 5001 is 40,008,000 pixels, and both sides are below the 10001 refused in the row
        // above, so this row reaches the bound on the pixel count.
        QTest::newRow("pixels over the bound")
            << testsupport::pngHeaderOfSize(8000, 5001) << P::TooLarge << QSize(8000, 5001);
        QTest::newRow("FIFO") << QByteArray() << P::NotAPicture << QSize();
        QTest::newRow("folder") << QByteArray("<dir>") << P::NotAPicture << QSize();
    }
    void readsWhatCanBeShownAndNothingElse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(picturefile::Problem, problem);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1.jpg"));
        if (bytes.isNull()) {
            // Opening a FIFO for reading waits for a writer, so this row hangs unless read turns
            // the FIFO away without waiting.
            QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else if (bytes == "<dir>") {
            QVERIFY(QDir().mkpath(path));
        } else {
            // The QFile is closed when this block ends, so every byte is in the file before read
            // opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const picturefile::Checked checked = picturefile::read(path);
        QCOMPARE(checked.problem, problem);
        if (size.isValid())
            QCOMPARE(checked.size, size);
        QCOMPARE(checked.image.isNull(), problem != picturefile::Problem::None);
        if (problem == picturefile::Problem::None)
            QCOMPARE(checked.image.size(), size);
    }
};

QORVEL_TEST(PictureFileTest)
#include "picture_file_test.moc"
