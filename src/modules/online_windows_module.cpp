// The online module: the four windows that talk to the network, with Qt Network and libcurl behind them,
// loaded when one of them is first opened.

#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/send_friend_window.h"
#include "online/update_window.h"
#include "shell/app_window.h"
#include "shell/windows_module.h"

#include <QObject>

namespace {

// Every online window is built the same way, with the network addresses read from the settings at
// each opening. It runs modally: exec() returns only when the user closes it, and the window is
// destroyed as it leaves scope.
template <typename Window>
void execWindow(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
{
    Window window(folder, mainWindow, OnlineAddresses::fromSettings(), parent);
    window.exec();
}

}  // namespace

class OnlineWindows : public QObject, public WindowsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QorvelWindowsModule_iid)
    Q_INTERFACES(WindowsModule)
public:
    // Answers from the module table alone, unlike the dialogs module, which also looks the window
    // up in its own list.
    bool provides(AppWindow window) const override { return moduleOf(window) == WindowsModuleId::OnlineWindows; }

    void open(AppWindow window, const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent) override
    {
        switch (window) {
            case AppWindow::MailForm:
                execWindow<MailForm>(folder, mainWindow, parent);
                break;
            case AppWindow::SendFrd:
                execWindow<SendFrd>(folder, mainWindow, parent);
                break;
            case AppWindow::MailList:
                execWindow<MailList>(folder, mainWindow, parent);
                break;
            case AppWindow::update1:
                execWindow<update1>(folder, mainWindow, parent);
                break;
            // Any other window opens nothing here and returns at once.
            default:
                break;
        }
    }
};

#include "online_windows_module.moc"
