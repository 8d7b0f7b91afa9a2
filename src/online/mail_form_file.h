#pragma once
// "mailform.txt": the user's name and e-mail address, remembered between the invitation and message windows.

#include <QString>

class DataFolder;

struct MailFormEntry {
    QString name;
    QString address;

    bool operator==(const MailFormEntry&) const = default;
};

namespace mailformfile {

// A missing file or field leaves that value empty.
MailFormEntry read(const DataFolder& folder);
// One settings record of two quoted texts; false (with the reason) when it could not be saved.
bool write(const DataFolder& folder, const MailFormEntry& entry, QString* error = nullptr);

}  // namespace mailformfile
