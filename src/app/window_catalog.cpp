#include "window_catalog.h"

#include "adhkar/group_chooser.h"
#include "controls/message_box.h"
#include "core/font_substitutions.h"
#include "core/main_window/main_window.h"
#include "core/runtime_module.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "online/online_windows_module.h"
#include "popup/popup_window.h"
#include "settings/settings_dialog.h"
#include "settings/startup_module.h"

#include <QCoreApplication>

WindowCatalog::WindowCatalog(const DataFolder& folder) : folder_(folder) {}

WindowCatalog::~WindowCatalog() = default;

Schedule::PopupFactory WindowCatalog::popupFactory()
{
    return [this]() -> std::unique_ptr<ReminderPopup> {
        installArabicFontSubstitutions();
        auto popup = std::make_unique<Form1>(folder_, main_);
        if (main_) {
            // The stay follows the schedule's options as they stand when the reminder is shown.
            Schedule* schedule = &main_->schedule();
            popup->setStayRule(
                [schedule](int seconds, const QString& text) { return schedule->staySeconds(seconds, text); });
        }
        return popup;
    };
}

void WindowCatalog::attach(Form2* mainWindow)
{
    main_ = mainWindow;
    mainWindow->setWindowOpener([this](AppWindow window) { open(window); });
    mainWindow->setOlderRunValuesRemover([] { StartUP::deleteOlderValues(QCoreApplication::applicationFilePath()); });
}

// Windows are built afresh for each opening and gone when they close.
template <typename Window>
void WindowCatalog::openModal()
{
    Window window(folder_, main_, main_);
    window.exec();
}

// The online windows live in a module of their own, loaded at the first opening of one of them.
void WindowCatalog::openOnline(AppWindow window)
{
    QString error;
    auto* module = runtimemodule::load<OnlineWindowsModule>(QStringLiteral("qorvel_online_windows"), &error);
    if (!module || !module->provides(window)) {
        qWarning("online windows: %s", qPrintable(error));
        MessageBoxes::show(main_, QMessageBox::Critical, QStringLiteral("خطأ"),
                           runtimemodule::missingMessage(QStringLiteral("هذه الخدمة")));
        return;
    }
    module->exec(window, folder_, main_, main_);
}

void WindowCatalog::open(AppWindow window)
{
    // The windows name the old Windows fonts; a start into the notification area never needed them.
    installArabicFontSubstitutions();
    switch (window) {
        case AppWindow::MailForm:
        case AppWindow::SendFrd:
        case AppWindow::MailList:
        case AppWindow::update1:
            openOnline(window);
            break;
        case AppWindow::Form5:
            Form5::openKept(groupChooser_, folder_, main_, main_);
            break;
        case AppWindow::Form3:
            openModal<Form3>();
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
