/*
 * Builds one right-to-left window of Command buttons, placed and sized in twips, and gives single
 * buttons a hover, pressed, focused or disabled look by sending them synthetic events. It then
 * saves a grab of the window as a PNG file. The output path comes from one environment variable. A
 * second optional variable keeps the window up after the grab and logs each Click of the first
 * button. The pressed button's mouse press is released only at the very end, so it stays down
 * through the grab and the wait.
 */
#include "controls/command_button.h"
#include "controls/twips.h"
#include "support/test_main.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>

// A window of buttons in every look, for a person to look at. Runs only when QORVEL_COMMAND_SHOWCASE names the
// PNG file to write; QORVEL_COMMAND_SHOWCASE_MS keeps the window up that long (for a screenshot or the pointer) and
// logs every Click of the first button.
class CommandShowcaseTest : public QObject {
    Q_OBJECT
private slots:
    void showcase()
    {
        const QString out = qEnvironmentVariable("QORVEL_COMMAND_SHOWCASE");
        if (out.isEmpty()) {
            QSKIP("set QORVEL_COMMAND_SHOWCASE=<file.png> to see the buttons");
        }
        // When Tahoma is missing, Qt tries the listed families in order, so the Arabic captions
        // still get a font that has their glyphs.
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Naskh Arabic UI"),
                                    QStringLiteral("DejaVu Sans")});
        QWidget window;
        window.setObjectName(QStringLiteral("CommandShowcase"));
        window.setWindowTitle(QStringLiteral("Command showcase"));
        window.setLayoutDirection(Qt::RightToLeft);
        // Measured in twips, like every geometry below, and converted to pixels by twips::size.
        window.resize(twips::size(7200, 3300));
        QFont font(QStringLiteral("Tahoma"), 10);
        font.setBold(true);
        window.setFont(font);

        // Every button is 1500 by 450 twips and gets the same focus colour.
        const auto make = [&](const QString& name, const QString& caption, int left, int top) {
            auto* b = new Command(&window);
            b->setObjectName(name);
            b->setGeometry(twips::rect(left, top, 1500, 450));
            b->setCaption(caption);
            b->setFocusColor(colour::Bgr(12241870));
            return b;
        };
        const auto label = [&](const QString& text, int left, int top) {
            auto* l = new QLabel(text, &window);
            l->setGeometry(twips::rect(left, top, 1500, 300));
            l->setAlignment(Qt::AlignCenter);
        };

        // Columns start at 5400, 3750, 2100 and 450 twips: each step is 1650, which is a 1500-wide
        // button plus a 150 gap. The first entry sits rightmost, matching the right-to-left
        // layout.
        Command* normal = make(QStringLiteral("Normal"), QStringLiteral("ابدأ"), 5400, 300);
        Command* hovered = make(QStringLiteral("Hover"), QStringLiteral("قـف"), 3750, 300);
        Command* pressed = make(QStringLiteral("Pressed"), QStringLiteral("ابدأ"), 2100, 300);
        Command* disabled = make(QStringLiteral("Disabled"), QStringLiteral("قـف"), 450, 300);
        // Labels start 800 twips down, which is 50 below the bottom of a 450-high button placed at
        // 300.
        label(QStringLiteral("عادي"), 5400, 800);
        label(QStringLiteral("تحت المؤشر"), 3750, 800);
        label(QStringLiteral("مضغوط"), 2100, 800);
        label(QStringLiteral("معطل"), 450, 800);

        Command* green = make(QStringLiteral("Green"), QStringLiteral("ابدأ"), 5400, 1500);
        green->setBackColor(colour::Bgr(0x00C000));
        green->setFocusColor(colour::Bgr(12241870));
        Command* red = make(QStringLiteral("Red"), QStringLiteral("قـف"), 3750, 1500);
        red->setBackColor(colour::Bgr(0x0000C0));
        red->setFocusColor(colour::Bgr(12241870));
        Command* focused = make(QStringLiteral("Focused"), QStringLiteral("ابدأ"), 2100, 1500);
        label(QStringLiteral("أخضر"), 5400, 2000);
        label(QStringLiteral("أحمر"), 3750, 2000);
        label(QStringLiteral("له التركيز"), 2100, 2000);

        Command* plain = make(QStringLiteral("Plain"), QStringLiteral("نسخ"), 5400, 2600);
        plain->setBackStyle(1);
        plain->setBackColor(colour::Bgr(0xE0E0E0));
        Command* white = make(QStringLiteral("White"), QStringLiteral("إغلاق"), 3750, 2600);
        white->setBackColor(colour::Bgr(0xFFFFFF));
        Command* latin = make(QStringLiteral("Latin"), QStringLiteral("Start"), 2100, 2600);
        latin->setUseLightColor(false);

        window.show();
        // Waits until the window is exposed, so the events below reach a shown widget and the grab
        // has painted content.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        disabled->setEnabled(false);
        // Local, scene and global positions are all 5,5. The event is sent straight to the button
        // and the real pointer does not move.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(hovered, &enter);
        // A press with no matching release until the end keeps the button drawn as pressed.
        QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(5, 5));
        // A FocusIn with TabFocusReason, sent straight to the button, gives it the focused look.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(focused, &in);
        // Lets the repaints that the events asked for run before the grab.
        QApplication::processEvents();

        connect(normal, &Command::Click, this, [] { qInfo("event Click"); });

        // QWidget::grab renders the widget itself, so the PNG holds the client area without a
        // window frame.
        QVERIFY(window.grab().save(out));
        const int stay = qEnvironmentVariableIntValue("QORVEL_COMMAND_SHOWCASE_MS");
        if (stay > 0) {
            qInfo("showcase up for %d ms", stay);
            QTest::qWait(stay);
        }
        // Releases the press that has been held since the start.
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(5, 5));
    }
};

QORVEL_TEST(CommandShowcaseTest)
#include "command_showcase.moc"
