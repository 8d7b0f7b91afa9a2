/*
 * Builds a portable data folder inside a fresh temporary directory, optionally filled with a copy
 * of the source tree's data, and writes, reads, checks and removes files in it by a path relative
 * to that folder. Every method resolves names through the folder's file(), so tests never handle
 * absolute paths, and a file that cannot be opened is passed over without a word.
 */
#include "support/data_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

DataFixture::DataFixture(bool withDeliveredData)
{
    folder_ = DataFolder::portable(dir_.path());
    // The bakg folder exists even when the fixture starts empty.
    QDir().mkpath(folder_.dataFolder() + QStringLiteral("/bakg"));
    if (!withDeliveredData)
        return;
    const QString source = QStringLiteral(QORVEL_SOURCE_DATA_DIR);
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = folder_.file(QDir(source).relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
        // QFile::copy keeps the source's permissions, so each copy is made owner-writable for the
        // tests that rewrite it.
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

void DataFixture::write(const QString& relative, const QByteArray& bytes) const
{
    QFile f(path(relative));
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray DataFixture::read(const QString& relative) const
{
    QFile f(path(relative));
    // A missing or unreadable file reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool DataFixture::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

void DataFixture::remove(const QString& relative) const
{
    QFile::remove(path(relative));
}

}  // namespace testsupport
