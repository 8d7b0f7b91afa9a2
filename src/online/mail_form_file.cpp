#include "online/mail_form_file.h"

#include "core/data_folder.h"
#include "core/settings_record.h"

namespace mailformfile {

MailFormEntry read(const DataFolder& folder)
{
    MailFormEntry entry;
    SettingsRecordReader reader(folder.file(QString::fromLatin1(datafiles::kMailForm)));
    reader.readText(entry.name);
    reader.readText(entry.address);
    return entry;
}

bool write(const DataFolder& folder, const MailFormEntry& entry, QString* error)
{
    return writeSettingsRecord(folder.file(QString::fromLatin1(datafiles::kMailForm)),
                               {SettingsField::ofText(entry.name), SettingsField::ofText(entry.address)}, error);
}

}  // namespace mailformfile
