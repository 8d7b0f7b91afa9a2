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

// Whether the text reads back from the file as written. Each field stands between double quotes, so a quote
// or a line break inside it would end it there and spill the rest into the next field.
bool fitsTheFile(const QString& text);
// The sentence that tells the user why a name or an address was refused.
QString doesNotFitMessage();

// A missing file or field leaves that value empty.
MailFormEntry read(const DataFolder& folder);
// One settings record of two quoted texts; false (with the reason) when it could not be saved, or when a field
// would not read back as written (the old file stays then).
bool write(const DataFolder& folder, const MailFormEntry& entry, QString* error = nullptr);

}  // namespace mailformfile
