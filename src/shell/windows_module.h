#pragma once
// What a module of windows offers the program: the online module (the update check, the mailing list, the
// invitation and the message to the author, with Qt Network and libcurl behind them) and the dialogs module (the
// settings dialog, the group chooser with its editor, the information windows). Each is loaded when one of its
// windows is first opened; most runs open none of them.
// Header only: the program and the modules both see it, and none links another.

#include "shell/app_window.h"

#include <QtPlugin>

class DataFolder;
class MainWindowLink;
class QWidget;

enum class WindowsModuleId { Dialogs, OnlineWindows };

// The one place that says which module holds a window; the program loads it by that name, and each module
// offers the windows it is named for here.
inline WindowsModuleId moduleOf(AppWindow window)
{
    switch (window) {
        case AppWindow::MailForm:
        case AppWindow::SendFrd:
        case AppWindow::MailList:
        case AppWindow::update1:
            return WindowsModuleId::OnlineWindows;
        case AppWindow::Form5:
        case AppWindow::Form3:
        case AppWindow::Instruction:
        case AppWindow::Form6:
        case AppWindow::program:
        case AppWindow::aboutmeform:
            break;
    }
    return WindowsModuleId::Dialogs;
}

// The module's file name without its system prefix and suffix.
inline const char* baseNameOf(WindowsModuleId module)
{
    return module == WindowsModuleId::OnlineWindows ? "qorvel_online_windows" : "qorvel_dialogs";
}

class WindowsModule {
public:
    virtual ~WindowsModule() = default;
    // Whether `window` is one of the module's windows.
    virtual bool provides(AppWindow window) const = 0;
    // Opens the window modally and returns when it has closed.
    virtual void open(AppWindow window, const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent) = 0;
};

#define QorvelWindowsModule_iid "org.qorvel.WindowsModule/1"
Q_DECLARE_INTERFACE(WindowsModule, QorvelWindowsModule_iid)
