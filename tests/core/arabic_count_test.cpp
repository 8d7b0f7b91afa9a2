/*
 * Checks counted-noun phrases for minutes and for words. Each data row gives a number and the
 * whole phrase expected. The rows cover the forms for one, two, three to ten and eleven upward.
 * They also show that from 101 on the form is chosen again by the last two digits.
 */
#include "core/arabic_count.h"
#include "support/test_main.h"

#include <QTest>

// A count and its noun: the form of the noun follows the number's last two digits.
class ArabicCountTest : public QObject {
    Q_OBJECT
private slots:
    void minutes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Zero takes the same form as 11 and upward, written with its digits.
        QTest::newRow("0") << 0 << u"0 دقيقة"_qs;
        QTest::newRow("1: the noun and \"one\", no digit") << 1 << u"دقيقة واحدة"_qs;
        QTest::newRow("2: the dual, no digit") << 2 << u"دقيقتان"_qs;
        QTest::newRow("3: plural") << 3 << u"3 دقائق"_qs;
        QTest::newRow("5") << 5 << u"5 دقائق"_qs;
        QTest::newRow("10: last plural") << 10 << u"10 دقائق"_qs;
        QTest::newRow("11: singular") << 11 << u"11 دقيقة"_qs;
        QTest::newRow("15") << 15 << u"15 دقيقة"_qs;
        QTest::newRow("99") << 99 << u"99 دقيقة"_qs;
        QTest::newRow("100") << 100 << u"100 دقيقة"_qs;
        // From 101 the form follows only the last two digits, but one and two are written with
        // their digits rather than the wordless forms.
        QTest::newRow("101: as one, but said with the digits") << 101 << u"101 دقيقة"_qs;
        QTest::newRow("102") << 102 << u"102 دقيقة"_qs;
        QTest::newRow("103: plural again, like 3") << 103 << u"103 دقائق"_qs;
        QTest::newRow("110") << 110 << u"110 دقائق"_qs;
        QTest::newRow("111") << 111 << u"111 دقيقة"_qs;
        // 120 ends in 20, so it takes the form used for 11 to 99.
        QTest::newRow("120") << 120 << u"120 دقيقة"_qs;
    }
    void minutes()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(arabiccount::minutes(n), expected);
    }

    // counted takes a noun table; kWords goes through the same four forms as minutes.
    void otherNouns()
    {
        QCOMPARE(arabiccount::counted(1, arabiccount::kWords), u"كلمة واحدة"_qs);
        QCOMPARE(arabiccount::counted(2, arabiccount::kWords), u"كلمتان"_qs);
        QCOMPARE(arabiccount::counted(7, arabiccount::kWords), u"7 كلمات"_qs);
        QCOMPARE(arabiccount::counted(130, arabiccount::kWords), u"130 كلمة"_qs);
    }
};

QORVEL_TEST(ArabicCountTest)
#include "arabic_count_test.moc"
