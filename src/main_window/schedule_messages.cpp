/*
 * Turns the schedule's answers into warning boxes for the main window. A refused Start names the
 * range its field must keep, and a failed save says the reminders go on with the settings in
 * memory. Each function only shows a box and returns nothing, so whether to go on stays with the
 * caller.
 */
#include "main_window/schedule_messages.h"

#include "controls/message_box.h"

#include <QCoreApplication>

namespace schedulemessages {

void tellStartRefused(QWidget* parent, Schedule::StartCheck why)
{
    // Both refusals share this one title; only the body differs by cause.
    const QString title = QCoreApplication::translate("ScheduleMessages", "خطأ أثناء المعالجة ...");
    switch (why) {
        case Schedule::StartCheck::IntervalOutOfRange:
            MessageBoxes::show(
                parent, QMessageBox::Warning, title,
                QCoreApplication::translate("ScheduleMessages", " الأرقام يجب أن تكون بين 1 - 59 في وقت ظهور الشاشة "));
            break;
        case Schedule::StartCheck::DisplayTimeOutOfRange:
            MessageBoxes::show(
                parent, QMessageBox::Warning, title,
                QCoreApplication::translate("ScheduleMessages", " الأرقام يجب أن تكون بين 3 - 59 في وقت ظهور الشاشة "));
            break;
        // Accepted has nothing to tell. It is still listed so every enumerator of StartCheck is
        // handled, and a call for a Start that went through shows no box.
        case Schedule::StartCheck::Accepted:
            break;
    }
}

void tellSettingsNotSaved(QWidget* parent)
{
    MessageBoxes::show(
        parent, QMessageBox::Warning, QCoreApplication::translate("ScheduleMessages", "تعذر حفظ الإعدادات"),
        QCoreApplication::translate("ScheduleMessages",
                                    "تعذر حفظ إعدادات البرنامج في مجلد البيانات، وسيعمل التذكير بالإعدادات الحالية "
                                    "حتى إغلاق البرنامج."));
}

}  // namespace schedulemessages
