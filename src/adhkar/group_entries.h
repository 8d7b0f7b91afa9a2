#pragma once
// GroupEntries: a group file as the adhkar editor holds it, free of widgets. The file is kept as its bytes with
// the place of every line that gives an entry; a change replaces, removes or adds entry lines and leaves every
// other byte as it was, so that the lines the editor does not show (a note, a line of no known shape, a blank
// line) and the entries the user did not touch are written back exactly as they were read. An entry becomes
// text only as far as it is asked for: a 10 MB entry is never decoded whole to be listed or picked.

#include "core/list_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class GroupEntries {
public:
    // Why a file can't be held whole, and so must not be edited: writing back part of it would lose the rest.
    enum class Refusal {
        None,
        Unreadable,  // there, but not a regular file, or it can't be read
        TooLarge,    // more bytes than are ever read, or more entries than the editor lists
    };

    // The most entries the editor lists: a fourfold margin over the most a group holds for the reminders
    // (listfile::kMaxItems), and still a list that opens at once.
    static constexpr qsizetype kMostEntries = 4 * qsizetype(listfile::kMaxItems);

    // Reads the file; a missing file gives an empty list. After a refusal the list is empty.
    Refusal load(const QString& path);
    void clear();

    qsizetype size() const { return entryPieces_.size(); }
    bool isEmpty() const { return entryPieces_.isEmpty(); }
    // Entry i's length in characters (the code page has one byte a character).
    qsizetype length(qsizetype i) const;
    // Entry i's text, or only its first `max` characters when max >= 0.
    QString text(qsizetype i, qsizetype max = -1) const;
    // The longest entry by characters, the first of equals; -1 when there is none.
    qsizetype longest() const;

    // Each entry is written as an entry line, exactly as given (untrimmed; an empty one gives "|pkdk").
    void append(const QStringList& entries);
    void replace(qsizetype i, const QString& entry);
    void remove(qsizetype i);

    // The file as it now reads.
    QByteArray fileBytes() const;

private:
    // A run of bytes of the file as read, or of the lines made here; with an entry when it is an entry line.
    struct Piece {
        bool made = false;
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype textStart = 0;
        qsizetype textLength = -1;  // -1: the piece gives no entry
    };
    const QByteArray& sourceOf(const Piece& piece) const { return piece.made ? made_ : file_; }
    Piece madeLine(const QString& entry);

    QByteArray file_;
    QByteArray made_;
    QList<Piece> pieces_;           // in file order; a removed line stays as an empty piece
    QList<qsizetype> entryPieces_;  // the piece of each entry, in order
};
