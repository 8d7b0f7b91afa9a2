#include "core/data_folder.h"

#include "core/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <algorithm>

namespace {

bool isWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// Copies every file of `from` that `to` lacks; the user's own files are never overwritten, except, with
// `refreshOlder`, by a newer copy (choices made in the portable folder while it could be written).
void seedMissingFiles(const QString& from, const QString& to, bool refreshOlder = false)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        const QFileInfo existing(target);
        if (existing.exists()) {
            if (!refreshOlder || existing.lastModified() >= QFileInfo(source).lastModified())
                continue;
            QFile::remove(target);
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

// Copies the whole tree of `from` to `to`, which must not exist yet; true only when every file arrived.
bool copyTree(const QString& from, const QString& to)
{
    const QString partial = to + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = partial + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target)) {
            QDir(partial).removeRecursively();
            return false;
        }
    }
    if (QDir().rename(partial, to))
        return true;
    QDir(partial).removeRecursively();
    return false;
}

// Brings the folder an earlier release used to the folder used now, once: moved when it can be, else copied.
// Returns the folder that holds the user's data afterwards.
QString adoptEarlierFolder(const QString& perUser, const QString& earlier)
{
    if (earlier.isEmpty() || QFileInfo::exists(perUser) || !QFileInfo(earlier).isDir())
        return perUser;
    QDir().mkpath(QFileInfo(perUser).absolutePath());
    if (QDir().rename(earlier, perUser)) {
        QDir().rmdir(QFileInfo(earlier).absolutePath());  // the emptied parent, if nothing else is in it
        return perUser;
    }
    // Another file system, say: copy it all, and keep using the earlier folder when even that fails.
    return copyTree(earlier, perUser) ? perUser : earlier;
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

QString DataFolder::perUserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Qorvel/qorvel");
}

QString DataFolder::existingDataFolder(const QString& exeFolder)
{
    return existingDataFolder(exeFolder, perUserFolder());
}

QString DataFolder::existingDataFolder(const QString& exeFolder, const QString& perUserFolder)
{
    // The same order as locate(): a read-only folder beside the program gives way to the per-user copy.
    const QString besideExe = QDir::cleanPath(exeFolder) + QStringLiteral("/qorvel");
    if (isWritableFolder(besideExe))
        return besideExe;
    if (QFileInfo(perUserFolder).isDir())
        return perUserFolder;
    if (QFileInfo(besideExe).isDir())
        return besideExe;
    return {};
}

QString DataFolder::earlierPerUserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/qorvel");
}

DataFolder DataFolder::locate(const QString& exeFolder)
{
    return locate(exeFolder, perUserFolder(), earlierPerUserFolder());
}

DataFolder DataFolder::locate(const QString& exeFolder, const QString& perUserFolder, const QString& earlierFolder)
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

    const QString earlier = QDir::cleanPath(earlierFolder);
    const QString perUser = adoptEarlierFolder(QDir::cleanPath(perUserFolder),
                                               earlier == QDir::cleanPath(perUserFolder) ? QString() : earlier);
    const bool portableUnwritable = QFileInfo(besideExe).isDir();
    if (QFileInfo(seed).isDir())
        seedMissingFiles(seed, perUser, portableUnwritable);
    else
        QDir().mkpath(perUser);
    DataFolder folder(app, perUser, sound);
    if (portableUnwritable)
        folder.unwritablePortableFolder_ = besideExe;
    return folder;
}

QString DataFolder::fallbackNotice() const
{
    if (unwritablePortableFolder_.isEmpty())
        return {};
    return QCoreApplication::translate("DataFolder",
                                       "لا يمكن الكتابة في مجلد البيانات الذي بجانب البرنامج:\n%1\n\n"
                                       "لذلك تُحفظ إعداداتك واختياراتك في هذه المرة في المجلد:\n%2")
        .arg(QDir::toNativeSeparators(unwritablePortableFolder_), QDir::toNativeSeparators(dataFolder_));
}

QString DataFolder::file(const QString& relative) const
{
    return dataFolder_ + QLatin1Char('/') + relative;
}

void DataFolder::removeStaleTemporaries() const
{
    using namespace datafiles;
    // Each folder is listed once, not once a file: this runs at every start.
    QMap<QString, QStringList> namesByFolder;
    for (const char* name : {kOption, kBackground, kPopup, kGroup1, kGroup2, kGroup3, kGroup4, kBackgroundList,
                             kPictureCounter, kMailForm, kExtras, kVersionWorkFile, kOldVersionWorkFile}) {
        const QFileInfo data(file(QLatin1String(name)));
        namesByFolder[data.absolutePath()] << data.fileName();
    }
    for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it) {
        const QDir folder(it.key());
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden)) {
            const bool temporary = std::any_of(
                it->cbegin(), it->cend(), [&entry](const QString& name) { return fileio::isTemporaryOf(entry, name); });
            if (temporary)
                QFile::remove(folder.filePath(entry));
        }
    }
}
