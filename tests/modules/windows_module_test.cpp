/*
 * Loads each of the two windows modules by the base name its id maps to. For every window in the
 * data table, it checks that the module reports providing that window exactly when moduleOf names
 * that module, so a window is offered by its own module and not by the other.
 */
#include "shell/windows_module.h"
#include "core/runtime_module.h"
#include "shell/app_window.h"
#include "support/test_main.h"

#include <QTest>

// Registers AppWindow with the meta-type system so it can be a QTest data column and be carried
// through QFETCH.
Q_DECLARE_METATYPE(AppWindow)

// Every window the program can open is offered by the module the program loads for it, and by no other.
class WindowsModuleTest : public QObject {
    Q_OBJECT
private slots:
    void theNamedModuleOffersTheWindow_data()
    {
        QTest::addColumn<AppWindow>("window");
        QTest::newRow("MailForm") << AppWindow::MailForm;
        QTest::newRow("SendFrd") << AppWindow::SendFrd;
        QTest::newRow("MailList") << AppWindow::MailList;
        QTest::newRow("Form5") << AppWindow::Form5;
        QTest::newRow("Form3") << AppWindow::Form3;
        QTest::newRow("update1") << AppWindow::update1;
        QTest::newRow("Instruction") << AppWindow::Instruction;
        QTest::newRow("Form6") << AppWindow::Form6;
        QTest::newRow("program") << AppWindow::program;
        QTest::newRow("aboutmeform") << AppWindow::aboutmeform;
    }

    void theNamedModuleOffersTheWindow()
    {
        QFETCH(AppWindow, window);
        // Both modules are loaded for every row, so the check covers refusals as well as the one
        // module that should answer yes.
        for (WindowsModuleId id : {WindowsModuleId::Dialogs, WindowsModuleId::OnlineWindows}) {
            QString error;
            auto* module = runtimemodule::load<WindowsModule>(QString::fromLatin1(baseNameOf(id)), &error);
            QVERIFY2(module, qPrintable(error));
            // True only for the module moduleOf picks for this window; the other module must
            // answer false.
            QCOMPARE(module->provides(window), id == moduleOf(window));
        }
    }
};

QORVEL_TEST(WindowsModuleTest)
#include "windows_module_test.moc"
