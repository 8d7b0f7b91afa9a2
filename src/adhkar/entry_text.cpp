/*
 * Splits typed text into lines, measures them and checks each line against the rules an entry of a
 * group file must keep, turning the first broken rule into a message. problemOfLines walks the
 * lines with problemOf, which tries the rules in a fixed order so that each text gets one reason.
 * The reminder check builds a bold font at the popup's smallest size and leaves the fitting to the
 * popup's text module.
 */
#include "adhkar/entry_text.h"

#include "core/file_io.h"
#include "core/stored_text.h"
#include "popup/reminder_text.h"

#include <QCoreApplication>
#include <QFont>
#include <algorithm>

int CountLines(const QString& text)
{
    // Defined through splitLines, so the count and the pieces never differ.
    return int(entrytext::splitLines(text).size());
}

namespace entrytext {

QStringList splitLines(const QString& text)
{
    QStringList lines = fileio::splitLines(text);
    // An empty text, or one that ends in CR or LF, gets an empty line appended after the pieces
    // fileio::splitLines returns.
    if (text.isEmpty() || text.endsWith(u'\r') || text.endsWith(u'\n'))
        lines.append(QString());
    return lines;
}

bool isBlank(const QString& text)
{
    // Only the space character counts as blank: a tab or a no-break space makes the text
    // non-blank, and an empty text is blank.
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

qsizetype longestLineWhenInserted(QStringView before, QStringView text, QStringView after)
{
    qsizetype longest = 0;
    // The first line starts with the characters already before the insertion point, and the last
    // is continued by those after it: before 3, text "ab\ncde", after 4 gives lines of 5 and 7, so
    // 7.
    qsizetype line = before.size();
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator) {
            longest = std::max(longest, line);
            line = 0;
        } else {
            ++line;
        }
    }
    return std::max(longest, line + after.size());
}

Problem problemOf(const QString& entry)
{
    // The checks run in a fixed order and the first match wins: 2001 spaces is Empty rather than
    // TooLong, and a 2001-character text with a "|" is TooLong, not Bar.
    if (isBlank(entry))
        return Problem::Empty;
    if (entry.contains(u'\r') || entry.contains(u'\n'))
        return Problem::LineBreak;
    if (entry.size() > kMaxEntryLength)
        return Problem::TooLong;
    if (entry.contains(u'|'))
        return Problem::Bar;
    if (storedtext::cutByListReader(entry))
        return Problem::BracketsAndEquals;
    if (!storedtext::fitsCodePage(entry))
        return Problem::NotInCodePage;
    return Problem::None;
}

InputProblem problemOfLines(const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (isBlank(lines.at(i)))
            continue;
        const Problem problem = problemOf(lines.at(i));
        if (problem != Problem::None)
            return {problem, i + 1};
    }
    return {};
}

QString messageFor(Problem problem)
{
    switch (problem) {
        case Problem::None:
            return {};
        case Problem::LineBreak:
            return QCoreApplication::translate(
                "EntryText", "لا يمكن أن تمتد العبارة الواحدة على أكثر من سطر. اكتبها في سطر واحد ثم أعد المحاولة.");
        case Problem::Bar:
            return QCoreApplication::translate(
                "EntryText",
                "لا يمكن أن تحتوي العبارة على الرمز «|» لأنه يفصل العبارات في ملف الأذكار. "
                "احذفه ثم أعد المحاولة.");
        case Problem::BracketsAndEquals:
            return QCoreApplication::translate(
                "EntryText",
                "لا يمكن أن تجمع العبارة بين «]-[» و«=» لأن البرنامج يقرؤها عندئذ مقطوعة. "
                "احذف أحدهما ثم أعد المحاولة.");
        case Problem::NotInCodePage:
            return QCoreApplication::translate("EntryText",
                                               "تحتوي العبارة على حروف أو رموز لا يمكن حفظها في ملف الأذكار "
                                               "(مثل بعض علامات الرسم العثماني أو الأقواس المزخرفة). "
                                               "استبدلها بالكتابة المعتادة ثم أعد المحاولة.");
        case Problem::Empty:
            return QCoreApplication::translate("EntryText",
                                               "لا يمكن حفظ عبارة فارغة. اكتب نص العبارة، أو استعمل الحذف لإزالتها.");
        case Problem::TooLong:
            return QCoreApplication::translate("EntryText",
                                               "العبارة أطول من أن تظهر في نافذة التذكير (الحد %1 حرف). "
                                               "قسّمها إلى عبارات أقصر ثم أعد المحاولة.")
                .arg(kMaxEntryLength);
    }
    return {};
}

bool showsWholeInReminder(const QString& entry, const QString& fontName)
{
    // No more than the longest entry is ever measured: the box holds far less.
    if (entry.size() > kMaxEntryLength)
        return false;
    // Bold, the wider of the popup's two looks, measured as the popup lays it out at its smallest size.
    QFont font(fontName);
    font.setPointSizeF(remindertext::kSmallestPointSize);
    font.setBold(true);
    return remindertext::fitsWholeAtSmallestSize(entry, font);
}

QString tooLongToShowQuestion(int count)
{
    // One entry gets the singular sentence and any other count, zero included, the plural; both
    // end in the same question.
    const QString what = count == 1 ? QCoreApplication::translate("EntryText", "هذه العبارة طويلة ولن تظهر كاملة")
                                    : QCoreApplication::translate("EntryText", "بعض هذه العبارات طويلة ولن تظهر كاملة");
    return what +
           QCoreApplication::translate("EntryText", " في نافذة التذكير حتى بأصغر حجم للخط.\nهل تريد حفظها مع ذلك؟");
}

}  // namespace entrytext
