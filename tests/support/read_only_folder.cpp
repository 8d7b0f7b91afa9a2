/*
 * First tries a bind mount of the folder over itself. If no mount stayed, it takes away the
 * owner's write permission instead. Finally it tests the result by creating a probe directory:
 * holds_ is true only when that creation fails.
 */
#include "support/read_only_folder.h"

#include <sys/mount.h>
#include <QDir>
#include <QFile>

namespace testsupport {

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(path)
{
    const QByteArray where = path.toLocal8Bit();
    if (::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0) {
        mounted_ = true;
        // A bind mount cannot be made read-only in its first call; a failed remount is undone so
        // that the permission way is tried.
        if (::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            release();
    }
    if (!mounted_) {
        chmodded_ = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Asked of the file system itself: a probe that can be made means the folder is not read-only.
    const QString probe = QDir(path).filePath(QStringLiteral(".read-only-probe"));
    holds_ = !QDir().mkdir(probe);
    if (!holds_)
        QDir().rmdir(probe);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    release();
}

void ReadOnlyFolder::release()
{
    if (mounted_)
        ::umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
    if (chmodded_)
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mounted_ = false;
    chmodded_ = false;
    holds_ = false;
}

}  // namespace testsupport
