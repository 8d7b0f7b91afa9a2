#include "core/file_io.h"

#include "platform/memory_pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QStringList>
#include <algorithm>

namespace fileio {
namespace {

// From this size on, a fresh buffer for a whole file is backed in one call before the read fills it: measured
// on a 2.6 MB file, 0.6 ms for the call saved about 4 ms of page faults in the read.
constexpr qint64 kPopulateFromBytes = 256 * 1024;

}  // namespace

bool isRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();  // follows links; false for a missing file
}

std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes)
{
    // A missing file is an ordinary answer here (optional settings, a first run): asked first, a failed open
    // does not make Qt build (and translate) an error text nobody reads.
    if (!isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Sized by the file: read(maxBytes) would reserve the whole cap for every file, however small.
    if (!file.isSequential()) {
        QByteArray bytes(std::min(file.size(), maxBytes), Qt::Uninitialized);
        if (bytes.size() >= kPopulateFromBytes)
            platform::populateForWriting(bytes.data(), size_t(bytes.size()));
        const qint64 got = file.read(bytes.data(), bytes.size());
        if (got < 0)
            return std::nullopt;
        bytes.truncate(got);
        return bytes;
    }
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() < maxBytes) {
        const qint64 got = file.read(chunk, std::min<qint64>(sizeof chunk, maxBytes - bytes.size()));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    return bytes;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile renames its new file over whatever the path (or its link) names: over a device node or a FIFO
    // that would replace it, and over a directory it fails late.
    if (const QFileInfo target(path); target.exists() && !target.isFile()) {
        if (error)
            *error = QCoreApplication::translate("FileIo", "ليس ملفاً عادياً");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // QSaveFile buffers: a full disk shows only when the buffer goes out, and Qt 6.4's commit() does not
    // report a failed final write. Flushing first catches it while the old file is still in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool isTemporaryOf(const QString& name, const QString& fileName)
{
    constexpr qsizetype kSuffix = 6;  // QTemporaryFile's XXXXXX
    if (name.size() != fileName.size() + 1 + kSuffix || !name.startsWith(fileName) || name.at(fileName.size()) != u'.')
        return false;
    const auto suffix = QStringView(name).sliced(fileName.size() + 1);
    auto isLower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    auto isUpperOrDigit = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); };
    // Six lower-case letters may well be a word ("sc.txt.backup" of a careful user): a temporary has a capital or
    // a digit among its six but once in two hundred, and that rare one is only left lying.
    return std::all_of(suffix.begin(), suffix.end(), [&](QChar c) { return isLower(c) || isUpperOrDigit(c); }) &&
           std::any_of(suffix.begin(), suffix.end(), isUpperOrDigit);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

}  // namespace fileio
