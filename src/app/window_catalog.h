#pragma once
// Knows how to build every window of the program and opens them for the main window.

#include "core/data_folder.h"
#include "core/schedule.h"
#include "shell/app_window.h"

class Form2;
class WindowsModule;

class WindowCatalog {
public:
    explicit WindowCatalog(const DataFolder& folder);
    ~WindowCatalog();

    Schedule::PopupFactory popupFactory();
    // Lets the main window open the other windows and remove old run-at-logon values.
    void attach(Form2* mainWindow);

private:
    void open(AppWindow window);
    // The loaded module that opens `window`, or null once the user has been told that `feature` can't run.
    WindowsModule* moduleFor(AppWindow window, const QString& baseName, const QString& feature);

    DataFolder folder_;
    Form2* main_ = nullptr;
};
