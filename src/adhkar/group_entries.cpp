/*
 * Loads a group file as its bytes plus a list of pieces, one for each entry line and one for each
 * run of other bytes between them. Changes never touch file_: replace and append point a piece at
 * a new line appended to made_, remove empties a piece, and fileBytes joins the non-empty pieces
 * in order.
 */
#include "adhkar/group_entries.h"

#include "core/file_io.h"
#include "core/text_codec.h"

#include <QFileInfo>

GroupEntries::Refusal GroupEntries::load(const QString& path)
{
    clear();
    const QFileInfo info(path);
    if (!info.exists())
        return Refusal::None;
    // One byte past the cap tells a file that is larger than a read ever takes.
    auto bytes = fileio::readAll(path, fileio::kMaxReadBytes + 1);
    if (!bytes)
        return Refusal::Unreadable;
    if (bytes->size() > fileio::kMaxReadBytes)
        return Refusal::TooLarge;
    // The reader is asked for one entry past the cap, so a list of that size means more entries
    // than the editor lists.
    const QList<listfile::EntryLineSpan> lines = listfile::entryLineSpans(*bytes, kMostEntries + 1);
    if (lines.size() > kMostEntries)
        return Refusal::TooLarge;

    file_ = std::move(*bytes);
    pieces_.reserve(2 * lines.size() + 1);
    entryPieces_.reserve(lines.size());
    qsizetype done = 0;
    for (const listfile::EntryLineSpan& line : lines) {
        // Bytes between the previous line's end and this one's start, such as notes or blank
        // lines, become a piece with no entry (textLength -1).
        if (line.lineStart > done)
            pieces_.append({false, done, line.lineStart});
        entryPieces_.append(pieces_.size());
        pieces_.append({false, line.lineStart, line.lineEnd, line.entry.offset, line.entry.length});
        done = line.lineEnd;
    }
    if (file_.size() > done)
        pieces_.append({false, done, file_.size()});
    return Refusal::None;
}

void GroupEntries::clear()
{
    file_.clear();
    made_.clear();
    pieces_.clear();
    entryPieces_.clear();
}

qsizetype GroupEntries::length(qsizetype i) const
{
    return pieces_.at(entryPieces_.at(i)).textLength;
}

QString GroupEntries::text(qsizetype i, qsizetype max) const
{
    const Piece& piece = pieces_.at(entryPieces_.at(i));
    const qsizetype length = max < 0 ? piece.textLength : std::min(piece.textLength, max);
    return textcodec::decode(QByteArrayView(sourceOf(piece)).sliced(piece.textStart, length));
}

qsizetype GroupEntries::longest() const
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < size(); ++i) {
        if (found < 0 || length(i) > length(found))
            found = i;
    }
    return found;
}

GroupEntries::Piece GroupEntries::madeLine(const QString& entry)
{
    const QByteArray text = textcodec::encode(entry);
    // Offsets are taken before the line is added to made_, so the piece covers exactly the bytes
    // appended here, with the text at its start.
    Piece piece{true, made_.size(), 0, made_.size(), text.size()};
    made_ += text + textcodec::encode(listfile::formatEntryLine(QString()) + QStringLiteral("\r\n"));
    piece.end = made_.size();
    return piece;
}

void GroupEntries::append(const QStringList& entries)
{
    for (const QString& entry : entries) {
        entryPieces_.append(pieces_.size());
        pieces_.append(madeLine(entry));
    }
}

void GroupEntries::replace(qsizetype i, const QString& entry)
{
    pieces_[entryPieces_.at(i)] = madeLine(entry);
}

void GroupEntries::remove(qsizetype i)
{
    // The piece stays as an empty piece, so the piece indices held for other entries remain valid;
    // fileBytes skips it.
    pieces_[entryPieces_.at(i)] = Piece{};
    entryPieces_.removeAt(i);
}

QByteArray GroupEntries::fileBytes() const
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const Piece& piece : pieces_)
        total += piece.end - piece.start + 2;
    bytes.reserve(total);
    for (const Piece& piece : pieces_) {
        if (piece.end == piece.start)
            continue;
        // The file's last line may have had no line end: a line that now follows it gets one.
        if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += "\r\n";
        bytes += QByteArrayView(sourceOf(piece)).sliced(piece.start, piece.end - piece.start);
    }
    return bytes;
}
