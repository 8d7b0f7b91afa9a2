#pragma once
// Copies a text to the clipboard the way the program's copy buttons do: the Arabic keyboard layout is made the
// active input language (on Windows), the clipboard is cleared and the text put on it as plain text.

#include <QString>

// True when the clipboard holds the text afterwards; false when another program kept the clipboard from us.
bool copyTextForArabicPaste(const QString& text);
