/*
 * Keeps the name and address remembered for the mail form in one settings record. read fills a
 * MailFormEntry from that record, and write checks both fields with fitsTheFile before saving
 * them, so a refused field never reaches the file.
 */
#include "online/mail_form_file.h"

#include <QCoreApplication>
#include "core/data_folder.h"
#include "core/settings_record.h"

namespace mailformfile {

bool fitsTheFile(const QString& text)
{
    return !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n');
}

QString doesNotFitMessage()
{
    return QCoreApplication::translate("MailFormFile",
                                       "لا يجوز أن يحوي الاسم أو الإيميل سطراً جديداً أو علامة التنصيص \"");
}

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
    // This check runs before the file is opened, so a refusal leaves the old record in place.
    if (!fitsTheFile(entry.name) || !fitsTheFile(entry.address)) {
        if (error)
            *error = QStringLiteral("a field holds a double quote or a line break");
        return false;
    }
    return writeSettingsRecord(folder.file(QString::fromLatin1(datafiles::kMailForm)),
                               {SettingsField::ofText(entry.name), SettingsField::ofText(entry.address)}, error);
}

}  // namespace mailformfile
