#pragma once
// Knows how to build every window of the program and opens them for the main window.

#include "core/app_window.h"
#include "core/data_folder.h"
#include "core/schedule.h"

class Form2;

class WindowCatalog {
public:
    explicit WindowCatalog(const DataFolder& folder);
    ~WindowCatalog();

    Schedule::PopupFactory popupFactory();
    // Lets the main window open the other windows and remove old run-at-logon values.
    void attach(Form2* mainWindow);

private:
    void open(AppWindow window);

    DataFolder folder_;
    Form2* main_ = nullptr;
};
