#pragma once
// Whole-file reads with a size cap, and atomic writes: a crash, a kill or a full disk never leaves a
// half-written file behind, and a failed write keeps the old content.

#include <QByteArray>
#include <QString>
#include <optional>

namespace fileio {

// Files larger than this are read only up to it; no data file of ours comes near.
inline constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

// Whether a regular file stands at the path, following links. A FIFO, a device, a directory or a socket in
// place of a data file is treated as damaged: opening a FIFO would wait for a writer for ever, and a device
// such as /dev/zero never ends.
bool isRegularFile(const QString& path);

// The file's bytes (at most `maxBytes` of them), or nothing when it is missing, not a regular file or can't
// be read.
std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes = kMaxReadBytes);

// Replaces the file with the bytes in one step. On failure returns false, keeps the old file and, when
// `error` is given, says why in a few words. Through a link it writes only to a regular file: what stands
// there otherwise (a device, a FIFO, a directory) is left alone and the write refused.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The temporary names that an atomic write of `fileName` uses ("sc.txt.Ab12Cd": six letters and digits, not all
// lower-case letters so as to spare a word): a kill at the wrong moment can leave one behind.
bool isTemporaryOf(const QString& name, const QString& fileName);

// Splits text into lines at CR LF, LF or a lone CR; a final line end does not add an empty line.
QStringList splitLines(const QString& text);

}  // namespace fileio
