/*
 * Checks the placing arithmetic and the message boxes built on it. centred and clearOf are given a
 * frame size and an area, and their results are compared with hand-worked points. The box tests
 * show a real modal box and read its frame from a zero-delay timer that fires inside the box's own
 * loop. The timer then closes the box, and the test checks where the box stood against the usable
 * area from screenArea.
 */
#include "controls/window_placement.h"
#include "controls/message_box.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

// The program's own placing of windows and message boxes.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void centred_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        // (1280 − 300) / 2 = 490 and (800 − 200) / 2 = 300.
        QTest::newRow("in the middle") << QSize(300, 200) << QRect(0, 0, 1280, 800) << QPoint(490, 300);
        // The area's top of 30 moves the centre down: 30 + (770 − 200) / 2 = 315.
        QTest::newRow("an area with a panel") << QSize(300, 200) << QRect(0, 30, 1280, 770) << QPoint(490, 315);
        // Centring would give −60, −50, so a frame bigger than the area goes to the area's
        // top-left corner instead.
        QTest::newRow("larger than the area") << QSize(1400, 900) << QRect(0, 0, 1280, 800) << QPoint(0, 0);
    }
    void centred()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(placement::centred(frame, area), expected);
    }

    void clearOf_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("uncovered");
        QTest::addColumn<QPoint>("expected");
        const QRect text(500, 300, 280, 70);  // the update window's text in the middle of the screen
        // The frame is centred on the text, 500 + 140 − 150 = 490, and starts at the text's bottom
        // edge, 300 + 70 = 370.
        QTest::newRow("below") << QSize(300, 150) << text << QPoint(490, 370);
        // The text ends at 770, leaving only 30 rows below, so the frame goes above it: 700 − 150
        // = 550.
        QTest::newRow("above when there is no room below")
            << QSize(300, 150) << QRect(500, 700, 280, 70) << QPoint(490, 550);
        // A 500-high frame fits neither the 150 rows above nor the 150 below, so it goes left, 500
        // − 300 = 200, with its top level with the text at 150.
        QTest::newRow("beside when neither fits") << QSize(300, 500) << QRect(500, 150, 280, 500) << QPoint(200, 150);
        // Centring on the text would give x = 1190 − 150 = 1040 and run past 1280, so x is held at
        // 1280 − 300 = 980.
        QTest::newRow("at the right edge of the screen")
            << QSize(300, 150) << QRect(1100, 300, 180, 70) << QPoint(980, 370);
        // A 700-high frame can't clear a 150-high strip in 800 rows; y = 100 puts it against the
        // bottom edge, covering only 50 rows of the strip.
        QTest::newRow("covering least when nothing fits")
            << QSize(1280, 700) << QRect(0, 0, 1280, 150) << QPoint(0, 100);
    }
    void clearOf()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, uncovered);
        QFETCH(QPoint, expected);
        const QRect area(0, 0, 1280, 800);
        const QPoint place = placement::clearOf(frame, uncovered, area);
        QCOMPARE(place, expected);
        // Whatever the case, the frame must lie wholly inside the area.
        QVERIFY(area.contains(QRect(place, frame)));
    }

    // Qt puts a box over its parent's place; a parent never shown has none, so the box goes to the centre.
    void boxOfAHiddenParentIsCentredOnTheScreen_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("parent never shown") << true;
        QTest::newRow("no parent") << false;
    }
    void boxOfAHiddenParentIsCentredOnTheScreen()
    {
        QFETCH(bool, withParent);
        QWidget parent;
        parent.resize(400, 300);
        const QRect area = placement::screenArea(nullptr);
        // The box is shown twice in a row, and each showing must land at the centre.
        for (int time = 0; time < 2; ++time) {
            auto place = std::make_shared<QRect>();
            // The zero-delay timer only fires once the box's modal loop runs, so it can read the
            // box's frame and close it; without it show would block the test.
            QTimer::singleShot(0, [place] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    *place = box->frameGeometry();
                    box->done(QMessageBox::Ok);
                }
            });
            MessageBoxes::show(withParent ? &parent : nullptr, QMessageBox::Warning, QStringLiteral("خطأ"),
                               QStringLiteral(" الأرقام يجب أن تكون بين 1 - 59 في وقت ظهور الشاشة "));
            QVERIFY(place->isValid());
            // The centres are compared with a two-pixel allowance rather than exactly.
            QVERIFY2(qAbs(place->center().x() - area.center().x()) <= 2 &&
                         qAbs(place->center().y() - area.center().y()) <= 2,
                     qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                    .arg(place->x())
                                    .arg(place->y())
                                    .arg(place->width())
                                    .arg(place->height())));
        }
    }

    void boxClearOfLeavesTheControlInView()
    {
        QWidget window;
        window.resize(300, 140);
        auto* news = new QLabel(QStringLiteral("4.09\nأخبار الإصدار"), &window);
        news->setGeometry(10, 10, 280, 70);
        window.show();
        // Centring the window puts the label in the middle of the screen.
        window.move(placement::centred(window.frameGeometry().size(), placement::screenArea(&window)));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The label's rectangle in global coordinates, the same coordinates the box's frame
        // geometry uses.
        const QRect newsOnScreen(news->mapToGlobal(QPoint(0, 0)), news->size());

        auto place = std::make_shared<QRect>();
        QTimer::singleShot(0, [place] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *place = box->frameGeometry();
                box->done(QMessageBox::No);
            }
        });
        const auto answer = MessageBoxes::showClearOf(news, QMessageBox::Information, QStringLiteral("التحديث"),
                                                      QStringLiteral("هل تريد الذهاب للموقع لتحميل هذا الاصدار ؟"),
                                                      QMessageBox::Yes | QMessageBox::No);
        // The Yes/No box returns the button that the timer chose.
        QCOMPARE(answer, QMessageBox::No);
        QVERIFY(place->isValid());
        // The box must neither overlap the label nor leave the usable screen area.
        QVERIFY(!place->intersects(newsOnScreen));
        QVERIFY(placement::screenArea(&window).contains(*place));
    }
};

QORVEL_TEST(WindowPlacementTest)
#include "window_placement_test.moc"
