/*
 * Tests valueOf, which reads the decimal number a text begins with (after blanks and an optional
 * sign) and gives 0 where there is none, and roundHalfEven, which sends ties to the even
 * neighbour.
 */
#include "core/value_of.h"
#include "support/test_main.h"

#include <QTest>

// The number a text begins with, and the one rounding every whole-number conversion uses.
class ValueOfTest : public QObject {
    Q_OBJECT
private slots:
    void valueOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("digits then letters") << "12abc" << 12.0;
        QTest::newRow("blanks before and a sign") << " \t-3.5x" << -3.5;
        // A comma ends the number, so "2,5" reads as 2 and not 2.5.
        QTest::newRow("comma is no decimal point") << "2,5" << 2.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("letters first") << "x12" << 0.0;
        // Only ASCII digits count; Arabic-Indic digits give 0.
        QTest::newRow("Arabic-Indic digits are not read") << QString::fromUtf8("١٢") << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void valueOf()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(::valueOf(text), expected);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // Ties go to the even whole number: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2. Negatives
        // mirror this: -2.5 gives -2 and -1.5 gives -2.
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("2.5001") << 2.5001 << 3;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-2.7") << -2.7 << -3;
        QTest::newRow("48.27") << 48.27 << 48;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(::roundHalfEven(value), (long long)expected);
    }
};

QORVEL_TEST(ValueOfTest)
#include "value_of_test.moc"
