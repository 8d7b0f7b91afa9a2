#pragma once
// What a user reads in a window: its title and each control's caption, text, items, tooltip and accessible
// name, one line each as "object<TAB>what<TAB>text", line breaks and tabs escaped.

#include <QStringList>

class QWidget;

namespace windowtexts {

QStringList collect(const QWidget* window);

// Whether the text holds an Arabic letter (the Arabic blocks and their presentation forms).
bool hasArabicLetter(const QString& text);

}  // namespace windowtexts
