#pragma once
// Whole-file reads with a size cap, and atomic writes: a crash, a kill or a full disk never leaves a
// half-written file behind, and a failed write keeps the old content.

#include <QByteArray>
#include <QString>
#include <optional>

namespace fileio {

// Files larger than this are read only up to it; no data file of ours comes near.
inline constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

// The file's bytes (at most `maxBytes` of them), or nothing when it is missing or can't be read.
std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes = kMaxReadBytes);

// Replaces the file with the bytes in one step. On failure returns false, keeps the old file and, when
// `error` is given, says why in a few words.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Splits text into lines at CR LF, LF or a lone CR; a final line end does not add an empty line.
QStringList splitLines(const QString& text);

}  // namespace fileio
