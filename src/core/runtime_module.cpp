/*
 * Finds optional plugins by base name in the search folders, loads each one through QPluginLoader,
 * and keeps the loader by name for the life of the program. load() looks in that cache first and
 * searches only on a miss. The search folders are the override list when it is set, otherwise the
 * executable's folder and the module folder. A failed load keeps nothing, so a later call searches
 * and tries again.
 */
#include "core/runtime_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QPluginLoader>

#ifndef QORVEL_MODULE_DIR_FROM_BIN
// Relative to the executable's folder; a build can define its own value before this point.
#define QORVEL_MODULE_DIR_FROM_BIN "../lib/qorvel"
#endif

namespace runtimemodule {
namespace {

QStringList& overrideFolders()
{
    static QStringList folders;
    return folders;
}

// Kept for the life of the program: a module's objects must never outlive its code. Deleting a loader leaves its
// module loaded (only unload() would take it out), so the loaders themselves go at exit.
struct Loaders {
    QHash<QString, QPluginLoader*> byName;
    ~Loaders() { qDeleteAll(byName); }
};

QHash<QString, QPluginLoader*>& loaders()
{
    static Loaders loaded;
    return loaded.byName;
}

QString findModule(const QString& baseName)
{
    for (const QString& folder : searchFolders()) {
        // The first folder wins, and within it the first suffix that names an existing library
        // file.
        for (const QString& suffix : {QStringLiteral(".so"), QStringLiteral(".dll"), QStringLiteral(".dylib")}) {
            const QString path = QDir(folder).filePath(baseName + suffix);
            if (QFileInfo(path).isFile() && QLibrary::isLibrary(path))
                return path;
        }
    }
    return {};
}

}  // namespace

QStringList searchFolders()
{
    if (!overrideFolders().isEmpty())
        return overrideFolders();
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(QORVEL_MODULE_DIR_FROM_BIN))};
}

void setSearchFolders(const QStringList& folders)
{
    overrideFolders() = folders;
}

QObject* load(const QString& baseName, QString* error)
{
    // A cached module gives back its root object without searching the folders again.
    if (QPluginLoader* kept = loaders().value(baseName))
        return kept->instance();
    const QString path = findModule(baseName);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 not found in %2").arg(baseName, searchFolders().join(QStringLiteral(", ")));
        return nullptr;
    }
    auto* loader = new QPluginLoader(path);
    QObject* root = loader->instance();
    if (!root) {
        if (error)
            *error = loader->errorString();
        delete loader;
        return nullptr;
    }
    loaders().insert(baseName, loader);
    return root;
}

bool isLoaded(const QString& baseName)
{
    return loaders().contains(baseName);
}

QString missingMessage(const QString& feature)
{
    // %1 receives the feature name inside the translatable message.
    return QCoreApplication::translate(
               "RuntimeModule", "عذراً ... لا يمكن تشغيل %1 لأن أحد ملفات البرنامج مفقود أو تالف، أعد تثبيت البرنامج")
        .arg(feature);
}

}  // namespace runtimemodule
