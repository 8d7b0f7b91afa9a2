#include "support/full_disk.h"

#include <sys/mount.h>
#include <QFile>
#include <csignal>

namespace testsupport {

FullDisk::FullDisk()
{
    mounted_ = ::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
}

FullDisk::~FullDisk()
{
    if (limited_)
        ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
    if (mounted_)
        ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
}

void FullDisk::put(const QString& name, const QByteArray& bytes) const
{
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void FullDisk::fill()
{
    if (mounted_) {
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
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
    tiny.rlim_cur = 16;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
}

}  // namespace testsupport
