#pragma once
// StartUP: makes the program start when the user logs on, and undoes it. On Windows a string value under
// the Run key of the registry; on Linux and other XDG desktops an autostart desktop entry per value name.
// Nothing is reported to the caller: the check box and the settings files record the user's choice.

#include <QString>

namespace StartUP {

// The registry roots HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER; other platforms ignore the root.
enum class RootKey { LocalMachine, CurrentUser };

// The key under which Windows keeps the programs to start at logon.
inline const QString kRunSubKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// Writes (or overwrites) the string value `valueName` = `data` under root\subKey.
// Elsewhere: writes the autostart entry "<valueName>.desktop" whose Exec starts the program file `data`.
void WriteRegString(RootKey root, const QString& subKey, const QString& valueName, const QString& data);
// Deletes the value (or the autostart entry); a missing value, key, entry or folder is no error.
void DeleteRegValue(RootKey root, const QString& subKey, const QString& valueName);

// The value the program owns for the executable `exePath`: its file name without extension followed by
// "EXE", holding the full path of the executable, unquoted.
QString ownedValueName(const QString& exePath);
QString ownedValueData(const QString& exePath);

// Start-up's clean-up of the names older versions used: the executable's file name without extension,
// "Qorvel3" and "Qorvel2", in that order, under HKEY_LOCAL_MACHINE and the Run key.
void deleteOlderValues(const QString& exePath);

// Applies the run-at-logon choice for the running executable: writes the owned value when `on`,
// deletes it otherwise.
void applyRunAtLogon(bool on);

}  // namespace StartUP
