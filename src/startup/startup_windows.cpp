// StartUP on Windows: a string value under a registry key, written and deleted with the ANSI calls.
// Every result is ignored: without the right to write the key the value is simply not changed.

#include "startup/startup_module.h"

#include <windows.h>
#include <QByteArray>

namespace StartUP {
namespace {

HKEY rootHandle(RootKey root)
{
    return root == RootKey::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

}  // namespace

void WriteRegString(RootKey root, const QString& subKey, const QString& valueName, const QString& data)
{
    const QByteArray key = subKey.toLocal8Bit();
    const QByteArray name = valueName.toLocal8Bit();
    const QByteArray bytes = data.toLocal8Bit();
    HKEY handle = nullptr;
    RegCreateKeyA(rootHandle(root), key.constData(), &handle);
    RegSetValueExA(handle, name.constData(), 0, REG_SZ, reinterpret_cast<const BYTE*>(bytes.constData()),
                   DWORD(bytes.size() + 1));
    RegCloseKey(handle);
}

void DeleteRegValue(RootKey root, const QString& subKey, const QString& valueName)
{
    const QByteArray key = subKey.toLocal8Bit();
    const QByteArray name = valueName.toLocal8Bit();
    HKEY handle = nullptr;
    RegOpenKeyA(rootHandle(root), key.constData(), &handle);
    RegDeleteValueA(handle, name.constData());
    RegCloseKey(handle);
}

}  // namespace StartUP
