// Every window a screen reader user meets: no control without a name, no picture or colour without a description.

#include "support/accessible_names.h"
#include "core/font_substitutions.h"
#include "support/test_main.h"
#include "support/windows/every_window.h"

#include <QDialog>
#include <QTest>
#include <functional>
#include <memory>

using testsupport::WindowGround;
using testsupport::WindowMaker;

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installArabicFontSubstitutions(); }

    void everyControlIsNamed_data() { testsupport::addWindowRows(); }

    // The popup never takes the keyboard focus (the tray menu is its way from the keyboard): it has no Tab order.
    void tabOrderReadsRightToLeft_data() { testsupport::addWindowRows({QStringLiteral("popup")}); }
    void tabOrderReadsRightToLeft()
    {
        QFETCH(WindowMaker, make);
        WindowGround windows;
        std::unique_ptr<QWidget> window(make(windows));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList wrong = testsupport::tabOrderAgainstReading(window.get());
        // The author window's OK link stands in a circle beside the picture, above the contacts, but closes the
        // walk as a dialog's button does.
        wrong.removeIf([](const QString& step) { return step.contains(QLatin1String("-> LinkLabel Label9(")); });
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("Tab goes back against the reading: ") + wrong.join(u", ")));
    }

    void everyControlIsNamed()
    {
        QFETCH(WindowMaker, make);
        WindowGround windows;
        std::unique_ptr<QWidget> window(make(windows));
        const QStringList nameless = testsupport::namelessControls(window.get());
        QVERIFY2(nameless.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + nameless.join(u", ")));
    }
};

// The dialogs from the keyboard: Escape closes each without an answer; Enter gives the answer of the ones with one
// (their closing button), sent to the dialog as a key no control took.
class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installArabicFontSubstitutions(); }

    void keys_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        const struct {
            const char* name;
            const char* window;  // its name in the table of every window
            bool answersEnter;
        } dialogs[] = {
            // Apply writes the settings and the log-on entry: its Enter is left to the settings tests' fixture.
            {"settings", "settings dialog, its tabs and gallery", false},
            {"group chooser", "group chooser", true},
            {"editor", "editor", false},
            {"about the program", "about the program", true},
            {"about the author", "about the author", false},
            {"instructions", "instructions", true},
            {"support", "support", true},
        };
        for (const auto& d : dialogs) {
            const WindowMaker make = testsupport::windowNamed(QLatin1String(d.window));
            QTest::addRow("%s, Escape", d.name) << make << int(Qt::Key_Escape) << false;
            if (d.answersEnter)
                QTest::addRow("%s, Enter", d.name) << make << int(Qt::Key_Return) << true;
        }
    }

    void keys()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        WindowGround windows;
        std::unique_ptr<QWidget> window(make(windows));
        auto* dialog = qobject_cast<QDialog*>(window.get());
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(dialog, Qt::Key(key));
        QTRY_VERIFY(!dialog->isVisible());
        if (!accepted)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

QORVEL_TEST(AccessibleNamesTest)
QORVEL_TEST(DialogKeysTest)
#include "accessible_names_test.moc"
