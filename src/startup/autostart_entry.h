#pragma once
// The XDG autostart entry that starts a program at logon: where it lies and what it holds.

#include <QString>

namespace autostart {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when the variable is unset, empty or not absolute.
QString folder();
// The entry for a value name: "<name>.desktop" in the folder.
QString entryPath(const QString& valueName);
// A value name that makes a plain file name: not empty, no separator, not "." or "..".
bool isUsableName(const QString& valueName);

// One argument of an Exec key, quoted when it holds a reserved character, with "%" doubled and the
// string escapes (backslash) applied, as the desktop entry format asks.
QString quoteExecArgument(const QString& argument);
// The text of the entry that starts `program` (the full path of the executable).
QString entryText(const QString& program);

}  // namespace autostart
