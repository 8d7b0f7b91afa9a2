#pragma once
// Whether a name or text typed by the user can be stored in a data file and read back unchanged, and the
// Arabic sentences that say why not.

#include <QString>

namespace storedtext {

// Every character has a place in the data files' code page (Farsi letters, emoji and some Quranic marks
// have none).
bool fitsCodePage(const QString& text);
// A list line holding "]-[" together with "=" is cut there by the list reader.
bool cutByListReader(const QString& text);

// The sentences for a name or text of the kind `what` names ("الاسم", "أحد الحقول"): what is wrong, what to do.
QString notInCodePageMessage(const QString& what);
QString cutByListReaderMessage(const QString& what);

}  // namespace storedtext
