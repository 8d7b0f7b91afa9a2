#include "core/applied_settings.h"

#include "core/data_folder.h"
#include "core/list_file.h"
#include "core/text_codec.h"

QString appliedFileName(AppliedFile file)
{
    switch (file) {
        case AppliedFile::Popup:
            return QString::fromLatin1(datafiles::kPopup);
        case AppliedFile::Extras:
            return QString::fromLatin1(datafiles::kExtras);
        case AppliedFile::BackgroundList:
            return QString::fromLatin1(datafiles::kBackgroundList);
        case AppliedFile::Background:
            return QString::fromLatin1(datafiles::kBackground);
    }
    return {};
}

FileTransaction appliedSettingsTransaction(const DataFolder& folder, const AppliedSettings& s)
{
    FileTransaction transaction;
    auto add = [&](AppliedFile file, const QByteArray& bytes) {
        transaction.add(folder.file(appliedFileName(file)), bytes);
    };
    add(AppliedFile::Popup, formatSettingsRecord(popupSettingsFields(s.popup)));
    add(AppliedFile::Extras, textcodec::encode(extrasettings::format(s.extras)));
    add(AppliedFile::BackgroundList, listfile::formatPairs(s.pictureNames, s.pictureFiles, s.wholeLines));
    // Last: the main window's fields change only with this file, and a file replaced last is never left new
    // by a failed undo of the others.
    add(AppliedFile::Background, formatBackgroundSettings(s.background));
    return transaction;
}
