#pragma once
// The background gallery's rules that need no window: picture numbers, names a list line can hold,
// plain picture file names, the selection after a delete and the open-file dialog's filter.

#include <QString>
#include <QStringList>

namespace galleryrules {

// Picture numbers are signed 16-bit, as the counter file has always held them.
inline constexpr int kMaxPictureNumber = 32767;

// The highest N of the pictures "N.jpg" in `folder` (any case of the extension); 0 when there is none.
int highestPictureNumber(const QString& folder);
// The number the add window shows in its default name: the counter, raised to the highest picture
// present so that the next picture (one more) never overwrites one.
int defaultNameNumber(int counter, int highestPresent);
// The number of the picture being added: the counter read again, raised above every picture present.
int newPictureNumber(int counter, int highestPresent);
// The default display name: "الخلفية رقم ", three spaces, the number.
QString defaultDisplayName(int number);
// The first number from `from` on whose default display name is not among `names` (never past the limit).
int freeNameNumber(int from, const QStringList& names);
// The file name of picture N: "N.jpg".
QString pictureFileName(int number);

// The longest display name the add and rename boxes take, far more than the list shows. A longer name read
// from the list can't be one the user gave: it is shown cut, and its line is kept as it is in the file.
inline constexpr int kMaxDisplayNameLength = 255;

enum class NameProblem { None, Duplicate, Unstorable, CutByReader, NotInCodePage };
// Unstorable: empty, blank or holding ":" (the list line can't keep it). CutByReader: "]-[" with "=", which
// the list reader cuts elsewhere. NotInCodePage: characters bakgr.txt can't hold. Duplicate: equal to an
// item, character by character.
NameProblem checkDisplayName(const QString& name, const QStringList& existing);
// The Arabic sentence for Unstorable, CutByReader and NotInCodePage (a duplicate is worded by each window).
QString messageFor(NameProblem problem);

// A file name from the list that may be used inside "bakg": not empty, no separator, no "..".
bool isPlainPictureName(const QString& fileName);

// The index selected after deleting item `removed`: the same index, or the new last one.
int selectionAfterDelete(int removed, int countAfter);

// A filter written as "description|patterns|description|patterns" (patterns joined by ";") in the form
// the file dialog takes, each pattern offered in lower and upper case for case-sensitive file systems.
QString toDialogFilter(const QString& pipeFilter);

}  // namespace galleryrules
