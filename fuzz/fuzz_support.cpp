/*
 * Gives the fuzz targets a scratch data folder made once per process with a "qorvel" subfolder, a
 * writer into it, a byte copy of the input, and the abort behind FUZZ_CHECK.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

void fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    // Aborting makes the fuzzer count the input as a crash.
    std::abort();
}

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString scratchFolder()
{
    // Made on the first call and never deleted, so the folder stays for the whole run.
    static QTemporaryDir* dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        auto* d =
            QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/qorvel-fuzz-XXXXXX")) : new QTemporaryDir();
        QDir().mkpath(d->path() + QStringLiteral("/qorvel"));
        return d;
    }();
    return dir->path();
}

QString putScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchFolder() + QStringLiteral("/qorvel/") + name;
    QFile file(path);
    // Truncate keeps a shorter input from leaving the last input's tail behind; a failed open
    // writes nothing but still returns the path.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

}  // namespace fuzzsupport
