#include "controls/colour.h"
#include "support/colour_test_support.h"
#include "support/test_main.h"

#include <QTest>
#include <type_traits>

using colour::Bgr;

// A plain number, an 0xRRGGBB QRgb among them, never turns into a stored colour or back without being named.
static_assert(!std::is_convertible_v<std::uint32_t, Bgr>);
static_assert(!std::is_convertible_v<QRgb, Bgr>);
static_assert(!std::is_convertible_v<Bgr, std::uint32_t>);
static_assert(!std::is_convertible_v<QColor, Bgr>);

class ColourTest : public QObject {
    Q_OBJECT
private slots:
    // Stored numbers keep red in the lowest byte; swapping red and blue is the mistake to catch.
    void storedNumbersAndColours_data()
    {
        QTest::addColumn<Bgr>("stored");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << Bgr(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("blue") << Bgr(0x00FF0000) << QColor(0, 0, 255);
        QTest::newRow("channels apart") << Bgr(0x00563412) << QColor(0x12, 0x34, 0x56);
        QTest::newRow("white") << Bgr(0x00FFFFFF) << QColor(255, 255, 255);
        QTest::newRow("black") << Bgr(0) << QColor(0, 0, 0);
    }
    void storedNumbersAndColours()
    {
        QFETCH(Bgr, stored);
        QFETCH(QColor, colour);
        QCOMPARE(stored.toQColor(), colour);
        QCOMPARE(Bgr::fromQColor(colour), stored);
        QCOMPARE(Bgr::fromRgb(colour.red(), colour.green(), colour.blue()), stored);
    }

    // A system colour number is kept whole, and only its low three bytes are drawn when nothing resolved it.
    void systemColourNumbers()
    {
        const Bgr buttonFace(0x8000000F);
        QVERIFY(buttonFace.isSystemColour());
        QVERIFY(!Bgr(0x00FFFFFF).isSystemColour());
        QCOMPARE(buttonFace.value(), 0x8000000Fu);
        QCOMPARE(buttonFace.toQColor(), QColor(0x0F, 0, 0));
    }
};

QORVEL_TEST(ColourTest)
#include "colour_test.moc"
