/*
 * Gives a test a folder where writes fail for want of room. A tmpfs of size_ bytes is mounted over
 * the folder and fill() packs it with a filler file; where mounting fails, fill() lowers the
 * process's file-size limit instead. mounted_ and limited_ record which way took, and release()
 * and the destructor undo it by those same flags.
 */
#include "support/full_disk.h"

#include <sys/mount.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <csignal>

namespace testsupport {
namespace {

constexpr char kFiller[] = "filler";

}  // namespace

FullDisk::FullDisk() : path_(dir_.path())
{
    mount();
}

// The files are read into memory before mounting, since the mount hides them, and then written
// into the new file system; if mounting fails they stay where they were.
FullDisk::FullDisk(const QString& folder, qint64 size) : size_(size), path_(folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    mount();
    if (!mounted_)
        return;
    for (auto entry = files.cbegin(); entry != files.cend(); ++entry) {
        QDir().mkpath(QFileInfo(path_ + u'/' + entry.key()).absolutePath());
        put(entry.key(), entry.value());
    }
}

void FullDisk::mount()
{
    const QByteArray options = "size=" + QByteArray::number(size_);
    mounted_ = ::mount("tmpfs", path_.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
}

FullDisk::~FullDisk()
{
    if (limited_)
        ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
    if (mounted_)
        ::umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
}

void FullDisk::put(const QString& name, const QByteArray& bytes) const
{
    QFile file(path_ + u'/' + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void FullDisk::fill()
{
    if (mounted_) {
        QFile filler(path_ + u'/' + QLatin1String(kFiller));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        // Unbuffered, each write reaches the file system at once; 4096-byte blocks run until one
        // comes up short, and then single bytes take whatever is left.
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return;
    }
    // Past the limit write() fails with EFBIG instead of raising SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &savedLimit_);
    rlimit tiny = savedLimit_;
    // Only the soft limit drops to 16 bytes; the old limit is kept for release() and the
    // destructor.
    tiny.rlim_cur = 16;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
}

void FullDisk::release(qint64 bytes)
{
    if (mounted_) {
        QFile filler(path_ + u'/' + QLatin1String(kFiller));
        // Shrinking the filler frees that many bytes, never below an empty file: a 60000-byte
        // filler released by 100 becomes 59900.
        filler.resize(std::max<qint64>(0, filler.size() - bytes));
        return;
    }
    if (limited_ && bytes >= size_) {
        ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
        limited_ = false;
    }
}

}  // namespace testsupport
