#pragma once
// The entries the popup draws from: a group file's entries, then any added as text. The file is kept as its
// bytes with where each entry lies in them, and an entry becomes text only when it is asked for: the popup
// shows one entry at a time, so a long file costs one read and no text for the entries never shown. Copies
// share their data until one of them changes.

#include "core/list_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

// One entry as the list keeps it: its text is decoded when asked for, whole or a part, so that showing the
// beginning of a long entry never decodes the rest. Copies share the list's bytes.
class ReminderEntry {
public:
    ReminderEntry() = default;
    // Implicit, so a text can stand wherever an entry is shown.
    ReminderEntry(const QString& text);  // NOLINT(google-explicit-constructor)
    ReminderEntry(const QByteArray& bytes, listfile::EntrySpan span);

    // Its length in characters (a file's entry decodes a character a byte).
    qsizetype size() const { return inBytes_ ? qsizetype(span_.length) : text_.size(); }
    bool isEmpty() const { return size() == 0; }
    // Characters [from, from + n) of the text, as far as it goes.
    QString mid(qsizetype from, qsizetype n) const;
    QString text() const { return mid(0, size()); }

private:
    QByteArray bytes_;  // the file's bytes, shared with the list
    listfile::EntrySpan span_;
    QString text_;  // an entry added as text
    bool inBytes_ = false;
};

class ReminderList {
public:
    ReminderList() = default;
    // Implicit, so a list of texts can stand wherever the entries are wanted.
    ReminderList(const QStringList& texts);  // NOLINT(google-explicit-constructor)
    ReminderList(std::initializer_list<QString> texts);

    qsizetype size() const { return spans_.size() + texts_.size(); }
    bool isEmpty() const { return size() == 0; }
    // Entry i, 0 <= i < size().
    QString at(qsizetype i) const;
    // The same, not decoded yet.
    ReminderEntry entry(qsizetype i) const;
    QStringList toStringList() const;

    void clear();
    void append(const QString& text);
    void append(const QStringList& texts);
    // Appends the entry file's entries, by the rules and up to the cap of listfile::appendEntries; a missing or
    // unreadable file adds nothing.
    void appendFile(const QString& path);

    friend bool operator==(const ReminderList& a, const ReminderList& b);

private:
    QByteArray bytes_;                  // the file as read, Windows-1256
    QList<listfile::EntrySpan> spans_;  // its entries, in order
    QStringList texts_;                 // the entries added as text, after the file's
};
