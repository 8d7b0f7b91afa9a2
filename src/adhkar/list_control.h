#pragma once
// ListControl: moves the items of list boxes to and from the list files of the data folder.

#include <QString>
#include <QStringList>

class QListWidget;

namespace ListControl {

// Appends the file's entries to the list (not cleared first); a missing file adds nothing.
void LoadList(QListWidget* list, const QString& path);
// Appends each usable pair line's two parts to the two lists, which grow in step.
void LoadListPairs(QListWidget* first, QListWidget* second, const QString& path);

// Appends the texts as items, each shown cut to its first few hundred characters.
void AddItems(QListWidget* list, const QStringList& texts);

// The items' texts, in order.
QStringList Items(const QListWidget* list);

// Writes one entry line per item. A failed save keeps the old file and leaves the list as it is; the reason
// goes to `error` when given.
bool SaveList(const QListWidget* list, const QString& path, QString* error = nullptr);
// Writes one pair line per item of `first`, with the item of `second` at the same index.
bool SaveListPairs(const QListWidget* first, const QListWidget* second, const QString& path, QString* error = nullptr);

// Makes the list's horizontal scroll range as wide as its longest item (by character count, the first of equals),
// measured with one space added in the font of the window that holds the list.
void FitListWidth(QListWidget* list);

// The same for a list whose longest item is known to be the one at `longestRow` (-1: an empty list), for a list
// that holds only the beginnings of long entries.
void FitListWidth(QListWidget* list, int longestRow);

// The width FitListWidth gives the list, in pixels: what it measures, without touching the list.
int measuredExtent(const QListWidget* list);

}  // namespace ListControl
