/*
 * Drives Command through scripts of mouse and keyboard steps and checks how many Click
 * notifications it raises and which look it ends in. Further tests cover the focus ring after a
 * press, buttons in a window that never activates, a Click handler that deletes its button, the
 * accessible press action, and which events pass on to the enclosing window. play() splits each
 * step into words and acts on the first one. "is" steps check the state in mid-script, and
 * events() stops at the first failed step and logs it.
 */
#include "controls/command_button.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QTest>

namespace {

// Counts the Click notifications the button raises.
struct ClickCount {
    int clicks = 0;
    explicit ClickCount(Command& b)
    {
        // The button is the context object, so the connection ends when the button is destroyed.
        QObject::connect(&b, &Command::Click, &b, [this] { ++clicks; });
    }
};

// Counts the events of one type that reach a widget.
struct EventCounter : QObject {
    QEvent::Type type;
    int count = 0;
    // Filtering the window also catches the events a child button ignores, because Qt delivers
    // those on to the parent.
    EventCounter(QWidget& widget, QEvent::Type counted) : type(counted) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type)
            ++count;
        // Returning false lets every event go on, so counting changes nothing.
        return false;
    }
};

Qt::MouseButton buttonNamed(const QString& name)
{
    if (name == QLatin1String("left")) {
        return Qt::LeftButton;
    }
    // Any name other than left or right means the middle button.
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
    // An unknown state gives an empty name, and the comparison fails on it.
    return {};
}

// Plays one step of a script on the button. Points: "in" is (10, 20), "out" (150, 20).
void play(Command& b, const QString& step)
{
    const QStringList w = step.split(QLatin1Char(' '));
    const QPoint in(10, 20);
    const QPoint out(150, 20);
    // Pointer steps act at the "in" point unless their third word is "out".
    const QPoint at = w.size() > 2 && w[2] == QLatin1String("out") ? out : in;
    if (w[0] == QLatin1String("enter")) {
        // Enter always comes in at the "in" point, whatever the third word says.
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
        // A move with the named button held in the buttons mask, while no button changes, stands
        // for a drag.
        QMouseEvent e(QEvent::MouseMove, at, b.mapToGlobal(at), Qt::NoButton, buttonNamed(w[1]), Qt::NoModifier);
        QApplication::sendEvent(&b, &e);
    } else if (w[0] == QLatin1String("key")) {
        // Names other than Return, Enter and Space all become the A key.
        const Qt::Key key = w[1] == QLatin1String("Return")  ? Qt::Key_Return
                            : w[1] == QLatin1String("Enter") ? Qt::Key_Enter
                            : w[1] == QLatin1String("Space") ? Qt::Key_Space
                                                             : Qt::Key_A;
        // The keypad Enter key arrives as Key_Enter with the keypad modifier. A third word "alt"
        // holds Alt.
        const Qt::KeyboardModifiers mods = w[1] == QLatin1String("Enter")                 ? Qt::KeypadModifier
                                           : w.size() > 2 && w[2] == QLatin1String("alt") ? Qt::AltModifier
                                                                                          : Qt::NoModifier;
        QTest::keyClick(&b, key, mods);
    } else if (w[0] == QLatin1String("is")) {
        QCOMPARE(stateName(b.state()), w[1]);
    } else {
        // QFAIL and QCOMPARE return only from play, so events() must check for failure after each
        // step.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

}  // namespace

// Whether the button clicks, and how it looks, for each thing the user does with mouse and keyboard.
class CommandEventTest : public QObject {
    Q_OBJECT
private slots:
    void events_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("finalState");
        QTest::newRow("pointer over and away") << QStringList{"enter", "is hover", "leave"} << 0 << "normal";
        QTest::newRow("left click") << QStringList{"enter", "press left", "is pressed", "release left"} << 1 << "hover";
        // A window that maps or slides under a resting pointer brings its buttons no enter.
        QTest::newRow("left click with no enter before it")
            << QStringList{"press left", "is pressed", "release left"} << 1 << "hover";
        // The pressed look holds while the pointer is outside, even across a further enter and
        // leave, until the release. A release outside gives no Click.
        QTest::newRow("pressed look stays outside until the release")
            << QStringList{"enter",      "press left", "leave", "is pressed", "drag left out",
                           "is pressed", "enter",      "leave", "is pressed", "release left out"}
            << 0 << "normal";
        // A drag back inside before the release still counts as a click.
        QTest::newRow("pressed, out and back in, released: a click")
            << QStringList{"enter", "press left", "drag left out", "drag left in", "release left"} << 1 << "hover";
        QTest::newRow("right click: no pressed look, no Click")
            << QStringList{"press right", "is normal", "release right"} << 0 << "hover";
        QTest::newRow("right press keeps the hover look")
            << QStringList{"enter", "press right", "is hover", "leave", "is hover", "release right out"} << 0
            << "normal";
        QTest::newRow("middle click") << QStringList{"enter", "press middle", "release middle"} << 0 << "hover";
        // The click before the double click and the double click itself raise a single Click
        // between them.
        QTest::newRow("double click: a repeated press, one Click")
            << QStringList{"enter", "press left", "release left", "dclick left", "is pressed", "release left"} << 1
            << "hover";
        // After the double click, a further press and release counts again, for two in all.
        QTest::newRow("a click after a double click counts again")
            << QStringList{"press left", "release left", "dclick left", "release left", "press left", "release left"}
            << 2 << "hover";
        // Return and keypad Enter each click once without leaving the normal look, while Space and
        // a letter raise no Click.
        QTest::newRow("Enter") << QStringList{"key Return"} << 1 << "normal";
        QTest::newRow("keypad Enter") << QStringList{"key Enter"} << 1 << "normal";
        QTest::newRow("Enter with Alt held") << QStringList{"key Return alt"} << 1 << "normal";
        QTest::newRow("space: no Click") << QStringList{"key Space"} << 0 << "normal";
        QTest::newRow("a letter") << QStringList{"key A"} << 0 << "normal";
    }
    void events()
    {
        QFETCH(QStringList, script);
        Command b;
        b.resize(100, 30);
        ClickCount count(b);
        for (const QString& step : script) {
            play(b, step);
            // Stopping here keeps later steps from running on a broken state and names the step
            // that failed.
            if (QTest::currentTestFailed()) {
                qWarning("at step %s", qPrintable(step));
                return;
            }
        }
        QTEST(count.clicks, "clicks");
        QTEST(stateName(b.state()), "finalState");
    }

    void leftPressShowsTheFocusRing()
    {
        Command b;
        b.resize(100, 30);
        // Red is stored in the lowest byte, so 0x0000FF reads back from the image as QColor(255,
        // 0, 0).
        b.setFocusColor(colour::Bgr(0x0000FF));
        QVERIFY(b.grab().toImage().pixelColor(50, 3) != QColor(255, 0, 0));
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 15));
        // A left press and release are enough to show the ring at row 3, with no focus event sent.
        QCOMPARE(b.grab().toImage().pixelColor(50, 3), QColor(255, 0, 0));
    }

    // A window that never becomes active (the reminder popup) gets no focus events: the ring still moves
    // to the button last pressed or given the focus, and leaves the others.
    void onlyTheFocusedButtonOfAnInactiveWindowShowsTheRing()
    {
        QWidget window;
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        // The window shows without being activated and refuses focus, so it receives no focus
        // events.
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
        // SetFocus moves the ring as a click does, and it also records the button as the window's
        // focus widget.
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
        // The button is the context object, so the connection goes away with it. The handler
        // deletes the button during the Click that the key raises.
        connect(b, &Command::Click, b, [b] { delete b; });
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY(watch.isNull());
        auto* c = new Command;
        c->resize(100, 30);
        QPointer<Command> watchC(c);
        connect(c, &Command::Click, c, [c] { delete c; });
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 5));
        // The mouse path raises Click on release, and deletion there must leave the pointer null
        // as on the key path.
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(5, 5));  // must not touch the deleted button
        QVERIFY(watchC.isNull());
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
        // The press action raises the same Click as a real press.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
        b.setEnabled(false);
        // Once the button is disabled, it no longer offers the press action.
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void escapeReachesTheWindow()
    {
        // Keys the button has no use for go on to the window that holds it.
        QWidget window;
        Command b(&window);
        EventCounter seenByWindow(window, QEvent::KeyPress);
        // keyClick sends a press and a release, and only the press is counted. Escape is ignored
        // by the button, so the window sees it.
        QTest::keyClick(&b, Qt::Key_Escape);
        QCOMPARE(seenByWindow.count, 1);
        // The button takes Return for itself, so the window's count stays at one.
        QTest::keyClick(&b, Qt::Key_Return);
        QCOMPARE(seenByWindow.count, 1);
    }

    void releasesAndMovesStayWithTheButton()
    {
        // The window sees neither the key releases nor the pointer's moves over its button (a gallery page that
        // follows the pointer over itself must not take them for its own).
        QWidget window;
        // Mouse tracking makes the window eligible for plain moves, so a move that reached it
        // would be counted.
        window.setMouseTracking(true);
        Command b(&window);
        b.resize(100, 30);
        EventCounter releases(window, QEvent::KeyRelease);
        EventCounter moves(window, QEvent::MouseMove);
        QTest::keyClick(&b, Qt::Key_Escape);
        QTest::keyClick(&b, Qt::Key_A);
        const QPoint at(10, 10);
        QMouseEvent move(QEvent::MouseMove, at, b.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &move);
        // The button keeps the releases of Escape and of the letter, even though their presses
        // pass on to the window.
        QCOMPARE(releases.count, 0);
        QCOMPARE(moves.count, 0);
    }
};

QORVEL_TEST(CommandEventTest)
#include "command_events_test.moc"
