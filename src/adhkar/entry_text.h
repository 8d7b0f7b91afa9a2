#pragma once
// What the editor makes of the text typed in its input box: how many lines, the lines themselves, and whether a
// text can be stored as one entry of a group file and read back unchanged.

#include <QString>
#include <QStringList>

// The number of lines of a typed text: 1 plus its line ends, where CR LF, LF and a lone CR each count once.
int CountLines(const QString& text);

namespace entrytext {

// The typed text cut at its line ends (CR LF, LF or CR alike); an empty text and a text ending in a line end
// give an empty last line, exactly CountLines pieces in all.
QStringList splitLines(const QString& text);

// Whether the text is empty once leading and trailing spaces are removed.
bool isBlank(const QString& text);

// Why a text can't become one entry of a group file.
enum class Problem {
    None,
    LineBreak,          // a line end inside one entry
    Bar,                // "|" ends an entry when the file is read
    BracketsAndEquals,  // "]-[" together with "=" makes the reader cut the entry elsewhere
    NotInCodePage,      // characters the group files' code page can't hold
    Empty,              // an edited entry left blank would vanish from the file
    TooLong,            // longer than a reminder could ever show
};

// The longest entry the editor stores: several times the longest delivered one, far more than the popup
// shows at its smallest size.
inline constexpr qsizetype kMaxEntryLength = 2000;

// The length of the longest line that putting `text` between `before` and `after` (the rest of the line it
// lands in) makes. Line ends are CR, LF and the paragraph separator, as the input box cuts its lines.
qsizetype longestLineWhenInserted(QStringView before, QStringView text, QStringView after);

// The first problem found in one entry as it would be stored.
Problem problemOf(const QString& entry);
// The first problem among the lines of an input that adds several entries at once (empty lines are allowed),
// and the line it was found on (1-based).
struct InputProblem {
    Problem problem = Problem::None;
    int line = 0;
};
InputProblem problemOfLines(const QStringList& lines);

// The Arabic sentence that tells the user what is wrong and what to do.
QString messageFor(Problem problem);

// Whether the entry shows whole in the reminder window's text box when drawn in `fontName` at the smallest
// size the reminder brings a long text down to (bold, the wider case). The box and the size are the
// popup's; the popup keeps its own measure, and the two should become one shared function.
bool showsWholeInReminder(const QString& entry, const QString& fontName);
// The question asked before storing entries that won't show whole.
QString tooLongToShowQuestion(int count);

}  // namespace entrytext
