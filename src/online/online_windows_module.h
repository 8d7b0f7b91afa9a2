#pragma once
// What the online module (loaded when one of its windows is first opened) offers the program: the update
// check, the mailing list, the invitation and the message to the author, each opened modally.
// Header only: the program and the module both see it, and neither links the other.

#include <QtPlugin>

class DataFolder;
class MainWindowLink;
class QWidget;
enum class AppWindow;

class OnlineWindowsModule {
public:
    virtual ~OnlineWindowsModule() = default;
    // Whether `window` is one of the module's windows.
    virtual bool provides(AppWindow window) const = 0;
    // Opens the window modally and returns when it has closed.
    virtual void exec(AppWindow window, const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent) = 0;
};

#define QorvelOnlineWindowsModule_iid "org.qorvel.OnlineWindowsModule/1"
Q_DECLARE_INTERFACE(OnlineWindowsModule, QorvelOnlineWindowsModule_iid)
