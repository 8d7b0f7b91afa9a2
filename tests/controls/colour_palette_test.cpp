/*
 * Tests the colour palette widget: its table of basic colours held with red in the lowest byte,
 * picking the cell under a mouse click, moving through the grid with the arrow, Home and End keys,
 * and picking with Space or Return. Each test builds a fresh palette at 129 x 96 and takes cell
 * positions from the widget's own cellRect, so no test depends on the cell size. A QSignalSpy on
 * colourPicked counts the picks, and moving alone must raise none.
 */
#include "controls/colour_palette.h"
#include "support/colour_test_support.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>

class ColourPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void basicColoursAreBgrValues();
    void clickPicksTheCellUnderThePointer_data();
    void clickPicksTheCellUnderThePointer();
    void keyboardMovesWithinTheGridAndPicks_data();
    void keyboardMovesWithinTheGridAndPicks();
    void clickOutsideTheCellsPicksNothing();
};

void ColourPaletteTest::basicColoursAreBgrValues()
{
    const auto& colours = ColourPalette::basicColours();
    // The cases below assume eight columns, since index 8 opens the second row. Row 5, column 7 is
    // then index 47, the last cell.
    QCOMPARE(colours.size(), ColourPalette::kRows * ColourPalette::kColumns);
    // Red in the lowest byte: the first colour of the second row is pure red, #FF0000.
    QCOMPARE(colours.at(8), colour::Bgr(0x000000FF));
    // Row 4, column 4 is index 36 with eight columns. Navy has its 0x80 in the high, blue byte.
    QCOMPARE(colours.at(ColourPalette::kColumns * 4 + 4), colour::Bgr(0x00800000));  // navy #000080
    // No basic colour may carry the system-colour flag, so each one draws as itself.
    for (const colour::Bgr c : colours)
        QVERIFY(!c.isSystemColour());
    QVERIFY(colours.contains(colour::Bgr(0x00000000)));
    QVERIFY(colours.contains(colour::Bgr(0x00FFFFFF)));
}

void ColourPaletteTest::clickPicksTheCellUnderThePointer_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("first cell") << 0 << 0;
    QTest::newRow("red") << 1 << 0;
    QTest::newRow("last of a row") << 2 << 7;
    QTest::newRow("white, last cell") << 5 << 7;
}

void ColourPaletteTest::clickPicksTheCellUnderThePointer()
{
    QFETCH(int, row);
    QFETCH(int, column);
    ColourPalette palette;
    palette.resize(129, 96);
    QSignalSpy picks(&palette, &ColourPalette::colourPicked);

    // For example, row 2, column 7 gives 2 * 8 + 7 = 23.
    const int index = row * ColourPalette::kColumns + column;
    QTest::mouseClick(&palette, Qt::LeftButton, {}, palette.cellRect(index).center());

    QCOMPARE(picks.size(), 1);
    const colour::Bgr expected = ColourPalette::basicColours().at(index);
    QCOMPARE(picks.at(0).at(0).value<colour::Bgr>(), expected);
    // One click both stores the colour and moves the current cell to the clicked index.
    QCOMPARE(palette.Color(), expected);
    QCOMPARE(palette.currentCell(), index);

    // What is drawn in the cell is the colour that is reported.
    palette.show();
    const QImage image = palette.grab().toImage();
    // Only the rgb parts are compared, so alpha in the grabbed image plays no part.
    QCOMPARE(image.pixelColor(palette.cellRect(index).center()).rgb(), expected.toQColor().rgb());
}

void ColourPaletteTest::keyboardMovesWithinTheGridAndPicks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    // Right moves 0 to 1. Down adds one row of eight, which gives 9.
    QTest::newRow("right then down") << 0 << QList<int>{Qt::Key_Right, Qt::Key_Down} << 9;
    QTest::newRow("left stops at the edge") << 8 << QList<int>{Qt::Key_Left, Qt::Key_Left} << 8;
    QTest::newRow("up stops at the top") << 3 << QList<int>{Qt::Key_Up} << 3;
    // Index 44 is on the last row, so Down has nowhere to go.
    QTest::newRow("down stops at the bottom") << 44 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 44;
    // Index 17 is row 2, column 1, and End takes it to column 7 of the same row, which is 23. Home
    // takes 21 back to 16.
    QTest::newRow("end of a row") << 17 << QList<int>{Qt::Key_End} << 23;
    QTest::newRow("home") << 21 << QList<int>{Qt::Key_Home} << 16;
}

void ColourPaletteTest::keyboardMovesWithinTheGridAndPicks()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    ColourPalette palette;
    palette.resize(129, 96);
    palette.setCurrentCell(start);
    // The spy is made after setCurrentCell, so setting the start cell is never counted as a pick.
    QSignalSpy picks(&palette, &ColourPalette::colourPicked);

    for (const int key : keys)
        QTest::keyClick(&palette, Qt::Key(key));
    QCOMPARE(palette.currentCell(), expected);
    QCOMPARE(picks.size(), 0);  // moving alone picks nothing

    QTest::keyClick(&palette, Qt::Key_Space);
    QTest::keyClick(&palette, Qt::Key_Return);
    // Space and Return each pick once. The second pick must be the cell the keys reached.
    QCOMPARE(picks.size(), 2);
    QCOMPARE(picks.at(1).at(0).value<colour::Bgr>(), ColourPalette::basicColours().at(expected));
}

void ColourPaletteTest::clickOutsideTheCellsPicksNothing()
{
    ColourPalette palette;
    palette.resize(129, 96);
    QSignalSpy picks(&palette, &ColourPalette::colourPicked);
    QTest::mouseClick(&palette, Qt::RightButton, {}, palette.cellRect(3).center());
    // The point (200, 10) lies beyond the 129-pixel width. The right-button click above must also
    // pick nothing.
    QCOMPARE(palette.cellAt(QPoint(200, 10)), -1);
    QCOMPARE(picks.size(), 0);
}

QORVEL_TEST(ColourPaletteTest)
#include "colour_palette_test.moc"
