#pragma once
// What the main window tells the user when the schedule refuses a Start or can't save its settings.

#include "core/schedule.h"

class QWidget;

namespace schedulemessages {

// The interval (1 to 59) or the display time (3 to 59) is out of range.
void tellStartRefused(QWidget* parent, Schedule::StartCheck why);
// background.txt could not be written; the reminders run with the settings in memory.
void tellSettingsNotSaved(QWidget* parent);

}  // namespace schedulemessages
