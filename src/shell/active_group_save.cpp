/*
 * Writes the group to option.txt and returns true. When the write fails, it shows a critical
 * message over parent, with the writer's error text after the fixed explanation, and returns
 * false.
 */
#include "shell/active_group_save.h"

#include "controls/message_box.h"
#include "core/data_folder.h"
#include "core/settings_files.h"

#include <QCoreApplication>

namespace activegroup {

bool save(const DataFolder& folder, int group, QWidget* parent)
{
    QString error;
    if (writeActiveGroup(folder.file(QLatin1String(datafiles::kOption)), group, &error))
        return true;
    MessageBoxes::show(parent, QMessageBox::Critical, QCoreApplication::translate("ActiveGroupSave", "    حدث خطأ    "),
                       QCoreApplication::translate("ActiveGroupSave",
                                                   "تعذر حفظ المجموعة المختارة في الملف «option.txt»، "
                                                   "فلن يأخذ البرنامج بها.\n") +
                           error);
    return false;
}

}  // namespace activegroup
