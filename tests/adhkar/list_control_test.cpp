/*
 * Checks ListControl's static helpers, which move list files into and out of QListWidgets and set
 * the horizontal scroll range. LoadList appends after the items already present, and LoadListPairs
 * fills a names list and a files list in step. SaveList and SaveListPairs write every item in row
 * order, or report an error while leaving the file alone. measuredExtent and FitListWidth size the
 * list from its longest item, measured in the window's font.
 */
#include "adhkar/list_control.h"
#include "core/text_codec.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Gives the text of every row, in order.
QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

}  // namespace

// The list-box side of the list files: loading appends, saving writes every item, and the horizontal extent.
class ListControlTest : public QObject {
    Q_OBJECT
private slots:
    void loadListAppendsAfterExistingItems();
    void loadListOfMissingFileAddsNothing();
    void loadListPairsGrowInStep();
    void saveListWritesEveryItemInOrder();
    void saveListPairs();
    void failedSaveKeepsFileAndList();
    void measuresLongestItemInWindowFont_data();
    void measuresLongestItemInWindowFont();
    void scrollRangeFollowsLongestItem();
};

void ListControlTest::loadListAppendsAfterExistingItems()
{
    testsupport::DataFixture data(false);
    // The "|pkdk" line with an empty text adds no item. Text after " - " stays part of the item.
    data.write("g.txt", textcodec::encode(u"سبحان الله|pkdk\r\n|pkdk\r\nالحمد لله - كثيرا|pkdk\r\n"_qs));
    QListWidget list;
    list.addItem(u"قبل"_qs);
    ListControl::LoadList(&list, data.path("g.txt"));
    QCOMPARE(itemsOf(list), (QStringList{u"قبل"_qs, u"سبحان الله"_qs, u"الحمد لله - كثيرا"_qs}));
}

void ListControlTest::loadListOfMissingFileAddsNothing()
{
    testsupport::DataFixture data(false);
    QListWidget list;
    list.addItem(u"x"_qs);
    // A missing file is not an error here; the existing item stays and nothing is added.
    ListControl::LoadList(&list, data.path("none.txt"));
    QCOMPARE(itemsOf(list), QStringList{u"x"_qs});
}

void ListControlTest::loadListPairsGrowInStep()
{
    testsupport::DataFixture data(false);
    // A line with an empty name or an empty file name adds nothing to either list, so names and
    // files stay the same length and row i of one belongs to row i of the other. A "-" inside a
    // name is kept.
    data.write("bakgr.txt", textcodec::encode(u"الخلفية رقم 1:1.jpg\r\nبلا ملف:\r\n:2.jpg\r\nأ-ب:3.jpg\r\n"_qs));
    QListWidget names;
    QListWidget files;
    ListControl::LoadListPairs(&names, &files, data.path("bakgr.txt"));
    QCOMPARE(itemsOf(names), (QStringList{u"الخلفية رقم 1"_qs, u"أ-ب"_qs}));
    QCOMPARE(itemsOf(files), (QStringList{u"1.jpg"_qs, u"3.jpg"_qs}));
}

void ListControlTest::saveListWritesEveryItemInOrder()
{
    testsupport::DataFixture data(false);
    QListWidget list;
    // Spaces and the empty item must be written exactly as they are, each followed by "|pkdk\r\n".
    list.addItems({u"سبحان الله"_qs, u" مع مسافة "_qs, QString()});
    QVERIFY(ListControl::SaveList(&list, data.path("g.txt")));
    QCOMPARE(data.read("g.txt"), textcodec::encode(u"سبحان الله|pkdk\r\n مع مسافة |pkdk\r\n|pkdk\r\n"_qs));

    list.clear();
    // Saving an empty list leaves a zero-byte file, not the previous contents.
    QVERIFY(ListControl::SaveList(&list, data.path("g.txt")));
    QCOMPARE(data.read("g.txt"), QByteArray());
}

void ListControlTest::saveListPairs()
{
    testsupport::DataFixture data(false);
    QListWidget names;
    QListWidget files;
    names.addItems({u"الخلفية رقم 5"_qs, u"الخلفية رقم 6"_qs});
    files.addItems({u"5.jpg"_qs, u"6.jpg"_qs});
    QVERIFY(ListControl::SaveListPairs(&names, &files, data.path("bakgr.txt")));
    // Each pair is written as name, ":", file name and "\r\n", taking row i of both lists.
    QCOMPARE(data.read("bakgr.txt"), textcodec::encode(u"الخلفية رقم 5:5.jpg\r\nالخلفية رقم 6:6.jpg\r\n"_qs));
}

void ListControlTest::failedSaveKeepsFileAndList()
{
    testsupport::DataFixture data(false);
    // "busy" is made a folder with a file inside, so writing to that path must fail.
    data.write("busy/inner.txt", "old|pkdk\r\n");
    QListWidget list;
    list.addItems({u"a"_qs, u"b"_qs});
    QString error;
    // The failure is reported by the false return and a non-empty error. The list rows and the
    // folder's old file stay as they were.
    QVERIFY(!ListControl::SaveList(&list, data.path("busy"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(itemsOf(list), (QStringList{u"a"_qs, u"b"_qs}));
    QCOMPARE(data.read("busy/inner.txt"), QByteArray("old|pkdk\r\n"));
}

void ListControlTest::measuresLongestItemInWindowFont_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("measured");

    // The measured string is the item with the most characters plus one trailing space. Ties go to
    // the first item, and the count of characters decides, not the drawn width: "iiii" beats
    // "WWW". An empty list measures a lone space.
    QTest::newRow("longest") << QStringList{u"ab"_qs, u"cd"_qs, u"e"_qs} << u"ab "_qs;
    QTest::newRow("first of equals, though narrower") << QStringList{u"ii"_qs, u"WW"_qs} << u"ii "_qs;
    QTest::newRow("characters, not drawn width") << QStringList{u"WWW"_qs, u"iiii"_qs} << u"iiii "_qs;
    QTest::newRow("last is longest") << QStringList{u"a"_qs, u"bb"_qs, u"سبحان الله"_qs} << u"سبحان الله "_qs;
    QTest::newRow("empty list") << QStringList{} << u" "_qs;
}

void ListControlTest::measuresLongestItemInWindowFont()
{
    QFETCH(QStringList, items);
    QFETCH(QString, measured);
    QWidget window;
    // The window and list fonts differ on purpose, so the test can tell which one measuredExtent
    // uses.
    window.setFont(QFont(QStringLiteral("Sans"), 20));
    auto* list = new QListWidget(&window);
    list->setFont(QFont(QStringLiteral("Sans"), 7));
    list->addItems(items);
    const int expected = QFontMetrics(window.font()).horizontalAdvance(measured);
    QCOMPARE(ListControl::measuredExtent(list), expected);
    // Guards the test itself: if both fonts gave the same width, using the wrong font would go
    // unnoticed.
    QVERIFY(expected != QFontMetrics(list->font()).horizontalAdvance(measured));
}

void ListControlTest::scrollRangeFollowsLongestItem()
{
    // The list's own font is smaller than the window's, so its natural range would be narrower.
    QWidget window;
    window.setFont(QFont(QStringLiteral("Sans"), 14));
    auto* list = new QListWidget(&window);
    list->setFont(QFont(QStringLiteral("Sans"), 7));
    // A 120-pixel-wide list, so that the 40-character item overflows and a scroll range exists.
    list->setGeometry(0, 0, 120, 100);
    list->addItems({u"قصير"_qs, QString(40, u'س')});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Processes pending events first so the scroll bar's new range is in place. The maximum plus
    // the viewport width is the full width the list scrolls over.
    const auto viewportPlusRange = [list] {
        QCoreApplication::processEvents();
        return list->horizontalScrollBar()->maximum() + list->viewport()->width();
    };

    ListControl::FitListWidth(list);
    const int longExtent = ListControl::measuredExtent(list);
    QVERIFY(longExtent > 120);
    // FitListWidth must make the scrollable width equal to measuredExtent, in the window's font,
    // not the list's smaller one.
    QCOMPARE(viewportPlusRange(), longExtent);

    // A longer item added later widens the range at the next fit.
    list->addItem(QString(60, u'س'));
    ListControl::FitListWidth(list);
    QVERIFY(ListControl::measuredExtent(list) > longExtent);
    QCOMPARE(viewportPlusRange(), ListControl::measuredExtent(list));

    // With only short items left, nothing scrolls.
    list->clear();
    list->addItems({u"a"_qs, u"bb"_qs});
    ListControl::FitListWidth(list);
    QCoreApplication::processEvents();
    // Once the longest item fits inside the viewport, the scroll range is zero.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
}

QORVEL_TEST(ListControlTest)
#include "list_control_test.moc"
