#include "core/recording_popup.h"
#include "main_window/main_window.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QDir>
#include <QTest>

// The main window's painting, in a process of its own (ctest's main_window_painting runs this class alone): no
// other test has started Qt's helper threads before it.
class MainWindowPaintingTest : public QObject {
    Q_OBJECT
private slots:
    // The background is scaled to the client area as it is painted; Qt hands a scaled picture over many rows to
    // helper threads, which the first showing made for this alone. The first painting and a second draw it on
    // this thread.
    void paintingMakesNoHelperThreads()
    {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        if (!tasks.exists())
            QSKIP("no list of this process's threads here");
        const auto threads = [&tasks] { return tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
        testsupport::DataFixture data;
        data.write("background.txt", "\"1\",\"Tahoma\",\"0\",\"0\",\"10\",#TRUE#,#FALSE#\r\n");
        data.write("extras.txt", testsupport::kQuietOffExtras);
        int popupsAlive = 0;
        Form2 window(data.folder(), [&popupsAlive] { return std::make_unique<RecordingPopup>(&popupsAlive); });
        const qsizetype before = threads();
        window.startUp();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        const QImage painted = window.grab().toImage();
        QCOMPARE(threads(), before);
        // The picture shows: the client area's corner is not the plain window colour.
        const QPoint corner = window.findChild<QWidget*>(QStringLiteral("client"))->geometry().topLeft() + QPoint(2, 2);
        QVERIFY(painted.pixelColor(corner) != window.palette().color(QPalette::Window));
    }
};

QORVEL_TEST(MainWindowPaintingTest)
#include "main_window_painting_test.moc"
