#pragma once
// Small rules on plain text that the list files, the mail and the update news share.

#include <QString>
#include <QStringView>
#include <string_view>

namespace plaintext {

// Every line end (CR LF, lone CR, lone LF) as CR LF, as the Windows-made files and mail want them.
QString withCrLf(QStringView text);

// Strips spaces only (not tabs or other blanks), as the old readers and forms always did.
QStringView trimSpaces(QStringView text);
// The same on one-byte text (a line of a code-page file).
std::string_view trimSpaces(std::string_view text);

}  // namespace plaintext
