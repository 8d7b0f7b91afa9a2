#pragma once
// List files: one record a line, CR LF, Windows-1256. Entry lines ("text|pkdk") for the remembrance groups,
// pair lines ("name:file") for the background list; the readers also take the older separators.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace listfile {

// The entry a line gives, trimmed, or nothing (no known shape, or empty after trimming).
std::optional<QString> parseEntryLine(const QString& line);
// The pair a line gives, both parts trimmed and non-empty, or nothing.
std::optional<std::pair<QString, QString>> parsePairLine(const QString& line);

QString formatEntryLine(const QString& entry);  // without the line end
QString formatPairLine(const QString& first, const QString& second);

// Where an entry lies in a file's bytes, trimmed and never empty. 32 bits suffice: reads stop at
// fileio::kMaxReadBytes.
struct EntrySpan {
    quint32 offset = 0;
    quint32 length = 0;
};
// The entries of an entry file's bytes, in order, at most `max` of them; each decodes on its own (one byte a
// character).
QList<EntrySpan> entrySpans(QByteArrayView bytes, qsizetype max);
// The entry's text.
QString entryText(QByteArrayView bytes, EntrySpan span);

// An entry with the whole line that gives it: where the line starts and where it ends, its line end included.
struct EntryLineSpan {
    quint32 lineStart = 0;
    quint32 lineEnd = 0;
    EntrySpan entry;
};
// The lines of an entry file's bytes that give entries, in order, at most `max` of them. The bytes between two
// of them are lines that give none.
QList<EntryLineSpan> entryLineSpans(QByteArrayView bytes, qsizetype max);

// Appends the file's entries to `into`, decoded; a missing or unreadable file adds nothing.
void appendEntries(const QString& path, QStringList& into);
// Appends the file's pairs to the two lists, which always grow in step.
void appendPairs(const QString& path, QStringList& first, QStringList& second);
// The same, with every first part cut to at most `maxFirst` characters; `wholeLines` grows in step, holding the
// whole line (as its bytes) of each pair that was cut and nothing for the others, so that a save can keep those lines.
void appendPairs(const QString& path, QStringList& first, QStringList& second, qsizetype maxFirst,
                 QList<QByteArray>& wholeLines);

// Replace the file atomically; a failed write keeps the old file.
bool writeEntries(const QString& path, const QStringList& entries, QString* error = nullptr);
bool writePairs(const QString& path, const QStringList& first, const QStringList& second, QString* error = nullptr);
// The same, writing the non-empty lines of `wholeLines` as they are in place of their pairs.
QByteArray formatPairs(const QStringList& first, const QStringList& second, const QList<QByteArray>& wholeLines);
bool writePairs(const QString& path, const QStringList& first, const QStringList& second,
                const QList<QByteArray>& wholeLines, QString* error = nullptr);

// A list holds at most this many items (the old list boxes counted with signed 16-bit numbers).
inline constexpr int kMaxItems = 32767;

}  // namespace listfile
