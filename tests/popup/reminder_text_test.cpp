#include "popup/reminder_text.h"
#include "popup_fonts.h"
#include "support/test_main.h"

#include <QFontMetrics>
#include <QMap>
#include <QTest>
#include <cmath>

using namespace remindertext;

namespace {

// The label's box: 3015 × 2445 twips.
const QSize kBox(201, 163);

bool fitsAt(const QString& text, QFont font, qreal size)
{
    font.setPointSizeF(size);
    const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, kBox.width(), 100000), kLayoutFlags, text);
    return r.width() <= kBox.width() && r.height() <= kBox.height();
}

QFont fontOf(qreal size)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

}  // namespace

class ReminderPickTest : public QObject {
    Q_OBJECT
private slots:
    void pickIndex_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<qsizetype>("n");
        QTest::addColumn<qsizetype>("index");
        QTest::newRow("one entry, r = 0") << 0.0 << qsizetype(1) << qsizetype(0);
        QTest::newRow("one entry, r near 1") << 0.999999 << qsizetype(1) << qsizetype(0);
        QTest::newRow("first quarter") << 0.2499 << qsizetype(4) << qsizetype(0);
        QTest::newRow("start of the second quarter") << 0.25 << qsizetype(4) << qsizetype(1);
        QTest::newRow("middle") << 0.5 << qsizetype(4) << qsizetype(2);
        QTest::newRow("largest r below 1") << std::nextafter(1.0, 0.0) << qsizetype(154) << qsizetype(153);
        QTest::newRow("empty list") << 0.5 << qsizetype(0) << qsizetype(-1);
    }
    void pickIndex()
    {
        QFETCH(double, r);
        QFETCH(qsizetype, n);
        QTEST(remindertext::pickIndex(r, n), "index");
    }

    // Over r spread evenly on [0, 1), every index comes up, each as often as the others.
    void everyIndexEquallyReachable()
    {
        const qsizetype n = 7;
        const int draws = 7000;
        QList<int> counts(n, 0);
        for (int i = 0; i < draws; ++i) {
            const qsizetype index = remindertext::pickIndex((i + 0.5) / draws, n);
            QVERIFY(index >= 0 && index < n);
            ++counts[index];
        }
        for (int c : counts)
            QCOMPARE(c, draws / int(n));
    }

    void duplicatesAreDrawnMoreOften()
    {
        const QStringList entries = {QStringLiteral("سبحان الله"), QStringLiteral("الحمد لله"),
                                     QStringLiteral("سبحان الله")};
        QMap<QString, int> counts;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i)
            ++counts[pickEntry(entries, (i + 0.5) / draws)];
        QCOMPARE(counts.value(entries.at(0)), 2000);
        QCOMPARE(counts.value(entries.at(1)), 1000);
    }

    void emptyListGivesEmptyText() { QVERIFY(pickEntry({}, 0.3).isEmpty()); }
};

class ReminderFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mapWindowsFontsForTests(); }

    void fittingPointSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("chosen");
        QTest::addColumn<bool>("keepsChosen");

        const QString shortText = QStringLiteral("سبحان الله وبحمده");
        QString verse = QStringLiteral(
            "رَبَّنَا لَا تُؤَاخِذْنَا إِنْ نَسِينَا أَوْ أَخْطَأْنَا رَبَّنَا وَلَا تَحْمِلْ عَلَيْنَا إِصْرًا كَمَا حَمَلْتَهُ عَلَى "
            "الَّذِينَ مِنْ قَبْلِنَا رَبَّنَا وَلَا تُحَمِّلْنَا مَا لَا طَاقَةَ لَنَا بِهِ وَاعْفُ عَنَّا وَاغْفِرْ لَنَا وَارْحَمْنَا");
        QTest::newRow("short text keeps its size") << shortText << qreal(14) << true;
        QTest::newRow("long verse at 14") << verse << qreal(14) << false;
        QTest::newRow("long verse at 24") << verse << qreal(24) << false;
        QTest::newRow("a half size that fits stays") << shortText << qreal(12.5) << true;
    }
    void fittingPointSize()
    {
        QFETCH(QString, text);
        QFETCH(qreal, chosen);
        QFETCH(bool, keepsChosen);
        const QFont font = fontOf(chosen);
        const qreal size = remindertext::fittingPointSize(text, font, kBox);
        if (keepsChosen) {
            QCOMPARE(size, chosen);
            return;
        }
        QVERIFY2(!fitsAt(text, font, chosen), "the row's text must overflow at the chosen size");
        QVERIFY(size < chosen);
        QVERIFY(size >= kSmallestPointSize);
        QCOMPARE(size, std::floor(size));
        QVERIFY2(fitsAt(text, font, size), "the text must fit at the size found");
        if (size + 1 < chosen)
            QVERIFY2(!fitsAt(text, font, size + 1), "the size found must be the largest that fits");
    }

    void textTooLongForAnySizeStopsAtEight()
    {
        const QString huge = QStringLiteral("لا إله إلا الله ").repeated(200);
        QCOMPARE(remindertext::fittingPointSize(huge, fontOf(14), kBox), kSmallestPointSize);
    }

    void chosenSizeBelowEightStays()
    {
        const QString huge = QStringLiteral("لا إله إلا الله ").repeated(200);
        QCOMPARE(remindertext::fittingPointSize(huge, fontOf(6), kBox), qreal(6));
    }
};

QORVEL_TEST(ReminderPickTest)
QORVEL_TEST(ReminderFitTest)
#include "reminder_text_test.moc"
