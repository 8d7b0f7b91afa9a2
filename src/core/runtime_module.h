#pragma once
// Loads the program's optional parts (the sound player, the online windows) the first time they are needed,
// so that the libraries behind them (the audio stack, Qt Network, libcurl) cost nothing until then.
//
// Each part is a Qt plugin built beside the program (the build tree and a portable install) or installed
// under the library folder. A part that can't be loaded is reported by the feature that needs it; the rest
// of the program works without it.

#include <QObject>
#include <QString>
#include <QStringList>

namespace runtimemodule {

// The folders searched, in order: the program's own folder, then the installed module folder.
QStringList searchFolders();
// Tests point the search at the build tree (an empty list restores the default folders).
void setSearchFolders(const QStringList& folders);

// The root object of the module `baseName` ("qorvel_sound"), loaded on the first call and kept for the life
// of the program; null (with the reason in `error`) when it is missing or can't be loaded.
QObject* load(const QString& baseName, QString* error = nullptr);

// Whether `load` has brought the module in.
bool isLoaded(const QString& baseName);

// The interface `Interface` of the module, or null.
template <typename Interface>
Interface* load(const QString& baseName, QString* error = nullptr)
{
    QObject* root = load(baseName, error);
    Interface* part = qobject_cast<Interface*>(root);
    if (root && !part && error)
        *error = QStringLiteral("%1 does not provide the expected interface").arg(baseName);
    return part;
}

// What the user is told when a part is missing: `feature` names it in Arabic.
QString missingMessage(const QString& feature);

}  // namespace runtimemodule
