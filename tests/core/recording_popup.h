/*
 * Implements ReminderPopup by counting each call and keeping each occasion text and each tray
 * request in order, so tests can read back what was asked; onReminder, when set, runs after both
 * Timer_Click and showOccasion.
 */
#pragma once
// A stand-in for the reminder popup that records what the schedule asks of it.

#include "core/reminder_popup.h"

#include <QStringList>
#include <functional>

class RecordingPopup : public ReminderPopup {
public:
    // When given a counter, adds one while the popup lives and takes it back in the destructor, so
    // a test can see how many popups exist.
    explicit RecordingPopup(int* alive = nullptr) : alive_(alive)
    {
        if (alive_)
            ++*alive_;
    }
    ~RecordingPopup() override
    {
        if (alive_)
            --*alive_;
    }

    ReminderList& List1() override { return list_; }
    void showCollapsed() override { ++shownCollapsed; }
    void Timer_Click() override
    {
        ++reminders;
        if (onReminder)
            onReminder();
    }
    void showOccasion(const QString& text) override
    {
        occasions << text;
        if (onReminder)
            onReminder();
    }
    void stopTimers() override { ++timersStopped; }
    void hidePopup() override { ++hidden; }
    void holdOrContinue() override { asked << QStringLiteral("hold"); }
    void copyShown() override { asked << QStringLiteral("copy"); }
    void closeShown() override { asked << QStringLiteral("close"); }

    int shownCollapsed = 0;
    int reminders = 0;
    QStringList occasions;
    int timersStopped = 0;
    int hidden = 0;
    QStringList asked;  // what the tray asked of the reminder on screen
    std::function<void()> onReminder;

private:
    ReminderList list_;
    int* alive_;
};
