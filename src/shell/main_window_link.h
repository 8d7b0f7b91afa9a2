#pragma once
// What the other windows may use of the main window: its shared fields and its public procedures.
// The main window implements it; a window gets a pointer to it when it is created.

#include "core/settings_files.h"

#include <QString>

class QPoint;
class QWidget;
class DataFolder;
enum class AppWindow;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Hidden fields shared by name.
    virtual QString Text4() const = 0;  // popup font name
    virtual void setText4(const QString& fontName) = 0;
    virtual QString Text5() const = 0;  // carried value
    virtual QString Text6() const = 0;  // run at logon, "1" or "0"
    virtual void setText6(const QString& flag) = 0;
    virtual QString Text9() const = 0;  // active group, "1" to "4"
    virtual QString Text2() const = 0;  // display time in seconds, as typed

    // The long-interval timer's enabled flag.
    virtual bool longTimerEnabled() const = 0;
    virtual void setLongTimerEnabled(bool on) = 0;

    // The fields its Svsetting saves in background.txt; the settings dialog's Apply writes them, with the
    // font and the run-at-logon flag it sets, in the one transaction that stores all its files.
    virtual BackgroundSettings backgroundSettings() const = 0;
    virtual void Wiswis2_click() = 0;   // reload the active group into the popup's list, errors ignored
    virtual void seldate_click() = 0;   // the same
    virtual void Command1_Click() = 0;  // Start
    virtual void Command2_Click() = 0;  // Stop
    virtual void Command4_Click() = 0;  // Stop, then the message to the author

    // Shows another window modally (without stopping anything first).
    virtual void showWindow(AppWindow window) = 0;
    // Pops up the hidden menu "try" (more backgrounds from the web) at a screen position.
    virtual void popupTryMenu(const QPoint& globalPos) = 0;

    virtual const DataFolder& dataFolder() const = 0;
    // The main window itself, as parent of modal windows and message boxes.
    virtual QWidget* widget() = 0;
};
