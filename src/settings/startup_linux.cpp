// StartUP on Linux and other XDG desktops: one autostart desktop entry per value name.

#include "settings/startup_module.h"

#include "core/file_io.h"
#include "settings/autostart_entry.h"

#include <QDir>
#include <QFile>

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
    QFile::remove(autostart::entryPath(valueName));
}

}  // namespace StartUP
