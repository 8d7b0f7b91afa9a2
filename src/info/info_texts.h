#pragma once
// The long fixed texts of the information windows, kept as UTF-8 resource files with {placeholders} for the
// author's details and addresses.

#include <QString>

// Registers the texts of this library and the program's pictures; safe to call more than once.
void initInfoResources();

namespace infotexts {

QString instructions();       // the instructions window
QString support();            // the support window's text, ending with the product site's host name
QString advertisementPost();  // the forum post the support window copies to the clipboard

// Puts each {key} of `text` in place of its value; unknown keys stay as written.
QString fill(QString text, const QList<std::pair<QString, QString>>& values);

}  // namespace infotexts
