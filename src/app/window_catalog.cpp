#include "window_catalog.h"

#include "controls/message_box.h"
#include "core/font_substitutions.h"
#include "core/runtime_module.h"
#include "main_window/main_window.h"
#include "popup/popup_window.h"
#include "shell/windows_module.h"
#include "startup/startup_module.h"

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
                [schedule](int seconds, const ReminderEntry& entry) { return schedule->staySeconds(seconds, entry); });
            popup->setNoticeChoice([schedule] { return schedule->extraSettings().desktopNotifications; });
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

// The online windows and the dialogs live in modules of their own, each loaded at the first opening of one of
// its windows. Without its module a window can't open: the user is told, and the rest of the program works.
WindowsModule* WindowCatalog::moduleFor(AppWindow window, const QString& baseName, const QString& feature)
{
    QString error;
    auto* module = runtimemodule::load<WindowsModule>(baseName, &error);
    if (module && module->provides(window))
        return module;
    qWarning("%s: %s", qPrintable(baseName), qPrintable(error));
    MessageBoxes::show(main_, QMessageBox::Critical, QCoreApplication::translate("WindowCatalog", "خطأ"),
                       runtimemodule::missingMessage(feature));
    return nullptr;
}

void WindowCatalog::open(AppWindow window)
{
    // The windows name the old Windows fonts; a start into the notification area never needed them.
    installArabicFontSubstitutions();
    const WindowsModuleId home = moduleOf(window);
    WindowsModule* module =
        moduleFor(window, QString::fromLatin1(baseNameOf(home)),
                  home == WindowsModuleId::OnlineWindows ? QCoreApplication::translate("WindowCatalog", "هذه الخدمة")
                                                         : QCoreApplication::translate("WindowCatalog", "هذه النافذة"));
    if (module)
        module->open(window, folder_, main_, main_);
}
