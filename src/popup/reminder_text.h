#pragma once
// Choosing the remembrance a reminder shows and the size its text is drawn at; free of widgets.

#include <QFont>
#include <QSize>
#include <QStringList>

namespace remindertext {

// How the reminder text is laid out in its box: right-aligned whatever the text's direction, from the top,
// wrapped at word boundaries.
inline constexpr Qt::Alignment kAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
inline constexpr int kLayoutFlags = int(kAlignment) | Qt::TextWordWrap;

// The smallest size a long text is brought down to.
inline constexpr qreal kSmallestPointSize = 8;

// The index drawn for r in [0, 1) among n entries: the whole part of r × n, so every index from 0 to n − 1
// is equally likely; -1 when there are no entries.
qsizetype pickIndex(double r, qsizetype n);

// The entry drawn for r; an empty text when the list is empty.
QString pickEntry(const QStringList& entries, double r);

// The point size to draw `text` at in a box of `box` pixels: the font's own size when the text fits, else
// the largest whole size below it that fits, but never below kSmallestPointSize.
qreal fittingPointSize(const QString& text, const QFont& font, const QSize& box);

}  // namespace remindertext
