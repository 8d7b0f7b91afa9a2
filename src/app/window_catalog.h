#pragma once
// Knows how to build every window of the program and opens them for the main window.

#include "core/data_folder.h"
#include "core/main_window/app_window.h"
#include "core/schedule.h"

#include <memory>

class Form2;
class Form5;

class WindowCatalog {
public:
    explicit WindowCatalog(const DataFolder& folder);
    ~WindowCatalog();

    Schedule::PopupFactory popupFactory();
    // Lets the main window open the other windows and remove old run-at-logon values.
    void attach(Form2* mainWindow);

private:
    void open(AppWindow window);
    void openOnline(AppWindow window);
    template <typename Window>
    void openModal();

    DataFolder folder_;
    Form2* main_ = nullptr;
    std::unique_ptr<Form5> groupChooser_;  // kept hidden between openings
};
