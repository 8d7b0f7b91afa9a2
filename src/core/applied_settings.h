#pragma once
// What Apply in the settings dialog stores, as one transaction over its four files: "sc.txt" (the popup's
// look), "extras.txt" (the reminder and prayer options), "bakgr.txt" (the gallery) and "background.txt" (the
// main window's settings with the chosen font and run-at-logon flag, as its Svsetting saves them).

#include "core/extra_settings.h"
#include "core/file_transaction.h"
#include "core/popup_settings_file.h"
#include "core/settings_files.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class DataFolder;

struct AppliedSettings {
    PopupSettings popup;
    ExtraSettings extras;
    // The gallery's two lists, and the lines to write back unchanged (empty for the others).
    QStringList pictureNames;
    QStringList pictureFiles;
    QList<QByteArray> wholeLines;
    BackgroundSettings background;
};

// The files in the order they are written.
enum class AppliedFile { Popup, Extras, BackgroundList, Background };
// The name of each inside the data folder, as the messages name it.
QString appliedFileName(AppliedFile file);

// One transaction writing the four files, in the order above.
FileTransaction appliedSettingsTransaction(const DataFolder& folder, const AppliedSettings& settings);
