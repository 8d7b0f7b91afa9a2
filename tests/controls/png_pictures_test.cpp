/*
 * Tests pngIcon, which builds a QIcon from a file pattern with %1 for the size and a list of
 * sizes. initTestCase writes one solid-colour PNG per size into a temporary directory. The colour
 * at a picture's centre then shows which file served a request and whether it was scaled. The last
 * test uses cacheKey to show that a small picture is kept, while a large one is decoded once per
 * event-loop pass and not kept after it.
 */
#include "controls/png_pictures.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

// The program's icon: one PNG file a size, read when a size is first asked for.
class PngPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // A colour a file, so a picture from the wrong file shows.
        const QList<std::pair<int, QColor>> files = {{16, Qt::red}, {32, Qt::green}, {128, Qt::blue}};
        for (const auto& [side, colour] : files) {
            QImage picture(side, side, QImage::Format_ARGB32);
            picture.fill(colour);
            QVERIFY(picture.save(dir_.filePath(QStringLiteral("icon-%1.png").arg(side)), "png"));
        }
        // The sizes are given out of order: 128, 16, 32.
        icon_ = pngIcon(dir_.filePath(QStringLiteral("icon-%1.png")), {128, 16, 32});
    }

    void eachSizeFromItsFile_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("side");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("a file's own size") << 16 << 16 << QColor(Qt::red);
        // 20 lies between 16 and 32. A green centre shows the 32 file served it, and the 20 × 20
        // size shows it was scaled down.
        QTest::newRow("between two files: the larger, scaled down") << 20 << 20 << QColor(Qt::green);
        QTest::newRow("the largest file") << 128 << 128 << QColor(Qt::blue);
        QTest::newRow("beyond the largest file: the largest, scaled up") << 200 << 200 << QColor(Qt::blue);
    }
    void eachSizeFromItsFile()
    {
        QFETCH(int, asked);
        QFETCH(int, side);
        QFETCH(QColor, colour);
        const QImage picture = icon_.pixmap(QSize(asked, asked)).toImage();
        QCOMPARE(picture.size(), QSize(side, side));
        QCOMPARE(picture.pixelColor(side / 2, side / 2), colour);
    }

    void largePicturesAreNotKeptPastTheEventLoop()
    {
        // Equal cacheKeys mean the same pixmap data came back without decoding again.
        const qint64 small = icon_.pixmap(QSize(16, 16)).cacheKey();
        const qint64 large = icon_.pixmap(QSize(128, 128)).cacheKey();
        // The window manager's two asks while one window is made: decoded once.
        QCOMPARE(icon_.pixmap(QSize(128, 128)).cacheKey(), large);
        // Posted events are delivered and the loop runs briefly, so the large picture is released
        // before it is asked for again.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(1);
        const QPixmap again = icon_.pixmap(QSize(128, 128));
        // A new key means the 128 file was decoded again; its blue centre shows the same file was
        // used.
        QVERIFY2(again.cacheKey() != large, "the large picture was kept");
        QCOMPARE(again.toImage().pixelColor(64, 64), QColor(Qt::blue));
        // The 16 picture keeps its key across the loop, so small pictures are kept.
        QCOMPARE(icon_.pixmap(QSize(16, 16)).cacheKey(), small);
    }

private:
    QTemporaryDir dir_;
    QIcon icon_;
};

QORVEL_TEST(PngPicturesTest)
#include "png_pictures_test.moc"
