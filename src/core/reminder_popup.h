#pragma once
// What the main window needs of the reminder popup; the popup window implements it.

#include "core/reminder_list.h"

class ReminderPopup {
public:
    virtual ~ReminderPopup() = default;

    // The entries of the active group, in order (the popup's hidden list).
    virtual ReminderList& List1() = 0;
    // Created invisible: height 0, then shown (it stays invisible until its first grow tick).
    virtual void showCollapsed() = 0;
    // Starts one reminder.
    virtual void Timer_Click() = 0;
    // Starts one reminder with this text instead of an entry of the list: an occasion of the day.
    virtual void showOccasion(const QString& text) = 0;
    // Switches off the grow, stay and shrink timers.
    virtual void stopTimers() = 0;
    virtual void hidePopup() = 0;

    // What the tray menu offers for the reminder that is showing: hold it on screen or let it go on, copy its
    // text, close it.
    virtual void holdOrContinue() {}
    virtual void copyShown() {}
    virtual void closeShown() {}
};
