// StartUP on Linux and other XDG desktops: one autostart desktop entry per value name.

#include "startup/startup_module.h"

#include "core/file_io.h"
#include "startup/autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StartUP {

void WriteRegString(RootKey, const QString& subKey, const QString& valueName, const QString& data)
{
    if (subKey != kRunSubKey || !autostart::isUsableName(valueName))
        return;
    const QString folder = autostart::folder();
    QDir().mkpath(folder);
    fileio::writeAtomically(autostart::entryPath(valueName), autostart::entryText(data).toUtf8());
}

void DeleteRegValue(RootKey, const QString& subKey, const QString& valueName)
{
    if (subKey != kRunSubKey || !autostart::isUsableName(valueName))
        return;
    // Most of the names were never written: only an entry that is there is removed, with no error text made.
    if (const QString entry = autostart::entryPath(valueName); QFileInfo::exists(entry))
        QFile::remove(entry);
}

}  // namespace StartUP
