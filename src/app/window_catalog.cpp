#include "window_catalog.h"

#include "adhkar/group_chooser.h"
#include "core/main_window.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/send_friend_window.h"
#include "online/update_window.h"
#include "popup/popup_window.h"
#include "settings/settings_dialog.h"
#include "settings/startup_module.h"

WindowCatalog::WindowCatalog(const DataFolder& folder) : folder_(folder) {}

WindowCatalog::~WindowCatalog() = default;

Schedule::PopupFactory WindowCatalog::popupFactory()
{
    return [this]() -> std::unique_ptr<ReminderPopup> { return std::make_unique<Form1>(folder_, main_); };
}

void WindowCatalog::attach(Form2* mainWindow)
{
    main_ = mainWindow;
    mainWindow->setWindowOpener([this](AppWindow window) { open(window); });
    mainWindow->setRunValueRemover([](const QString& name) {
        StartUP::DeleteRegValue(StartUP::RootKey::LocalMachine, StartUP::kRunSubKey, name);
    });
}

// Windows are built afresh for each opening and gone when they close.
template <typename Window>
void WindowCatalog::openModal()
{
    Window window(folder_, main_, main_);
    window.exec();
}

void WindowCatalog::open(AppWindow window)
{
    switch (window) {
        case AppWindow::MailForm:
            openModal<MailForm>();
            break;
        case AppWindow::SendFrd:
            openModal<SendFrd>();
            break;
        case AppWindow::MailList:
            openModal<MailList>();
            break;
        case AppWindow::Form5:
            Form5::openKept(groupChooser_, folder_, main_, main_);
            break;
        case AppWindow::Form3:
            openModal<Form3>();
            break;
        case AppWindow::update1:
            openModal<update1>();
            break;
        case AppWindow::Instruction:
            openModal<Instruction>();
            break;
        case AppWindow::Form6:
            openModal<Form6>();
            break;
        case AppWindow::program:
            openModal<program>();
            break;
        case AppWindow::aboutmeform:
            openModal<aboutmeform>();
            break;
    }
}
