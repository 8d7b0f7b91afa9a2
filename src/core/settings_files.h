#pragma once
// The main window's settings files: option.txt (the active group), background.txt (interval, display
// time, unit, popup font, run at logon) and the windir record.

#include <QString>
#include <optional>

// option.txt: the number of the active group; nothing when the file can't be read as one.
std::optional<int> readActiveGroup(const QString& path);
bool writeActiveGroup(const QString& path, int group, QString* error = nullptr);

// background.txt, field by field; fields the read did not reach stay empty (or false).
struct BackgroundSettings {
    QString Text5;         // carried value, "1"
    QString Text4;         // popup font name
    QString Text6;         // run at logon, "1" or "0"
    QString Text1;         // interval count, as typed
    QString Text2;         // display time in seconds, as typed
    bool Option1 = false;  // unit seconds
    bool Option2 = false;  // unit minutes
};
BackgroundSettings readBackgroundSettings(const QString& path);
bool writeBackgroundSettings(const QString& path, const BackgroundSettings& s, QString* error = nullptr);

// Writes the application folder, quoted, to the windir record: the value of "windir" followed directly by
// "sc.txt". Does nothing (and returns false) where "windir" is not set.
bool writeWindirRecord(const QString& appFolder);
