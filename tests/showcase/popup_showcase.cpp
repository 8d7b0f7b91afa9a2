/*
 * Shows the popup on the real primary screen once for each data row: four corners, each with and
 * without a frame, with long and short text split so each corner gets both lengths. Each row
 * writes a settings line to sc.txt, builds Form1, fills its list and starts it with Timer_Click.
 * It then waits for the Shown phase and saves a full-screen grab named after the row. For top
 * corners the slide is also stopped halfway, to check that the window really stands partly above
 * the screen.
 */
#include "controls/twips.h"
#include "core/extra_timer.h"
#include "popup/popup_fonts.h"
#include "popup/popup_window.h"
#include "support/data_fixture.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

// Shows the popup on a real display at every corner and saves what the screen shows, for a person to look
// at. Runs only when QORVEL_POPUP_SHOTS names a folder for the pictures (e.g. under a virtual X display).
class PopupViewer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        mapWindowsFontsForTests();
        // A thousand milliseconds per ExtraTimer second, so timings run at the pace a user would
        // see.
        ExtraTimer::setMillisecondsPerSecond(1000);
    }

    void cornersFramesAndTexts_data()
    {
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("longText");
        // Bit 0 picks bottom and bit 1 picks right: 0 is top-left, 1 bottom-left, 2 top-right, 3
        // bottom-right.
        for (int corner = 0; corner < 4; ++corner) {
            const bool bottom = corner & 1;
            const bool right = corner & 2;
            const QString name = QStringLiteral("%1-%2").arg(bottom ? "bottom" : "top", right ? "right" : "left");
            for (bool frame : {true, false}) {
                // Long text goes with the frame on even corners and without it on odd ones. Corner
                // 0 gives "top-left-frame-long" and "top-left-noframe-short", while corner 1 gives
                // "bottom-left-frame-short" and "bottom-left-noframe-long".
                const bool longText = frame == (corner % 2 == 0);
                const QString row = name + (frame ? "-frame" : "-noframe") + (longText ? "-long" : "-short");
                QTest::newRow(qPrintable(row)) << bottom << right << frame << longText;
            }
        }
    }
    void cornersFramesAndTexts()
    {
        // Skipped here rather than in initTestCase, which would end the other test classes of this run too.
        if (qEnvironmentVariableIsEmpty("QORVEL_POPUP_SHOTS"))
            QSKIP("set QORVEL_POPUP_SHOTS to a folder to look at the popup on screen");
        QFETCH(bool, bottom);
        QFETCH(bool, right);
        QFETCH(bool, frame);
        QFETCH(bool, longText);
        testsupport::DataFixture data;
        testsupport::RecordingMainWindow main;
        main.text2 = QStringLiteral("30");
        main.text4 = QStringLiteral("Tahoma");
        // The first arg fills %1. The two-string arg then fills %2 and %3 with the right and
        // bottom flags, and the last arg fills %4 with 1 or 0 for the frame.
        data.write(QStringLiteral("sc.txt"),
                   QStringLiteral("1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,%1,%2,%3,0,%4,255\r\n")
                       .arg(0x6B2B00)
                       .arg(right ? "#TRUE#" : "#FALSE#", bottom ? "#TRUE#" : "#FALSE#")
                       .arg(frame ? 1 : 0)
                       .toLatin1());
        Form1 popup(data.folder(), &main);
        popup.showCollapsed();
        popup.List1() = {longText ? QStringLiteral("اللَّهُمَّ أَنْتَ رَبِّي لَا إِلَهَ إِلَّا أَنْتَ، خَلَقْتَنِي وَأَنَا عَبْدُكَ، "
                                                   "وَأَنَا عَلَى عَهْدِكَ وَوَعْدِكَ مَا اسْتَطَعْتُ، أَعُوذُ بِكَ مِنْ شَرِّ مَا "
                                                   "صَنَعْتُ، أَبُوءُ لَكَ بِنِعْمَتِكَ عَلَيَّ، وَأَبُوءُ بِذَنْبِي فَاغْفِرْ لِي "
                                                   "فَإِنَّهُ لَا يَغْفِرُ الذُّنُوبَ إِلَّا أَنْتَ (سيد الاستغفار).")
                                  : QStringLiteral("سبحان الله وبحمده، سبحان الله العظيم.")};
        popup.Timer_Click();

        if (!bottom) {
            // Half way down over the screen's top edge, the window must really stand partly above the screen.
            QTRY_VERIFY(popup.slideFrame().height >= 2000);
            // Freezes the slide, then gives the window 300 ms to settle at its last position
            // before it is measured.
            popup.stopTimers();
            QTest::qWait(300);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            // The frame top in twips is converted to pixels and offset by the screen's top. A
            // negative frame top must give a y above the screen.
            const int expectedTop = twips::toPixels(popup.slideFrame().top) + screen.top();
            qInfo("while growing: frame top %d twips, expected y %d px, window at %d,%d %dx%d (id 0x%llx)",
                  popup.slideFrame().top, expectedTop, popup.geometry().x(), popup.geometry().y(),
                  popup.geometry().width(), popup.geometry().height(), (unsigned long long)popup.winId());
            if (qEnvironmentVariableIsSet("QORVEL_POPUP_PAUSE"))
                QTest::qWait(qEnvironmentVariableIntValue("QORVEL_POPUP_PAUSE"));
            QCOMPARE(popup.geometry().y(), expectedTop);
            // Restarts the slide after the halfway check.
            popup.Timer_Click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(popup.phase() == Form1::Phase::Shown, 5000);
        QTest::qWait(400);
        const QString file =
            QDir(qEnvironmentVariable("QORVEL_POPUP_SHOTS"))
                .filePath(QStringLiteral("popup-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        // Grabs the whole screen, not just the popup, so the picture shows where the window sits.
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(file));
        qInfo("%s: window at %d,%d %dx%d", qPrintable(file), popup.geometry().x(), popup.geometry().y(),
              popup.geometry().width(), popup.geometry().height());
        if (qEnvironmentVariableIsSet("QORVEL_POPUP_PAUSE"))
            QTest::qWait(qEnvironmentVariableIntValue("QORVEL_POPUP_PAUSE"));
        // Timers are stopped before hiding, so no tick runs against the hidden popup.
        popup.stopTimers();
        popup.hidePopup();
    }
};

QORVEL_TEST(PopupViewer)
#include "popup_showcase.moc"
