#include "main_window/schedule_messages.h"

#include "controls/message_box.h"

namespace schedulemessages {

void tellStartRefused(QWidget* parent, Schedule::StartCheck why)
{
    const QString title = QStringLiteral("خطأ أثناء المعالجة ...");
    switch (why) {
        case Schedule::StartCheck::IntervalOutOfRange:
            MessageBoxes::show(parent, QMessageBox::Warning, title,
                               QStringLiteral(" الأرقام يجب أن تكون بين 1 - 59 في وقت ظهور الشاشة "));
            break;
        case Schedule::StartCheck::DisplayTimeOutOfRange:
            MessageBoxes::show(parent, QMessageBox::Warning, title,
                               QStringLiteral(" الأرقام يجب أن تكون بين 3 - 59 في وقت ظهور الشاشة "));
            break;
        case Schedule::StartCheck::Accepted:
            break;
    }
}

void tellSettingsNotSaved(QWidget* parent)
{
    MessageBoxes::show(parent, QMessageBox::Warning, QStringLiteral("تعذر حفظ الإعدادات"),
                       QStringLiteral("تعذر حفظ إعدادات البرنامج في مجلد البيانات، وسيعمل التذكير بالإعدادات الحالية "
                                      "حتى إغلاق البرنامج."));
}

}  // namespace schedulemessages
