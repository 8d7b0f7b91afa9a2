/*
 * Table tests for two plaintext helpers: withCrLf turns each LF and each lone CR into CR LF and
 * leaves CR LF pairs alone, and trimSpaces strips only the plain space from both ends.
 */
#include "core/plain_text.h"
#include "support/test_main.h"

#include <QTest>

// Line ends and space trimming shared by the list files, the mail and the update news.
class PlainTextTest : public QObject {
    Q_OBJECT
private slots:
    void withCrLf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LF") << "4.09\nnews\n"
                            << "4.09\r\nnews\r\n";
        QTest::newRow("CR LF stays") << "4.09\r\nnews\r\n"
                                     << "4.09\r\nnews\r\n";
        QTest::newRow("lone CR") << "4.09\rnews"
                                 << "4.09\r\nnews";
        // The first CR has no LF after it and becomes CR LF; the CR LF that follows is kept, which
        // leaves one empty line between a and b.
        QTest::newRow("CR CR LF") << "a\r\r\nb"
                                  << "a\r\n\r\nb";
        // A text with no CR or LF comes back unchanged.
        QTest::newRow("no line end keeps digits") << "4.08"
                                                  << "4.08";
        QTest::newRow("single LF") << "\n"
                                   << "\r\n";
        QTest::newRow("empty") << ""
                               << "";
    }
    void withCrLf()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(plaintext::withCrLf(text), expected);
    }

    void trimSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both sides") << "  ذكر  "
                                    << "ذكر";
        QTest::newRow("inner spaces kept") << " a  b "
                                           << "a  b";
        // Only U+0020 counts: tabs, CR, LF and, in the row below, the no-break space U+00A0 all
        // stay at either end.
        QTest::newRow("tabs and line ends are not spaces") << "\t a \r\n"
                                                           << "\t a \r\n";
        QTest::newRow("only spaces") << "    "
                                     << "";
        QTest::newRow("no-break space kept") << QString(QChar(0xA0)) + "x " << QString(QChar(0xA0)) + "x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The result of trimSpaces is turned into a QString with toString before it is compared.
        QCOMPARE(plaintext::trimSpaces(text).toString(), expected);
    }
};

QORVEL_TEST(PlainTextTest)
#include "plain_text_test.moc"
