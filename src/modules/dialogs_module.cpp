// The dialogs module: the settings dialog, the group chooser and the information windows, loaded when one of
// them is first opened. The group chooser is kept, hidden, between openings until the program quits.

#include "adhkar/group_chooser.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "settings/settings_dialog.h"
#include "shell/app_window.h"
#include "shell/windows_module.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>
#include <utility>

namespace {

template <typename Window>
void execWindow(std::unique_ptr<Form5>&, const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
{
    Window window(folder, mainWindow, parent);
    window.exec();
}

// Each window of the module and how it opens; only the group chooser uses the kept window.
using Opener = void (*)(std::unique_ptr<Form5>& keptChooser, const DataFolder& folder, MainWindowLink* mainWindow,
                        QWidget* parent);
const std::pair<AppWindow, Opener> kWindows[] = {
    {AppWindow::Form5, &Form5::openKept},
    {AppWindow::Form3, &execWindow<Form3>},
    {AppWindow::Instruction, &execWindow<Instruction>},
    {AppWindow::Form6, &execWindow<Form6>},
    {AppWindow::program, &execWindow<program>},
    {AppWindow::aboutmeform, &execWindow<aboutmeform>},
};

Opener openerOf(AppWindow window)
{
    for (const auto& [shown, opener] : kWindows) {
        if (shown == window)
            return opener;
    }
    return nullptr;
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
        return moduleOf(window) == WindowsModuleId::Dialogs && openerOf(window) != nullptr;
    }

    void open(AppWindow window, const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent) override
    {
        if (const Opener opener = openerOf(window))
            opener(groupChooser_, folder, mainWindow, parent);
    }

private:
    std::unique_ptr<Form5> groupChooser_;  // kept hidden between openings
};

#include "dialogs_module.moc"
