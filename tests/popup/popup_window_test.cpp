/*
 * Exercises the reminder popup Form1 against a temporary install and a main window that records
 * its calls. PopupCreationTest checks what the popup takes when it is created: fields of the
 * sc.txt record, the font name from the main window, the background picture and its fallbacks,
 * window flags and the buttons' looks. PopupReminderTest starts reminders with Timer_Click and
 * follows phaseChanged and heightChanged through Growing, Shown, Held, Shrinking and Idle, with
 * ExtraTimer running at 20 ms to a second. It checks the slide, the stay, holding, copying,
 * closing, stopping and the alert sound. Each test builds its own PopupRig.
 */
#include "popup/popup_window.h"
#include "controls/command_button.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "core/extra_timer.h"
#include "core/text_codec.h"
#include "popup/alert_sound.h"
#include "popup/reminder_label.h"
#include "popup_fonts.h"
#include "support/colour_test_support.h"
#include "support/data_fixture.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// Passed as the record, it makes PopupRig delete sc.txt instead of writing it.
const QByteArray kMissing = "<no sc.txt>";

// A temporary install, a recording main window and the popup made from them.
struct PopupRig {
    testsupport::DataFixture data;
    testsupport::RecordingMainWindow main;
    // A QPointer, so that a popup deleted during a test, as in closeStopsThenStarts, reads as null
    // rather than dangling.
    QPointer<Form1> popup;

    // The record is written as the install's sc.txt here, before create(), because the settings
    // tests read their values right after create().
    explicit PopupRig(const QByteArray& scRecord =
                          "1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,"
                          "12648447\r\n")
    {
        main.folder = data.folder();
        // text2 is the display time in seconds (see stayCountsTheDisplayTime); with ExtraTimer at
        // 20 ms a second, "1" keeps a reminder up for about 20 ms.
        main.text2 = QStringLiteral("1");
        if (scRecord == kMissing)
            data.remove(QStringLiteral("sc.txt"));
        else
            data.write(QStringLiteral("sc.txt"), scRecord);
    }
    // Deleting a null pointer does nothing, so a popup the test already deleted is not deleted
    // twice.
    ~PopupRig() { delete popup.data(); }

    Form1* create()
    {
        popup = new Form1(data.folder(), &main);
        // Leaves the popup hidden until a reminder starts, as
        // windowIsABorderlessToolOnTopThatTakesNoFocus checks.
        popup->showCollapsed();
        return popup;
    }
    QLabel* label() const { return popup->findChild<QLabel*>(QStringLiteral("Label1")); }
    // Looked up by object name on each call; a name with no such child gives nullptr.
    Command* button(const char* name) const { return popup->findChild<Command*>(QString::fromLatin1(name)); }
};

// Polls every 2 ms until the popup reports the phase or the time runs out. A phase entered and
// left between two polls is not seen, so callers wait only for phases that last several ticks or
// that the popup stays in.
bool waitForPhase(Form1* popup, Form1::Phase phase, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (popup && popup->phase() != phase && t.elapsed() < timeoutMs)
        QTest::qWait(2);
    return popup && popup->phase() == phase;
}

// Turns a colour stored as 0xBBGGRR into a QColor. The low byte is red, so bgr(255) is pure red
// and bgr(0xC0FFFF) is (255, 255, 192).
QColor bgr(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace

class PopupCreationTest : public QObject {
    Q_OBJECT
private slots:
    // Font names from the settings must resolve to installed Arabic fonts before any popup sets
    // its label's font.
    void initTestCase() { mapWindowsFontsForTests(); }

    void readsItsSettings_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("text3");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text1Tag");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("text2Tag");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("textColour");  // invalid: the window-text colour
        QTest::addColumn<bool>("frameShown");
        QTest::addColumn<QColor>("frameColour");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("fontName");

        // The frame colour expected wherever the record does not give one.
        const QColor yellow = bgr(0xC0FFFF);
        // "2.jpg" is a BMP under a JPEG name.
        QTest::newRow("complete record") << QByteArray(
                                                "1,100,60,\"14\",\"1\",#TRUE#,\"2.jpg\",1,255,#TRUE#,#FALSE#,0,1,"
                                                "65280\r\n")
                                         << "100"
                                         << "60"
                                         << "0"
                                         << "False"
                                         << "True" << qreal(14) << true << true << bgr(255) << true << bgr(65280)
                                         << "2.jpg"
                                         << "Tahoma";
        // A record may break across lines; the fields after the break are still read, giving the
        // colours 16711680 and 255 here.
        QTest::newRow("record over two lines")
            << QByteArray("1,40,200,\"9\",\"0\",#FALSE#,\"1.jpg\",0\r\n16711680,#FALSE#,#TRUE#,1,0,255\r\n") << "40"
            << "200"
            << "1"
            << "True"
            << "False" << qreal(9) << false << false << bgr(16711680) << false << bgr(255) << "1.jpg"
            << "Tahoma";
        // The font name comes from the main window, whatever sc.txt holds.
        QTest::newRow("missing file") << kMissing << "100"
                                      << ""
                                      << ""
                                      << ""
                                      << "" << qreal(12) << false << false << QColor() << true << yellow << "1.jpg"
                                      << "Tahoma";
        // What the file holds is taken; the rest keeps the design values.
        QTest::newRow("short record") << QByteArray("1,60,60,\"14\",\"1\"\r\n") << "60"
                                      << "60"
                                      << ""
                                      << ""
                                      << "" << qreal(14) << true << false << QColor() << true << yellow << "1.jpg"
                                      << "Tahoma";
        // A background that can't be shown gives way to the first; corner, colours, frame and font stay.
        QTest::newRow("background that does not exist")
            << QByteArray("1,60,80,\"16\",\"1\",#TRUE#,\"9.jpg\",3,255,#TRUE#,#TRUE#,0,0,255\r\n") << "60"
            << "80"
            << "0"
            << "True"
            << "True" << qreal(16) << true << true << bgr(255) << false << bgr(255) << "1.jpg"
            << "Tahoma";
        // The file exists but holds text, so the popup falls back to 1.jpg, while the frame and
        // colours from the record still apply.
        QTest::newRow("background that is no picture")
            << QByteArray("1,60,80,\"16\",\"1\",#TRUE#,\"3.jpg\",2,255,#FALSE#,#TRUE#,0,1,65280\r\n") << "60"
            << "80"
            << "0"
            << "True"
            << "False" << qreal(16) << true << true << bgr(255) << true << bgr(65280) << "1.jpg"
            << "Tahoma";
        // A name that climbs out of the picture folder is refused like a missing file, even though
        // ../sc.txt exists.
        QTest::newRow("background name leaving its folder")
            << QByteArray("1,60,80,\"16\",\"1\",#TRUE#,\"../sc.txt\",3,255,#TRUE#,#TRUE#,0,0,255\r\n") << "60"
            << "80"
            << "0"
            << "True"
            << "True" << qreal(16) << true << true << bgr(255) << false << bgr(255) << "1.jpg"
            << "Tahoma";
        // A size that does not parse gives 12 points, the same as with no sc.txt at all.
        QTest::newRow("font size that is no number")
            << QByteArray("1,60,80,\"big\",\"1\",#TRUE#,\"1.jpg\",0,255,#TRUE#,#FALSE#,0,0,255\r\n") << "60"
            << "80"
            << "0"
            << "False"
            << "True" << qreal(12) << true << true << bgr(255) << false << bgr(255) << "1.jpg"
            << "Tahoma";
        // The popup takes most fields as they come, where the settings dialog's typed reading stops at once.
        QTest::newRow("texts where the dialog wants numbers")
            << QByteArray("x,12abc,80,\"16\",\"1\",#TRUE#,\"1.jpg\",0,255,#TRUE#,#TRUE#,0,0,255\r\n") << "12"
            << "80"
            << "0"
            << "True"
            << "True" << qreal(16) << true << true << bgr(255) << false << bgr(255) << "1.jpg"
            << "Tahoma";
        // The zero steps are kept as read, and a text colour of 0 gives black.
        QTest::newRow("grow and shrink step 0")
            << QByteArray("1,0,0,\"14\",\"0\",#FALSE#,\"1.jpg\",0,0,#FALSE#,#FALSE#,1,0,12648447\r\n") << "0"
            << "0"
            << "1"
            << "False"
            << "False" << qreal(14) << false << false << QColor(Qt::black) << false << yellow << "1.jpg"
            << "Tahoma";
    }
    void readsItsSettings()
    {
        QFETCH(QByteArray, record);
        PopupRig rig(record);
        // 2.jpg gets BMP data under a JPEG name, so finding the expected blue pixel shows the
        // picture is loaded by its content, not by its extension.
        QImage bmp(12, 12, QImage::Format_RGB32);
        bmp.fill(QColor(0, 0, 200));
        QVERIFY(bmp.save(rig.data.path(QStringLiteral("bakg/2.jpg")), "BMP"));
        // 3.jpg holds only text, for the "background that is no picture" row.
        rig.data.write(QStringLiteral("bakg/3.jpg"), "a text file under a picture's name\r\n");
        // The label's font family follows this main-window text whatever sc.txt holds, so every
        // row expects Tahoma.
        rig.main.text4 = QStringLiteral("Tahoma");
        Form1* popup = rig.create();

        QTEST(popup->Text3, "text3");
        QTEST(popup->Text1.Text, "text1");
        QTEST(popup->Text1.Tag, "text1Tag");
        QTEST(popup->Text2.Text, "text2");
        QTEST(popup->Text2.Tag, "text2Tag");

        const QFont font = rig.label()->font();
        QTEST(font.pointSizeF(), "pointSize");
        QTEST(font.bold(), "bold");
        QTEST(font.italic(), "italic");
        QTEST(font.family(), "fontName");
        QFETCH(QColor, textColour);
        // An invalid expected colour means the label keeps the popup's own window-text colour.
        QCOMPARE(rig.label()->palette().color(QPalette::WindowText),
                 textColour.isValid() ? textColour : popup->palette().color(QPalette::WindowText));

        const auto* frame = popup->findChild<Shape*>(QStringLiteral("Shape1"));
        QTEST(!frame->isHidden(), "frameShown");
        QTEST(frame->borderColor(), "frameColour");

        QFETCH(QString, picture);
        // Only the file name is compared, since the data folder is a temporary path.
        QCOMPARE(QFileInfo(popup->look().pictureFile).fileName(), picture);
        const QImage shown = popup->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
        QVERIFY(!shown.isNull());
        // Only 2.jpg was filled with a known colour by this test.
        if (picture == QLatin1String("2.jpg"))
            QCOMPARE(shown.pixelColor(5, 5), QColor(0, 0, 200));
    }

    void noPictureAtAllLeavesTheBackgroundEmpty()
    {
        PopupRig rig(kMissing);
        // With both sc.txt and the fallback 1.jpg gone there is no picture to show, so the file
        // name is empty and the label has no pixmap.
        rig.data.remove(QStringLiteral("bakg/1.jpg"));
        Form1* popup = rig.create();
        QVERIFY(popup->look().pictureFile.isEmpty());
        QVERIFY(popup->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    }

    void windowIsABorderlessToolOnTopThatTakesNoFocus()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        const Qt::WindowFlags flags = popup->windowFlags();
        // Only the window-type bits are compared here, because the mask leaves out the hint flags
        // that are tested below.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(flags.testFlag(Qt::X11BypassWindowManagerHint));
        QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(popup->width(), twips::toPixels(3495));
        QVERIFY(!popup->isVisible());

        // Button colours are given as BGR integers through colour::Bgr, the same order the bgr
        // helper reads.
        QCOMPARE(rig.button("close1")->Caption(), QStringLiteral("X"));
        QCOMPARE(rig.button("close1")->toolTip(), QStringLiteral(" أغلق النافذة "));
        QCOMPARE(rig.button("close1")->BackStyle(), 1);
        QCOMPARE(rig.button("close1")->BackColor(), colour::Bgr(16744576));
        QCOMPARE(rig.button("close1")->ForeColor(), colour::Bgr(65535));
        QCOMPARE(rig.button("close1")->FocusColor(), colour::Bgr(14770786));
        QVERIFY(!rig.button("close1")->UseLightColor());
        QCOMPARE(rig.button("Command1")->toolTip(), QStringLiteral("إيقاف"));
        QCOMPARE(rig.button("Command1")->BackColor(), colour::Bgr(255));
        QCOMPARE(rig.button("Command1")->FocusColor(), colour::Bgr(225));
        QCOMPARE(rig.button("Command1")->BackStyle(), 0);
        QCOMPARE(rig.button("Command2")->Caption(), QStringLiteral("C"));
        QVERIFY(rig.button("Command2")->font().bold());
        QCOMPARE(rig.button("Command2")->ForeColor(), colour::Bgr(0));
        QCOMPARE(rig.button("Command2")->FocusColor(), colour::Bgr(4210752));
        QCOMPARE(rig.button("Command2")->toolTip(), QStringLiteral(" نسخ الذكر المعروض "));

        const QLabel* label = rig.label();
        QCOMPARE(label->geometry(), twips::rect(225, 240, 3015, 2445));
        // AlignAbsolute keeps AlignRight meaning the right side under the RightToLeft direction,
        // instead of being mirrored.
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        QVERIFY(label->alignment().testFlag(Qt::AlignAbsolute));
        QCOMPARE(label->layoutDirection(), Qt::RightToLeft);
        QVERIFY(label->wordWrap());
        // Plain text, so an entry is never read as rich-text markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void frameDrawnInItsColour_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("shown");
        QTest::newRow("frame on") << QByteArray(
                                         "1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,1,255\r\n")
                                  << true;
        QTest::newRow("frame off") << QByteArray(
                                          "1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,255\r\n")
                                   << false;
    }
    void frameDrawnInItsColour()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, shown);
        // The two rows differ only in the next-to-last field, 1 or 0; the last field, 255, reads
        // as red in BGR order.
        PopupRig rig(record);
        Form1* popup = rig.create();
        // Resized to the full 3495 × 2800 twips before the grab, so both sample points lie inside
        // the image.
        popup->resize(twips::size(3495, 2800));
        const QImage image = popup->grab().toImage();
        // Inside the 4-pixel band along the left edge, below the buttons.
        const QPoint onTheFrame = twips::point(15, 1500) + QPoint(2, 0);
        QCOMPARE(image.pixelColor(onTheFrame) == QColor(Qt::red), shown);
        // A point in the middle must not be red, so the red comes from the frame band and not from
        // a fill.
        QVERIFY(image.pixelColor(twips::point(1700, 1500)) != QColor(Qt::red));
    }
};

class PopupReminderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        mapWindowsFontsForTests();
        // At 20 ms per ExtraTimer second, stays counted in seconds pass in tens of milliseconds.
        ExtraTimer::setMillisecondsPerSecond(20);
    }
    // Restored so that later test classes in the same process get real seconds.
    void cleanupTestCase() { ExtraTimer::setMillisecondsPerSecond(1000); }

    void oneReminderRunsItsCourse_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("growTicks");
        QTest::addColumn<int>("fullHeight");
        QTest::addColumn<int>("shrinkTicks");
        QTest::newRow("bottom-right, steps 100")
            << QByteArray("1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,0,0,12648447\r\n") << true << true
            << 28 << 2800 << 26;
        QTest::newRow("top-left, steps 200")
            << QByteArray("1,200,200,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#FALSE#,#FALSE#,0,0,12648447\r\n") << false
            << false << 14 << 2800 << 13;
        // Without settings the shrink step is 0; the popup still withdraws by itself.
        QTest::newRow("no sc.txt") << kMissing << false << false << 28 << 2800 << 26;
    }
    void oneReminderRunsItsCourse()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, bottom);
        QFETCH(bool, right);
        QFETCH(int, growTicks);
        QFETCH(int, fullHeight);
        QFETCH(int, shrinkTicks);
        PopupRig rig(record);
        Form1* popup = rig.create();
        // A single entry, so the text checked right after Timer_Click is known.
        popup->List1() = {QStringLiteral("سبحان الله وبحمده")};

        QList<int> heights;
        QList<int> wrongMasks;  // heights at which the window showed another height than the slide's
        // Each height change also checks the window mask: its bounding height must equal the slide
        // height in pixels, e.g. twips::toPixels(2800) for 2800 twips; otherwise the window would
        // show more or less than the slide.
        connect(popup, &Form1::heightChanged, popup, [&](int h) {
            heights.append(h);
            if (h > 0 && popup->mask().boundingRect().height() != twips::toPixels(h))
                wrongMasks.append(h);
        });
        QList<Form1::Phase> phases;
        QList<int> switchesSeen;  // how often the long timer had been switched on when each phase began
        connect(popup, &Form1::phaseChanged, popup, [&](Form1::Phase p) {
            phases.append(p);
            switchesSeen.append(rig.main.longTimerSwitches.size());
        });
        QRect fullGeometry;
        // The geometry is taken as the popup enters Shown, at full height and before any shrink.
        connect(popup, &Form1::phaseChanged, popup, [&](Form1::Phase p) {
            if (p == Form1::Phase::Shown)
                fullGeometry = popup->geometry();
        });

        // Timer_Click sets the label text at once, before any tick, as the next line checks.
        popup->Timer_Click();
        QCOMPARE(rig.label()->text(), QStringLiteral("سبحان الله وبحمده"));
        QVERIFY(waitForPhase(popup, Form1::Phase::Shown));
        QVERIFY(popup->isVisible());
        QVERIFY(waitForPhase(popup, Form1::Phase::Idle));

        using P = Form1::Phase;
        QCOMPARE(phases, (QList<P>{P::Growing, P::Shown, P::Shrinking, P::Idle}));
        QCOMPARE(switchesSeen, (QList<int>{0, 0, 0, 0}));  // phaseChanged(Idle) comes before the switch
        // The long timer is switched on exactly once, with true.
        QCOMPARE(rig.main.longTimerSwitches, QList<bool>{true});
        QVERIFY(!popup->isVisible());
        QCOMPARE(popup->slideFrame().height, 0);
        // Nothing keeps ticking once the cycle is back at Idle.
        QVERIFY(!popup->anyTimerActive());

        // One heightChanged per moving tick, plus the finishing shrink to 0: for steps of 100 that
        // is 28 + 26 + 1 = 55, and for steps of 200 it is 14 + 13 + 1 = 28. The finishing grow
        // tick adds none.
        QCOMPARE(heights.size(), growTicks + shrinkTicks + 1);
        QCOMPARE(heights.at(growTicks - 1), fullHeight);
        QCOMPARE(*std::max_element(heights.begin(), heights.end()), fullHeight);
        // The last moving shrink leaves a height of at most 200 (200 or 120 in the geometry table)
        // before the drop to 0.
        QVERIFY(heights.at(growTicks + shrinkTicks - 1) <= 200);
        QCOMPARE(heights.last(), 0);
        QCOMPARE(wrongMasks, QList<int>());

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int screenWidth = twips::fromPixels(screen.width());
        const int screenHeight = twips::fromPixels(screen.height());
        const int left = right ? screenWidth - 3495 - 100 : 100;
        // A bottom corner sits 500 twips above the screen's lower edge, and a top corner slides
        // down from −2600. On a 1024 × 768 screen, 11520 twips high, the bottom-right top is 11520
        // − 500 − 2800 = 8220.
        const int top = bottom ? screenHeight - 500 - fullHeight : -2600 + fullHeight;
        QCOMPARE(fullGeometry, twips::rect(left, top, 3495, fullHeight).translated(screen.topLeft()));
    }

    void stayCountsTheDisplayTime_data()
    {
        QTest::addColumn<QString>("displayTime");
        QTest::addColumn<int>("seconds");
        QTest::newRow("as typed") << "3" << 3;
        // The number is read from the start of the text and the rest is ignored; 10.5 rounds to
        // the even 10.
        QTest::newRow("half rounds to even, down") << "10.5 s" << 10;
        QTest::newRow("half rounds to even, up") << "11.5" << 12;
        // An empty display time gives a count of 0.
        QTest::newRow("no number") << "" << 0;
    }
    void stayCountsTheDisplayTime()
    {
        QFETCH(QString, displayTime);
        PopupRig rig;
        rig.main.text2 = displayTime;
        Form1* popup = rig.create();
        auto* stay = popup->findChild<ExtraTimer*>(QStringLiteral("Timer2"));
        QVERIFY(stay);
        int countWhenShown = -1;
        int unitWhenShown = -1;
        connect(popup, &Form1::phaseChanged, popup, [&](Form1::Phase p) {
            if (p == Form1::Phase::Shown) {
                countWhenShown = stay->count();
                unitWhenShown = stay->unit();
            }
        });
        popup->Timer_Click();
        QTRY_VERIFY(countWhenShown != -1);
        QTEST(countWhenShown, "seconds");
        // The count is in ExtraTimer seconds, which are 20 ms each in this class.
        QCOMPARE(unitWhenShown, int(ExtraTimer::Seconds));
    }

    // The schedule's rule decides the stay from the display time and the text on screen.
    void stayFollowsTheRuleItIsGiven()
    {
        PopupRig rig;
        rig.main.text2 = QStringLiteral("4");
        Form1* popup = rig.create();
        popup->List1() = QStringList{QStringLiteral("سبحان الله وبحمده سبحان الله العظيم")};
        QList<QPair<int, QString>> asked;
        // The rule gets the display time in seconds, 4 here, and the entry on screen. Its return
        // value, 17, becomes the stay count in place of 4, and asked shows the rule is called
        // exactly once.
        popup->setStayRule([&](int seconds, const ReminderEntry& entry) {
            asked.append({seconds, entry.text()});
            return 17;
        });
        auto* stay = popup->findChild<ExtraTimer*>(QStringLiteral("Timer2"));
        int countWhenShown = -1;
        connect(popup, &Form1::phaseChanged, popup, [&](Form1::Phase p) {
            if (p == Form1::Phase::Shown)
                countWhenShown = stay->count();
        });
        popup->Timer_Click();
        QTRY_VERIFY(countWhenShown != -1);
        QCOMPARE(countWhenShown, 17);
        QCOMPARE(asked, (QList<QPair<int, QString>>{{4, QStringLiteral("سبحان الله وبحمده سبحان الله العظيم")}}));
    }

    void holdKeepsTheReminderAndReleaseWithdrawsIt()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        Command* hold = rig.button("Command1");
        popup->Timer_Click();
        QVERIFY(waitForPhase(popup, Form1::Phase::Shown));

        // Emitting Click directly bypasses mouse handling; the popup reacts within the emit, so
        // the phase is checked with no wait.
        emit hold->Click();
        QCOMPARE(popup->phase(), Form1::Phase::Held);
        QCOMPARE(hold->BackStyle(), 1);
        QCOMPARE(hold->BackColor(), colour::Bgr(65280));
        QCOMPARE(hold->toolTip(), QStringLiteral(" استمرار "));

        QTest::qWait(5 * 20);  // five display times
        QCOMPARE(popup->phase(), Form1::Phase::Held);
        QVERIFY(popup->isVisible());
        // The long timer is not switched yet; that happens only when the cycle reaches Idle.
        QVERIFY(rig.main.longTimerSwitches.isEmpty());

        // The second click restores the button's look, starts the shrink at once and moves the
        // focus to close1.
        emit hold->Click();
        QCOMPARE(popup->phase(), Form1::Phase::Shrinking);
        QCOMPARE(hold->BackStyle(), 0);
        QCOMPARE(hold->BackColor(), colour::Bgr(255));
        QCOMPARE(hold->toolTip(), QStringLiteral(" إيقاف "));
        QCOMPARE(popup->focusWidget(), rig.button("close1"));
        QVERIFY(waitForPhase(popup, Form1::Phase::Idle));
        QCOMPARE(rig.main.longTimerSwitches, QList<bool>{true});
    }

    void releaseWhileGrowingWithdrawsAtOnce()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        Command* hold = rig.button("Command1");
        popup->Timer_Click();
        // Growing lasts many ticks (28 at steps of 100), so the 2 ms polling catches it.
        QVERIFY(waitForPhase(popup, Form1::Phase::Growing));
        emit hold->Click();  // held look only: the stay timer is not running yet
        QCOMPARE(popup->phase(), Form1::Phase::Growing);
        emit hold->Click();
        // Released before Shown, the popup skips Shown and the stay altogether.
        QCOMPARE(popup->phase(), Form1::Phase::Shrinking);
        QVERIFY(waitForPhase(popup, Form1::Phase::Idle));
        QCOMPARE(rig.main.longTimerSwitches, QList<bool>{true});
        QVERIFY(!popup->anyTimerActive());
    }

    void copyPutsTheShownTextOnTheClipboard()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        // Leading, trailing and doubled spaces check that the copy is the entry exactly as stored,
        // neither trimmed nor re-spaced.
        const QString entry = QStringLiteral(" اللهم صلِّ على محمد  (ﷺ) ");
        popup->List1() = {entry};
        // Preset so the check cannot pass on a clipboard left over from an earlier test.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        popup->Timer_Click();
        emit rig.button("Command2")->Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), entry);
        // After copying, the focus moves to the hold button.
        QCOMPARE(popup->focusWidget(), rig.button("Command1"));
    }

    // A user copied one reminder and left the pointer there: the next reminders slide out under it. The window
    // system reports the pointer's crossing once, at the first row the slide brings under it, and then nothing
    // more. The copy button that comes to rest under the pointer looks hovered, the buttons the pointer
    // crossed on the way don't, and a click there with no move before it copies.
    void buttonUnderARestingPointer_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("rising from the bottom")
            << QByteArray("1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,0,0,12648447\r\n") << true;
        QTest::newRow("coming down from the top")
            << QByteArray("1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#FALSE#,#FALSE#,0,0,12648447\r\n") << false;
    }
    void buttonUnderARestingPointer()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, bottom);
        PopupRig rig(record);
        Form1* popup = rig.create();
        const QString entry = QStringLiteral("لا إله إلا الله");
        popup->List1() = {entry};
        QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
        Command* copy = rig.button("Command2");
        Command* close = rig.button("close1");
        Command* hold = rig.button("Command1");

        // The centre of the copy button once the reminder is fully out (at the left edge or the right).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int screenWidth = twips::fromPixels(screen.width());
        const int screenHeight = twips::fromPixels(screen.height());
        // The side follows bottom because the rows pair bottom with right and top with left; 2800
        // is the full height at a step of 100.
        const int left = bottom ? screenWidth - 3495 - 100 : 100;
        const int top = bottom ? screenHeight - 500 - 2800 : -2600 + 2800;
        // The screen point is the popup's fully-out top-left in twips, plus the screen origin,
        // plus the copy button's centre in popup coordinates.
        const QPoint pointer = twips::point(left, top) + screen.topLeft() + copy->geometry().center();
        // The test platform's own pointer stays out of the way.
        QCursor::setPos(screen.bottomRight() + QPoint(500, 500));

        bool entered = false;
        // Plays the window system: on the first height change where the pointer falls inside the
        // visible mask, it sends one enter event to the native window and never another, so the
        // buttons must keep track of a pointer that no longer moves.
        connect(popup, &Form1::heightChanged, popup, [&](int) {
            const QPoint local = popup->mapFromGlobal(pointer);
            // The mask decides rather than the window rectangle, so only the slid-out part of the
            // popup counts as under the pointer.
            if (entered || !popup->isVisible() || !popup->mask().contains(local))
                return;
            entered = true;
            QEnterEvent crossing(local, local, pointer);
            QCoreApplication::sendEvent(popup->windowHandle(), &crossing);
        });
        popup->Timer_Click();
        QVERIFY(waitForPhase(popup, Form1::Phase::Shown));
        QVERIFY(entered);
        // The copy button must be the child at the pointer once Shown; otherwise the hover checks
        // below would test nothing.
        QCOMPARE(popup->childAt(popup->mapFromGlobal(pointer)), copy);
        QCOMPARE(copy->state(), Command::Hover);
        QCOMPARE(close->state(), Command::Normal);
        QCOMPARE(hold->state(), Command::Normal);

        // A click at the same spot, with no move event before it.
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, popup->mapFromGlobal(pointer));
        QCOMPARE(QGuiApplication::clipboard()->text(), entry);
        // Stops the popup's timers so they are not left running when the rig deletes it.
        popup->stopTimers();
    }

    // An entry far longer than the popup can show: its beginning is shown, cut with an ellipsis on a whole
    // line, and the copy button still copies the whole entry.
    void hugeEntryIsCutButCopiedWhole()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        const QString entry = QStringLiteral("سبحان الله وبحمده ").repeated(60000);  // about 1 MB
        popup->List1() = {entry};
        popup->Timer_Click();
        auto* label = popup->findChild<ReminderLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        // fitted() describes what the label drew: not the whole text, ending with the ellipsis,
        // within the label's height, and at the smallest point size.
        QVERIFY(!label->fitted().whole());
        QVERIFY(label->fitted().shownText().endsWith(remindertext::kEllipsis));
        QVERIFY(label->fitted().height() <= label->height());
        QCOMPARE(label->font().pointSizeF(), remindertext::kSmallestPointSize);
        emit rig.button("Command2")->Click();
        QCOMPARE(QGuiApplication::clipboard()->text().size(), entry.size());
        popup->stopTimers();
    }

    // The same from a group file: only the beginning the fitting reads is decoded for the label; the copy button
    // decodes the whole entry when it is pressed.
    void hugeFileEntryIsDecodedOnlyAsFarAsShown()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        const QString entry = QStringLiteral("سبحان الله وبحمده ").repeated(120000);  // about 2 MB
        // The entry is stored encoded in a group file, and the list reads it from there rather
        // than holding the text itself.
        rig.data.write(QStringLiteral("mor10.txt"), textcodec::encode(entry) + "|pkdk\r\n");
        ReminderList list;
        list.appendFile(rig.data.path(QStringLiteral("mor10.txt")));
        popup->List1() = list;
        popup->Timer_Click();
        auto* label = popup->findChild<ReminderLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        // entry() holds the whole entry, trimmed of its trailing space, while text() holds only
        // its first kLongestRead characters.
        QCOMPARE(label->entry().size(), entry.trimmed().size());
        QCOMPARE(label->text(), entry.left(remindertext::kLongestRead));
        QVERIFY(!label->fitted().whole());
        QVERIFY(label->fitted().shownText().endsWith(remindertext::kEllipsis));
        emit rig.button("Command2")->Click();
        // The copy is the whole entry, trimmed in the same way.
        QCOMPARE(QGuiApplication::clipboard()->text(), entry.trimmed());
        popup->stopTimers();
    }

    void emptyListRunsWithAnEmptyText()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        popup->Timer_Click();
        // With no entries the label's text is empty, yet the cycle still runs to Idle and switches
        // the long timer.
        QVERIFY(rig.label()->text().isEmpty());
        QVERIFY(waitForPhase(popup, Form1::Phase::Idle));
        QCOMPARE(rig.main.longTimerSwitches, QList<bool>{true});
    }

    void everyEntryComesUp()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        popup->List1() = {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ج")};
        QSet<QString> seen;
        // Up to 300 reminders, until all three entries have appeared; stopTimers ends each cycle
        // at once, so the next Timer_Click starts a new one.
        for (int i = 0; i < 300 && seen.size() < 3; ++i) {
            popup->Timer_Click();
            popup->stopTimers();
            seen.insert(rig.label()->text());
        }
        QCOMPARE(seen, (QSet<QString>{QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ج")}));
    }

    void longTextIsDrawnSmaller_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("short") << QStringLiteral("الحمد لله") << false;
        QTest::newRow("long") << QStringLiteral("سبحان الله وبحمده سبحان الله العظيم ").repeated(8) << true;
    }
    void longTextIsDrawnSmaller()
    {
        QFETCH(QString, text);
        QFETCH(bool, smaller);
        PopupRig rig;  // 14 points
        Form1* popup = rig.create();
        popup->List1() = {text};
        popup->Timer_Click();
        const qreal size = rig.label()->font().pointSizeF();
        // Long text is drawn in a smaller font, never below 8 points, while the stored setting
        // stays at 14.
        QCOMPARE(size < 14, smaller);
        QVERIFY(size >= 8);
        QCOMPARE(popup->look().pointSize, qreal(14));  // the setting itself stays
    }

    void closeStopsThenStarts()
    {
        PopupRig rig;
        Form1* popup = rig.create();
        // Plays the main window's Stop: on Command2_Click it stops, hides and deletes the popup.
        rig.main.onCall = [&rig](const QString& call) {
            if (call != QStringLiteral("Command2_Click"))
                return;
            rig.popup->stopTimers();
            rig.popup->hidePopup();
            delete rig.popup.data();  // what the main window's Stop does
        };
        popup->Timer_Click();
        QVERIFY(waitForPhase(popup, Form1::Phase::Shown));
        emit rig.button("close1")->Click();
        QTRY_VERIFY(rig.popup.isNull());
        // The close button asks the main window for Command2_Click and then Command1_Click, in
        // that order, even though the first call deletes the popup.
        QCOMPARE(rig.main.calls, (QStringList{QStringLiteral("Command2_Click"), QStringLiteral("Command1_Click")}));
        QTest::qWait(50);
        // A further 50 ms pass with no long-timer switch, because the popup was deleted before it
        // reached Idle.
        QVERIFY(rig.main.longTimerSwitches.isEmpty());
    }

    void stopWorksInEveryPhase_data()
    {
        QTest::addColumn<Form1::Phase>("phase");
        QTest::newRow("idle") << Form1::Phase::Idle;
        QTest::newRow("growing") << Form1::Phase::Growing;
        QTest::newRow("shown") << Form1::Phase::Shown;
        QTest::newRow("held") << Form1::Phase::Held;
        QTest::newRow("shrinking") << Form1::Phase::Shrinking;
    }
    void stopWorksInEveryPhase()
    {
        QFETCH(Form1::Phase, phase);
        PopupRig rig;
        // A three-second display time lasts 60 ms here, long enough for the 2 ms polls to catch
        // Shown and Held.
        rig.main.text2 = QStringLiteral("3");
        Form1* popup = rig.create();
        if (phase != Form1::Phase::Idle) {
            popup->Timer_Click();
            if (phase == Form1::Phase::Held) {
                QVERIFY(waitForPhase(popup, Form1::Phase::Shown));
                emit rig.button("Command1")->Click();
            }
            // For Held the popup was first brought to Shown and the hold button clicked; Idle
            // needs no start at all.
            QVERIFY(waitForPhase(popup, phase));
        }
        popup->stopTimers();
        popup->hidePopup();
        QVERIFY(!popup->anyTimerActive());
        QVERIFY(!popup->isVisible());
        // Deleted here rather than by the rig, so the 30 ms wait checks that no timer fires from a
        // popup that is gone.
        delete popup;
        QTest::qWait(30);
        QVERIFY(rig.main.longTimerSwitches.isEmpty());
    }

    void soundFollowsItsFlag_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("soundFile");
        QTest::addColumn<QList<AlertSound::Outcome>>("outcomes");
        using O = AlertSound::Outcome;
        QTest::newRow("flag 0: silent") << QByteArray(
                                               "1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,0,0,255\r\n")
                                        << true << QList<O>{O::None};
        QTest::newRow("missing sound file: beep")
            << QByteArray("1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,255\r\n") << false
            << QList<O>{O::Beeped};
        // Without sc.txt the sound is on, and with no sound file the popup beeps.
        QTest::newRow("no sc.txt: sound on") << kMissing << false << QList<O>{O::Beeped};
        // Whether this machine has an audio output decides between the two.
        QTest::newRow("delivered chime")
            << QByteArray("1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,255\r\n") << true
            << QList<O>{O::Playing, O::NoOutput};
    }
    void soundFollowsItsFlag()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, soundFile);
        QFETCH(QList<AlertSound::Outcome>, outcomes);
        PopupRig rig(record);
        // The chime is copied from the source tree to the path the install's folder gives for the
        // alert sound.
        if (soundFile)
            QVERIFY(
                QFile::copy(QStringLiteral(QORVEL_SOURCE_DIR "/data/newalert.wav"), rig.data.folder().alertSound()));
        Form1* popup = rig.create();
        QCOMPARE(popup->alertSound().lastOutcome(), AlertSound::Outcome::None);  // nothing loaded before
        // The outcome is read right after Timer_Click, with no wait, so the sound must be decided
        // within that call.
        popup->Timer_Click();
        QVERIFY2(outcomes.contains(popup->alertSound().lastOutcome()),
                 qPrintable(QString::number(int(popup->alertSound().lastOutcome()))));
        popup->stopTimers();
    }
};

QORVEL_TEST(PopupCreationTest)
QORVEL_TEST(PopupReminderTest)
#include "popup_window_test.moc"
