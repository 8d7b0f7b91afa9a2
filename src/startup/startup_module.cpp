/*
 * Builds the run-at-logon value name and data for an executable and passes them to WriteRegString
 * and DeleteRegValue. Every call goes under HKEY_LOCAL_MACHINE and the Run key.
 */
#include "startup/startup_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace StartUP {

QString ownedValueName(const QString& exePath)
{
    // For "C:/apps/tool.v2.exe", completeBaseName gives "tool.v2", so the name is "tool.v2EXE".
    return QFileInfo(exePath).completeBaseName() + QStringLiteral("EXE");
}

QString ownedValueData(const QString& exePath)
{
    return QDir::toNativeSeparators(QFileInfo(exePath).absoluteFilePath());
}

void deleteOlderValues(const QString& exePath)
{
    const QString names[] = {QFileInfo(exePath).completeBaseName(), QStringLiteral("Qorvel3"),
                             QStringLiteral("Qorvel2")};
    for (const QString& name : names)
        DeleteRegValue(RootKey::LocalMachine, kRunSubKey, name);
}

void applyRunAtLogon(bool on)
{
    const QString exe = QCoreApplication::applicationFilePath();
    if (on)
        WriteRegString(RootKey::LocalMachine, kRunSubKey, ownedValueName(exe), ownedValueData(exe));
    else
        DeleteRegValue(RootKey::LocalMachine, kRunSubKey, ownedValueName(exe));
}

}  // namespace StartUP
