#pragma once
// The main window's settings files: option.txt (the active group), background.txt (interval, display
// time, unit, popup font, run at logon) and the windir record.

#include <QByteArray>
#include <QString>
#include <optional>

// option.txt: the active group, 1 to 4 or "by the time of day". A file that is missing or names no such group
// (junk, another number) gives the fallback group, so that the main window and the group chooser always agree.
int readActiveGroup(const QString& path);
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

    // The display time in whole seconds, as the popup counts it: the number the text starts with, rounded half to
    // even, within 0 and what a count of milliseconds can hold.
    int displaySeconds() const;
    // Text6 as a flag: none when it holds a number other than 1 and 0 (text that is no number reads as 0).
    std::optional<bool> runsAtLogon() const;
};
BackgroundSettings readBackgroundSettings(const QString& path);
QByteArray formatBackgroundSettings(const BackgroundSettings& s);
bool writeBackgroundSettings(const QString& path, const BackgroundSettings& s, QString* error = nullptr);

// Writes the application folder, quoted, to the windir record: the value of "windir" followed directly by
// "sc.txt". Does nothing (and returns false) where "windir" is not set.
bool writeWindirRecord(const QString& appFolder);
