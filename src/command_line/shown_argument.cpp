/*
 * Makes a command-line value fit in one short error line: cut to kShownCharacters, never between
 * surrogate halves, with line-breaking and control characters turned into '?'.
 */
#include "shown_argument.h"

namespace commandline {

namespace {

bool breaksTheLine(QChar c)
{
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString shownArgument(QStringView value)
{
    qsizetype end = std::min(value.size(), kShownCharacters);
    // For a 70-character value with a surrogate pair at indices 59 and 60, end drops from 60 to
    // 59.
    if (end < value.size() && value[end - 1].isHighSurrogate() && value[end].isLowSurrogate())
        --end;  // a character is not split in two
    QString shown = value.first(end).toString();
    for (QChar& c : shown) {
        if (breaksTheLine(c))
            c = u'?';
    }
    if (end < value.size())
        shown += QStringLiteral("...");
    return shown;
}

}  // namespace commandline
