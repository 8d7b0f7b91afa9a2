#include "window_catalog.h"

#include "core/main_window.h"

WindowCatalog::WindowCatalog(const DataFolder& folder) : folder_(folder) {}

WindowCatalog::~WindowCatalog() = default;

Schedule::PopupFactory WindowCatalog::popupFactory()
{
    return [] { return std::unique_ptr<ReminderPopup>(); };
}

void WindowCatalog::attach(Form2* mainWindow)
{
    main_ = mainWindow;
    mainWindow->setWindowOpener([this](AppWindow window) { open(window); });
}

void WindowCatalog::open(AppWindow) {}
