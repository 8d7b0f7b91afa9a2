/*
 * Checks the builders used to lay out windows, at 15 twips to a pixel. A fitting placement lets a
 * control grow past its designed height, and a plain placement keeps the design exactly. A label
 * in a right-to-left window keeps an absolute right alignment. A tool window gets its title,
 * mirrored direction, size, fixed or free sizing, and a close button but no minimise or maximise
 * button. Each test builds the widget, then reads its geometry or flags back.
 */
#include "controls/window_builder.h"
#include "support/test_main.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

// A control that asks for a set height, as a control whose font needs more room than the design gave.
class AskingControl : public QWidget {
public:
    // Holds the height that sizeHint reports, so each data row can ask for a set height without
    // needing a font.
    explicit AskingControl(int height) : height_(height) {}
    QSize sizeHint() const override { return {50, height_}; }

private:
    int height_;
};

}  // namespace

// The builders every window is made with.
class WindowBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void placeFitting_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QRect>("expected");
        // The design: 150, 300, 1500, 300 twips are 10, 20, 100, 20 pixels.
        QTest::newRow("fits as designed") << 15 << QRect(10, 20, 100, 20);
        QTest::newRow("exactly the design") << 20 << QRect(10, 20, 100, 20);
        // A hint above the designed 20 pixels grows the height; at 21 the one extra pixel goes
        // below, so y stays at 20.
        QTest::newRow("one pixel more, below") << 21 << QRect(10, 20, 100, 21);
        // At 25 the five extra pixels are split: two go above (y 20 becomes 18) and three below
        // (bottom 40 becomes 43).
        QTest::newRow("five more, shared") << 25 << QRect(10, 18, 100, 25);
    }
    void placeFitting()
    {
        QFETCH(int, asked);
        QFETCH(QRect, expected);
        AskingControl control(asked);
        build::placeFitting(&control, {150, 300, 1500, 300});
        QCOMPARE(control.geometry(), expected);
        // Plain place ignores the size hint, so the same control returns to the exact designed
        // rectangle after placeFitting.
        build::place(&control, {150, 300, 1500, 300});
        QCOMPARE(control.geometry(), QRect(10, 20, 100, 20));
    }

    void labelStaysRightInAMirroredWindow()
    {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        QLabel* label = build::label(&window, "Label1", QStringLiteral("الحالة :"), {150, 300, 1500, 300});
        QCOMPARE(label->objectName(), QStringLiteral("Label1"));
        QCOMPARE(label->geometry(), QRect(10, 20, 100, 20));
        // AlignAbsolute keeps right meaning the physical right, even though the window mirrors
        // left and right.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    }

    void toolWindow_data()
    {
        QTest::addColumn<build::Sizing>("sizing");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed") << build::Sizing::Fixed << true;
        QTest::newRow("resizable") << build::Sizing::Resizable << false;
    }
    void toolWindow()
    {
        QFETCH(build::Sizing, sizing);
        QFETCH(bool, fixed);
        QDialog window;
        build::toolWindow(&window, QStringLiteral(" الاعدادات"), {4500, 3000}, sizing);
        QCOMPARE(window.windowTitle(), QStringLiteral(" الاعدادات"));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(window.size(), QSize(300, 200));
        // Fixed sizing pins the minimum and maximum to one size, while resizable leaves them
        // apart.
        QCOMPARE(window.minimumSize() == window.maximumSize(), fixed);
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }
};

QORVEL_TEST(WindowBuilderTest)
#include "window_builder_test.moc"
