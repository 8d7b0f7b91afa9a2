/*
 * Tests the reminder text helpers in two suites. ReminderPickTest gives pickIndex and pickEntry
 * evenly spread fractions r in [0, 1) in place of random ones, so how often each entry comes up
 * can be compared exactly. ReminderFitTest measures with QFontMetrics through fitsAt to check that
 * fittingPointSize finds the largest whole size that fits the label's box. It then checks
 * FittedText on texts that cannot fit by drawing them into an image and counting dark pixels
 * outside the box. It also checks that fitting only the first kLongestRead characters, given the
 * full length, matches fitting the whole text.
 */
#include "popup/reminder_text.h"
#include "popup_fonts.h"
#include "support/test_main.h"

#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTest>
#include <cmath>

using namespace remindertext;

namespace {

// The label's box: 3015 × 2445 twips.
const QSize kBox(201, 163);

// Lays the text out with the popup's flags in a rectangle as wide as the box but 100000 pixels
// tall, so the wrapped height is measured rather than clipped. The text fits only when neither
// width nor height exceeds the box. The font is taken by value, so changing its size leaves the
// caller's font alone.
bool fitsAt(const QString& text, QFont font, qreal size)
{
    font.setPointSizeF(size);
    const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, kBox.width(), 100000), kLayoutFlags, text);
    return r.width() <= kBox.width() && r.height() <= kBox.height();
}

// Every font in these tests is bold MS Sans Serif; only the point size varies.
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
    // The expected indexes agree with floor(r × n): 0.2499 × 4 = 0.9996 gives 0, and 0.25 × 4 = 1
    // gives 1. The largest double below 1, times 154, stays just under 154 and gives 153 rather
    // than running past the end. An empty list gives -1.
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
            // These are the midpoints of 7000 equal slices of [0, 1). None lies on a boundary
            // between indexes, so each of the 7 indexes gets exactly 7000 / 7 = 1000.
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
            ++counts[pickEntry(entries, (i + 0.5) / draws).text()];
        QCOMPARE(counts.value(entries.at(0)), 2000);
        QCOMPARE(counts.value(entries.at(1)), 1000);
    }

    void emptyListGivesEmptyText() { QVERIFY(pickEntry({}, 0.3).isEmpty()); }
};

class ReminderFitTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the fitting slots, so mapWindowsFontsForTests has run before any text is
    // measured.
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
        // 12.5 already fits, so a size that is not whole comes back unchanged; only sizes reached
        // by shrinking are required to be whole.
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
        // For a shrinking row, the text must overflow at the chosen size. The result must be below
        // the chosen size, no smaller than kSmallestPointSize, a whole number, must fit, and must
        // be the largest size that does.
        QVERIFY2(!fitsAt(text, font, chosen), "the row's text must overflow at the chosen size");
        QVERIFY(size < chosen);
        QVERIFY(size >= kSmallestPointSize);
        QCOMPARE(size, std::floor(size));
        QVERIFY2(fitsAt(text, font, size), "the text must fit at the size found");
        // Skipped when size + 1 reaches the chosen size: with chosen 14 and size 13, the text at
        // 14 is already shown to overflow above.
        if (size + 1 < chosen)
            QVERIFY2(!fitsAt(text, font, size + 1), "the size found must be the largest that fits");
    }

    void textTooLongForAnySizeStopsAtEight()
    {
        const QString huge = QStringLiteral("لا إله إلا الله ").repeated(200);
        // Two hundred repeats fit at no size, so shrinking stops at kSmallestPointSize instead of
        // going lower.
        QCOMPARE(remindertext::fittingPointSize(huge, fontOf(14), kBox), kSmallestPointSize);
    }

    void chosenSizeBelowEightStays()
    {
        const QString huge = QStringLiteral("لا إله إلا الله ").repeated(200);
        // A chosen size already below kSmallestPointSize is returned as it is, not raised, even
        // though the text overflows.
        QCOMPARE(remindertext::fittingPointSize(huge, fontOf(6), kBox), qreal(6));
    }

    // What cannot be shown whole at the smallest size: words break where they meet the edge, and a text
    // still too long ends with an ellipsis on a whole line. Nothing is ever drawn outside the box.
    void textsThatCannotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");

        const QString word = QStringLiteral("سبحانالله").repeated(8);  // one word wider than the box
        // Rows marked whole can be shown completely once words may break inside; the others must
        // be cut with the ellipsis.
        QTest::newRow("a word longer than a line") << word << true;
        QTest::newRow("a long word among short ones")
            << QStringLiteral("الحمد لله ") + word + QStringLiteral(" آمين") << true;
        QTest::newRow("860 characters") << QStringLiteral("سبحان الله وبحمده سبحان الله العظيم ").repeated(24).left(860)
                                        << false;
        QTest::newRow("words that never end") << QStringLiteral("لاإلهإلاالله").repeated(200) << false;
        QTest::newRow("1 MB") << QStringLiteral("سبحان الله وبحمده ").repeated(1024 * 1024 / 18) << false;
    }
    void textsThatCannotFit()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        // Built at 14 points, every row ends at kSmallestPointSize with breaking inside words
        // switched on.
        const FittedText fitted(text, fontOf(14), kBox);
        QCOMPARE(fitted.whole(), whole);
        QCOMPARE(fitted.pointSize(), kSmallestPointSize);
        QVERIFY(fitted.breaksAnywhere());
        QVERIFY2(fitted.height() <= kBox.height(), qPrintable(QString::number(fitted.height())));
        QVERIFY(fitted.lineCount() >= 1);
        if (whole) {
            QCOMPARE(fitted.shownText(), text);
        } else {
            QVERIFY(fitted.shownText().endsWith(kEllipsis));
            // Drops the one ellipsis character; what remains must be an unaltered beginning of the
            // text.
            const QString shown = fitted.shownText().chopped(1);
            QVERIFY(shown.size() > 40);  // the box is filled, not left empty
            QVERIFY(text.startsWith(shown));
        }
        // The standalone check must give the same answer as the FittedText built above.
        QCOMPARE(fitsWholeAtSmallestSize(text, fontOf(14), kBox), whole);

        // Drawn, every line stays inside the box: on the left, the right and below.
        QImage image(kBox + QSize(60, 60), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // A 30-pixel white margin on every side catches any ink drawn past the box, so it can
            // be counted instead of falling off the image.
            painter.translate(30, 30);
            painter.setPen(Qt::black);
            fitted.draw(painter);
        }
        int outside = 0;
        int inside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels lighter than mid-gray count as background; only darker ones are ink.
                if (qGray(image.pixel(x, y)) > 128)
                    continue;
                // The box grows by one pixel on each side, so antialiased edges touching it do not
                // count as outside.
                const bool in = QRect(QPoint(30 - 1, 30 - 1), kBox + QSize(2, 2)).contains(x, y);
                (in ? inside : outside) += 1;
            }
        }
        QCOMPARE(outside, 0);
        // Guards against passing simply because nothing was drawn.
        QVERIFY(inside > 0);
        if (!whole) {
            // The last line is whole: ink reaches down into the last line's band, and none below the box.
            QVERIFY(fitted.height() > kBox.height() - 2 * QFontMetricsF(fitted.font()).lineSpacing());
        }
    }

    // A text that fits keeps the word wrapping and its size; the question the editor may ask agrees.
    void textThatFitsIsShownWhole()
    {
        const QString text = QStringLiteral("سبحان الله وبحمده");
        const FittedText fitted(text, fontOf(14), kBox);
        QVERIFY(fitted.whole());
        QVERIFY(!fitted.breaksAnywhere());
        QCOMPARE(fitted.pointSize(), qreal(14));
        QCOMPARE(fitted.shownText(), text);
        QVERIFY(fitsWholeAtSmallestSize(text, fontOf(14), kBox));
        QVERIFY(fitsWholeAtSmallestSize(QString(), fontOf(14), kBox));
    }

    // The box given to the popup's text: 3015 × 2445 twips.
    void textBoxIsThePopupsLabel() { QCOMPARE(textBoxSize(), kBox); }

    // The popup hands the fitting only the beginning of an entry it reads (kLongestRead characters) with the
    // entry's length: what is shown must be what the whole text gives.
    void aBeginningFitsAsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fits whole") << QStringLiteral("سبحان الله وبحمده");
        QTest::newRow("fits smaller") << QStringLiteral("سبحان الله وبحمده سبحان الله العظيم ").repeated(6);
        QTest::newRow("cut, far longer than what is read") << QStringLiteral("لا إله إلا الله ").repeated(20000);
        // U+0644 repeated with no space makes one word 500 characters longer than what the popup
        // reads.
        QTest::newRow("one word longer than what is read") << QString(kLongestRead + 500, QChar(0x0644));
        // Marks that take no room fill no line: the fitting reads as far as it ever does.
        QTest::newRow("marks beyond what is read") << QString(kLongestRead + 500, QChar(0x200F));
    }
    void aBeginningFitsAsTheWholeText()
    {
        QFETCH(QString, text);
        const QFont font = fontOf(14);
        const FittedText whole(text, font, kBox);
        // Gets only the first kLongestRead characters plus the full length; every result compared
        // below must equal the whole text's.
        const FittedText beginning(text.left(kLongestRead), text.size(), font, kBox);
        QCOMPARE(beginning.pointSize(), whole.pointSize());
        QCOMPARE(beginning.whole(), whole.whole());
        QCOMPARE(beginning.breaksAnywhere(), whole.breaksAnywhere());
        QCOMPARE(beginning.lineCount(), whole.lineCount());
        QCOMPARE(beginning.height(), whole.height());
        QCOMPARE(beginning.shownText(), whole.shownText());
    }
};

QORVEL_TEST(ReminderPickTest)
QORVEL_TEST(ReminderFitTest)
#include "reminder_text_test.moc"
