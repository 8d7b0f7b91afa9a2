#include "core/data_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// Copies every file of `from` that `to` lacks; the user's own files are never overwritten.
void seedMissingFiles(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

}  // namespace

DataFolder::DataFolder(const QString& appFolder, const QString& dataFolder, const QString& alertSound)
    : appFolder_(QDir::cleanPath(appFolder)), dataFolder_(QDir::cleanPath(dataFolder)), alertSound_(alertSound)
{
}

DataFolder DataFolder::portable(const QString& appFolder)
{
    const QString app = QDir::cleanPath(appFolder);
    return DataFolder(app, app + QStringLiteral("/qorvel"), app + QLatin1Char('/') + datafiles::kAlertSound);
}

DataFolder DataFolder::locate(const QString& exeFolder)
{
    const QString app = QDir::cleanPath(exeFolder);
    const QString besideExe = app + QStringLiteral("/qorvel");
    if (isWritableFolder(besideExe))
        return portable(app);

    // An installed program: the delivered copy lies in share/qorvel next to bin/.
    const QString installed = QDir::cleanPath(app + QStringLiteral("/../share/qorvel"));
    const QString seed = QFileInfo(besideExe).isDir() ? besideExe : installed + QStringLiteral("/qorvel");
    QString sound = app + QLatin1Char('/') + datafiles::kAlertSound;
    if (!QFileInfo::exists(sound))
        sound = installed + QLatin1Char('/') + datafiles::kAlertSound;

    const QString perUser =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/qorvel");
    if (QFileInfo(seed).isDir())
        seedMissingFiles(seed, perUser);
    else
        QDir().mkpath(perUser);
    return DataFolder(app, perUser, sound);
}

QString DataFolder::file(const QString& relative) const
{
    return dataFolder_ + QLatin1Char('/') + relative;
}
