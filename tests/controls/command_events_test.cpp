#include "controls/command_button.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QTest>

namespace {

// Writes down every event the button raises, in order, as short lines ("MouseDown 1 0 150 300", "Click").
struct EventLog {
    QStringList lines;
    explicit EventLog(Command& b)
    {
        const auto mouse = [this](const char* name) {
            return [this, name](int button, int shift, float x, float y) {
                lines << QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y);
            };
        };
        QObject::connect(&b, &Command::Click, &b, [this] { lines << QStringLiteral("Click"); });
        QObject::connect(&b, &Command::KeyDown, &b, [this](int& key, int& shift) {
            lines << QStringLiteral("KeyDown %1 %2").arg(key).arg(shift);
        });
        QObject::connect(&b, &Command::KeyPress, &b,
                         [this](int& ascii) { lines << QStringLiteral("KeyPress %1").arg(ascii); });
        QObject::connect(&b, &Command::KeyUp, &b,
                         [this](int& key, int& shift) { lines << QStringLiteral("KeyUp %1 %2").arg(key).arg(shift); });
        QObject::connect(&b, &Command::MouseDown, &b, mouse("MouseDown"));
        QObject::connect(&b, &Command::MouseUp, &b, mouse("MouseUp"));
        QObject::connect(&b, &Command::MouseMove, &b, mouse("MouseMove"));
    }
};

Qt::MouseButton buttonNamed(const QString& name)
{
    if (name == QLatin1String("left")) {
        return Qt::LeftButton;
    }
    return name == QLatin1String("right") ? Qt::RightButton : Qt::MiddleButton;
}

QString stateName(Command::State s)
{
    switch (s) {
        case Command::Normal:
            return QStringLiteral("normal");
        case Command::Pressed:
            return QStringLiteral("pressed");
        case Command::Hover:
            return QStringLiteral("hover");
    }
    return {};
}

// Plays one step of a script on the button. Points: "in" is (10, 20), "out" (150, 20); the unit is pixels.
void play(Command& b, const QString& step)
{
    const QStringList w = step.split(QLatin1Char(' '));
    const QPoint in(10, 20);
    const QPoint out(150, 20);
    const QPoint at = w.size() > 2 && w[2] == QLatin1String("out") ? out : in;
    if (w[0] == QLatin1String("enter")) {
        QEnterEvent e(in, in, b.mapToGlobal(in));
        QApplication::sendEvent(&b, &e);
    } else if (w[0] == QLatin1String("leave")) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&b, &e);
    } else if (w[0] == QLatin1String("press")) {
        QTest::mousePress(&b, buttonNamed(w[1]), {}, at);
    } else if (w[0] == QLatin1String("release")) {
        QTest::mouseRelease(&b, buttonNamed(w[1]), {}, at);
    } else if (w[0] == QLatin1String("dclick")) {
        QTest::mouseDClick(&b, buttonNamed(w[1]), {}, at);
    } else if (w[0] == QLatin1String("drag")) {
        QMouseEvent e(QEvent::MouseMove, at, b.mapToGlobal(at), Qt::NoButton, buttonNamed(w[1]), Qt::NoModifier);
        QApplication::sendEvent(&b, &e);
    } else if (w[0] == QLatin1String("key")) {
        const Qt::Key key = w[1] == QLatin1String("Return")  ? Qt::Key_Return
                            : w[1] == QLatin1String("Enter") ? Qt::Key_Enter
                            : w[1] == QLatin1String("Space") ? Qt::Key_Space
                                                             : Qt::Key_A;
        const Qt::KeyboardModifiers mods = w[1] == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(&b, key, mods);
    } else if (w[0] == QLatin1String("is")) {
        QCOMPARE(stateName(b.state()), w[1]);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

}  // namespace

// What the button raises, and how it looks, for each thing the user does with mouse and keyboard.
class CommandEventTest : public QObject {
    Q_OBJECT
private slots:
    void events_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("finalState");
        QTest::newRow("pointer over and away")
            << QStringList{"enter", "is hover", "leave"} << QStringList{} << "normal";
        QTest::newRow("left click") << QStringList{"enter", "press left", "is pressed", "release left"}
                                    << QStringList{"MouseDown 1 0 10 20", "MouseUp 1 0 10 20", "Click"} << "hover";
        // A window that maps or slides under a resting pointer brings its buttons no enter.
        QTest::newRow("left click with no enter before it")
            << QStringList{"press left", "is pressed", "release left"}
            << QStringList{"MouseDown 1 0 10 20", "MouseUp 1 0 10 20", "Click"} << "hover";
        QTest::newRow("pressed look stays outside until the release")
            << QStringList{"enter",      "press left", "leave", "is pressed", "drag left out",
                           "is pressed", "enter",      "leave", "is pressed", "release left out"}
            << QStringList{"MouseDown 1 0 10 20", "MouseMove 1 0 150 20", "MouseUp 1 0 150 20"} << "normal";
        QTest::newRow("pressed, out and back in, released: a click")
            << QStringList{"enter", "press left", "drag left out", "drag left in", "release left"}
            << QStringList{"MouseDown 1 0 10 20", "MouseMove 1 0 150 20", "MouseMove 1 0 10 20", "MouseUp 1 0 10 20",
                           "Click"}
            << "hover";
        QTest::newRow("right click: no pressed look, no Click")
            << QStringList{"press right", "is normal", "release right"}
            << QStringList{"MouseDown 2 0 10 20", "MouseUp 2 0 10 20"} << "hover";
        QTest::newRow("right press keeps the hover look")
            << QStringList{"enter", "press right", "is hover", "leave", "is hover", "release right out"}
            << QStringList{"MouseDown 2 0 10 20", "MouseUp 2 0 150 20"} << "normal";
        QTest::newRow("middle click") << QStringList{"enter", "press middle", "release middle"}
                                      << QStringList{"MouseDown 4 0 10 20", "MouseUp 4 0 10 20"} << "hover";
        QTest::newRow("double click: a repeated press, one Click")
            << QStringList{"enter", "press left", "release left", "dclick left", "is pressed", "release left"}
            << QStringList{"MouseDown 1 0 10 20", "MouseUp 1 0 10 20", "Click", "MouseDown 1 0 10 20",
                           "MouseUp 1 0 10 20"}
            << "hover";
        QTest::newRow("a click after a double click counts again")
            << QStringList{"press left", "release left", "dclick left", "release left", "press left", "release left"}
            << QStringList{"MouseDown 1 0 10 20",
                           "MouseUp 1 0 10 20",
                           "Click",
                           "MouseDown 1 0 10 20",
                           "MouseUp 1 0 10 20",
                           "MouseDown 1 0 10 20",
                           "MouseUp 1 0 10 20",
                           "Click"}
            << "hover";
        QTest::newRow("Enter: KeyDown then Click")
            << QStringList{"key Return"} << QStringList{"KeyDown 13 0", "Click", "KeyPress 13", "KeyUp 13 0"}
            << "normal";
        QTest::newRow("keypad Enter") << QStringList{"key Enter"}
                                      << QStringList{"KeyDown 13 0", "Click", "KeyPress 13", "KeyUp 13 0"} << "normal";
        QTest::newRow("space: no Click") << QStringList{"key Space"}
                                         << QStringList{"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0"} << "normal";
        QTest::newRow("a letter") << QStringList{"key A"} << QStringList{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}
                                  << "normal";
    }
    void events()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, events);
        Command b;
        b.resize(100, 30);
        b.setScaleUnits(QStringLiteral("Pixel"));
        EventLog log(b);
        for (const QString& step : script) {
            play(b, step);
            if (QTest::currentTestFailed()) {
                qWarning("at step %s", qPrintable(step));
                return;
            }
        }
        QCOMPARE(log.lines, events);
        QTEST(stateName(b.state()), "finalState");
    }

    void shiftStateReported()
    {
        Command b;
        b.resize(100, 30);
        b.setScaleUnits(QStringLiteral("Pixel"));
        EventLog log(b);
        QTest::mouseClick(&b, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 6));
        QTest::keyClick(&b, Qt::Key_Return, Qt::AltModifier);
        // Holding Alt is a key of its own (18) before and after Enter.
        QCOMPARE(log.lines, (QStringList{"MouseDown 1 3 5 6", "MouseUp 1 3 5 6", "Click", "KeyDown 18 4",
                                         "KeyDown 13 4", "Click", "KeyPress 13", "KeyUp 13 4", "KeyUp 18 0"}));
    }

    // The holder's KeyDown handler may change the key code, and the Enter test reads it afterwards.
    void keyDownHandlerDecidesEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("replacement");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Enter kept") << int(Qt::Key_Return) << -1 << 1;
        QTest::newRow("Enter swallowed") << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("a letter made Enter") << int(Qt::Key_A) << 13 << 1;
    }
    void keyDownHandlerDecidesEnter()
    {
        QFETCH(int, key);
        QFETCH(int, replacement);
        Command b;
        int clicks = 0;
        connect(&b, &Command::Click, this, [&] { ++clicks; });
        connect(&b, &Command::KeyDown, this, [&](int& code, int&) {
            if (replacement >= 0) {
                code = replacement;
            }
        });
        QTest::keyClick(&b, Qt::Key(key));
        QTEST(clicks, "clicks");
    }

    void coordinatesInTheHoldersUnit_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("down");
        QTest::newRow("new button: twips") << QString() << "MouseDown 1 0 180 360";
        QTest::newRow("Twip") << "Twip"
                              << "MouseDown 1 0 180 360";
        QTest::newRow("Pixel") << "Pixel"
                               << "MouseDown 1 0 12 24";
        QTest::newRow("Point") << "Point"
                               << "MouseDown 1 0 9 18";
        QTest::newRow("Character") << "Character"
                                   << "MouseDown 1 0 1.5 1.5";
        QTest::newRow("Inch") << "Inch"
                              << "MouseDown 1 0 0.125 0.25";
        QTest::newRow("unknown name: code 0, pixels") << "Furlong"
                                                      << "MouseDown 1 0 12 24";
    }
    void coordinatesInTheHoldersUnit()
    {
        QFETCH(QString, units);
        Command b;
        b.resize(100, 30);
        if (!units.isEmpty()) {
            b.setScaleUnits(units);
        }
        EventLog log(b);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(12, 24));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(12, 24));
        QVERIFY(!log.lines.isEmpty());
        QTEST(log.lines.first(), "down");
    }

    void leftPressShowsTheFocusRing()
    {
        Command b;
        b.resize(100, 30);
        b.setFocusColor(colour::Bgr(0x0000FF));
        QVERIFY(b.grab().toImage().pixelColor(50, 3) != QColor(255, 0, 0));
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(b.grab().toImage().pixelColor(50, 3), QColor(255, 0, 0));
    }

    // A window that never becomes active (the reminder popup) gets no focus events: the ring still moves
    // to the button last pressed or given the focus, and leaves the others.
    void onlyTheFocusedButtonOfAnInactiveWindowShowsTheRing()
    {
        QWidget window;
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        Command a(&window);
        Command b(&window);
        a.setGeometry(0, 0, 100, 30);
        b.setGeometry(0, 40, 100, 30);
        a.setFocusColor(colour::Bgr(0x0000FF));
        b.setFocusColor(colour::Bgr(0x0000FF));
        window.show();
        QVERIFY(!window.isActiveWindow());
        const auto ringed = [](Command& c) { return c.grab().toImage().pixelColor(50, 3) == QColor(255, 0, 0); };

        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(50, 15));
        QVERIFY(ringed(a));
        QVERIFY(!ringed(b));
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QVERIFY(!ringed(a));
        QVERIFY(ringed(b));
        a.SetFocus();
        QVERIFY(ringed(a));
        QVERIFY(!ringed(b));
        QCOMPARE(window.focusWidget(), &a);
    }

    void clickHandlerMayDeleteTheButton()
    {
        auto* b = new Command;
        b->resize(100, 30);
        QPointer<Command> watch(b);
        connect(b, &Command::Click, b, [b] { delete b; });
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY(watch.isNull());
        auto* c = new Command;
        c->resize(100, 30);
        connect(c, &Command::MouseUp, c, [c] { delete c; });
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(5, 5));  // must not touch the deleted button
    }

    void assistiveTechnologyCanPress()
    {
        Command b;
        b.setCaption(QStringLiteral("ابدأ"));
        int clicks = 0;
        connect(&b, &Command::Click, this, [&] { ++clicks; });
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&b);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("ابدأ"));
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
        b.setEnabled(false);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void escapeReachesTheWindow()
    {
        // Keys the button has no use for go on to the window that holds it.
        QWidget window;
        Command b(&window);
        int seenByWindow = 0;
        struct Catcher : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress) {
                    ++*count;
                }
                return false;
            }
        } catcher;
        catcher.count = &seenByWindow;
        window.installEventFilter(&catcher);
        QTest::keyClick(&b, Qt::Key_Escape);
        QCOMPARE(seenByWindow, 1);
        QTest::keyClick(&b, Qt::Key_Return);
        QCOMPARE(seenByWindow, 1);
    }
};

QORVEL_TEST(CommandEventTest)
#include "command_events_test.moc"
