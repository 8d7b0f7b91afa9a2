/*
 * Keeps one file's entries as its bytes plus spans, and every other entry as a decoded string.
 * Indices cover the spans first, then the texts. appendFile fills the byte side only while the
 * list is empty, and decodes any later file straight into the texts. ReminderEntry keeps the same
 * split for a single entry.
 */
#include "core/reminder_list.h"

#include "core/file_io.h"

#include <algorithm>

ReminderEntry::ReminderEntry(const QString& text) : text_(text) {}

ReminderEntry::ReminderEntry(const QByteArray& bytes, listfile::EntrySpan span)
    : bytes_(bytes), span_(span), inBytes_(true)
{
}

QString ReminderEntry::mid(qsizetype from, qsizetype n) const
{
    // Out-of-range requests shrink instead of failing. On a 10-character entry, mid(8, 5) returns
    // characters 8 and 9.
    from = std::clamp<qsizetype>(from, 0, size());
    n = std::clamp<qsizetype>(n, 0, size() - from);
    if (!inBytes_)
        return text_.mid(from, n);
    // One character per byte, so the character offset is added directly to the span's byte offset.
    return listfile::entryText(bytes_, {quint32(span_.offset + from), quint32(n)});
}

ReminderList::ReminderList(const QStringList& texts) : texts_(texts) {}

ReminderList::ReminderList(std::initializer_list<QString> texts) : texts_(texts) {}

QString ReminderList::at(qsizetype i) const
{
    if (i < spans_.size())
        return listfile::entryText(bytes_, spans_.at(i));
    return texts_.at(i - spans_.size());
}

ReminderEntry ReminderList::entry(qsizetype i) const
{
    if (i < spans_.size())
        return ReminderEntry(bytes_, spans_.at(i));
    return ReminderEntry(texts_.at(i - spans_.size()));
}

QStringList ReminderList::toStringList() const
{
    QStringList all;
    all.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        all.append(at(i));
    return all;
}

void ReminderList::clear()
{
    bytes_.clear();
    spans_.clear();
    texts_.clear();
}

void ReminderList::append(const QString& text)
{
    texts_.append(text);
}

void ReminderList::append(const QStringList& texts)
{
    texts_.append(texts);
}

void ReminderList::appendFile(const QString& path)
{
    auto bytes = fileio::readAll(path);
    if (!bytes)
        return;
    // The limit passed shrinks by the entries already held, so the whole list stays within
    // kMaxItems.
    QList<listfile::EntrySpan> spans = listfile::entrySpans(*bytes, listfile::kMaxItems - size());
    if (spans_.isEmpty() && texts_.isEmpty()) {
        bytes_ = std::move(*bytes);
        spans_ = std::move(spans);
        return;
    }
    // The bytes hold one file, before any text: a further file's entries join the texts, decoded.
    texts_.reserve(texts_.size() + spans.size());
    for (const listfile::EntrySpan& span : spans)
        texts_.append(listfile::entryText(*bytes, span));
}

bool operator==(const ReminderList& a, const ReminderList& b)
{
    // Equality compares decoded texts, so a list read from a file equals one built from the same
    // strings.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}
