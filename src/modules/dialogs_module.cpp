// The dialogs module: the settings dialog, the group chooser and the information windows, loaded when one of
// them is first opened. The group chooser is kept, hidden, between openings until the program quits.

#include "adhkar/group_chooser.h"
#include "core/main_window/app_window.h"
#include "core/main_window/windows_module.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "settings/settings_dialog.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>

namespace {

template <typename Window>
void execWindow(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
{
    Window window(folder, mainWindow, parent);
    window.exec();
}

}  // namespace

class Dialogs : public QObject, public WindowsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QorvelWindowsModule_iid)
    Q_INTERFACES(WindowsModule)
public:
    Dialogs()
    {
        // The module may outlive the application object; the kept chooser, a window, goes while it still stands.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { groupChooser_.reset(); });
    }

    bool provides(AppWindow window) const override
    {
        switch (window) {
            case AppWindow::Form5:
            case AppWindow::Form3:
            case AppWindow::Instruction:
            case AppWindow::Form6:
            case AppWindow::program:
            case AppWindow::aboutmeform:
                return true;
            default:
                return false;
        }
    }

    void open(AppWindow window, const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent) override
    {
        switch (window) {
            case AppWindow::Form5:
                Form5::openKept(groupChooser_, folder, mainWindow, parent);
                break;
            case AppWindow::Form3:
                execWindow<Form3>(folder, mainWindow, parent);
                break;
            case AppWindow::Instruction:
                execWindow<Instruction>(folder, mainWindow, parent);
                break;
            case AppWindow::Form6:
                execWindow<Form6>(folder, mainWindow, parent);
                break;
            case AppWindow::program:
                execWindow<program>(folder, mainWindow, parent);
                break;
            case AppWindow::aboutmeform:
                execWindow<aboutmeform>(folder, mainWindow, parent);
                break;
            default:
                break;
        }
    }

private:
    std::unique_ptr<Form5> groupChooser_;  // kept hidden between openings
};

#include "dialogs_module.moc"
