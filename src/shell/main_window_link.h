#pragma once
// What the other windows may use of the main window: its shared fields and its public procedures.
// The main window implements it; a window gets a pointer to it when it is created.

#include "core/active_group.h"
#include "core/settings_files.h"

#include <QString>
#include <optional>

class QPoint;
class QWidget;
enum class AppWindow;

// The group the reminders come from, by option.txt's number.
enum class ActiveGroup {
    None = 0,     // before option.txt is read
    Builtin = 1,  // the built-in remembrances and the user's own
    Morning = 2,
    Evening = 3,
    QuranSupplications = 4,
    ByTimeOfDay = activegroup::kByTimeOfDay,  // morning, evening or the user's other group by the hour
};

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The main window's hidden fields, typed.
    virtual QString popupFontName() const = 0;  // Text4
    virtual void setPopupFontName(const QString& fontName) = 0;
    // Text6: none when the field holds a number other than 1 and 0 (the settings dialog then keeps its box).
    virtual std::optional<bool> runsAtLogon() const = 0;
    virtual void setRunsAtLogon(bool on) = 0;
    virtual ActiveGroup activeGroup() const = 0;  // Text9
    virtual int displaySeconds() const = 0;       // Text2, the display time box, as a whole number of seconds

    // Switches the long-interval timer.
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

    // The main window itself, as parent of modal windows and message boxes.
    virtual QWidget* widget() = 0;
};
