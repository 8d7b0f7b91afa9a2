#include "adhkar/entry_text.h"

#include "controls/twips.h"
#include "core/stored_text.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

int CountLines(const QString& text)
{
    return int(entrytext::splitLines(text).size());
}

namespace entrytext {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

bool isBlank(const QString& text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

qsizetype longestLineWhenInserted(QStringView before, QStringView text, QStringView after)
{
    qsizetype longest = 0;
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
            return QStringLiteral(
                "لا يمكن أن تمتد العبارة الواحدة على أكثر من سطر. اكتبها في سطر واحد ثم أعد المحاولة.");
        case Problem::Bar:
            return QStringLiteral(
                "لا يمكن أن تحتوي العبارة على الرمز «|» لأنه يفصل العبارات في ملف الأذكار. "
                "احذفه ثم أعد المحاولة.");
        case Problem::BracketsAndEquals:
            return QStringLiteral(
                "لا يمكن أن تجمع العبارة بين «]-[» و«=» لأن البرنامج يقرؤها عندئذ مقطوعة. "
                "احذف أحدهما ثم أعد المحاولة.");
        case Problem::NotInCodePage:
            return QStringLiteral(
                "تحتوي العبارة على حروف أو رموز لا يمكن حفظها في ملف الأذكار "
                "(مثل بعض علامات الرسم العثماني أو الأقواس المزخرفة). "
                "استبدلها بالكتابة المعتادة ثم أعد المحاولة.");
        case Problem::Empty:
            return QStringLiteral("لا يمكن حفظ عبارة فارغة. اكتب نص العبارة، أو استعمل الحذف لإزالتها.");
        case Problem::TooLong:
            return QStringLiteral(
                       "العبارة أطول من أن تظهر في نافذة التذكير (الحد %1 حرف). "
                       "قسّمها إلى عبارات أقصر ثم أعد المحاولة.")
                .arg(kMaxEntryLength);
    }
    return {};
}

bool showsWholeInReminder(const QString& entry, const QString& fontName)
{
    // The reminder's text box, 3015 by 2445 twips, its smallest size and its layout flags.
    const QSize box = twips::size(3015, 2445);
    constexpr qreal kSmallestPointSize = 8;
    constexpr int kLayoutFlags = int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop) | Qt::TextWordWrap;
    QFont font(fontName);
    font.setPointSizeF(kSmallestPointSize);
    font.setBold(true);
    // No more than the longest entry is ever measured: the box holds far less.
    if (entry.size() > kMaxEntryLength)
        return false;
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), kLayoutFlags, entry);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QString tooLongToShowQuestion(int count)
{
    const QString what = count == 1 ? QStringLiteral("هذه العبارة طويلة ولن تظهر كاملة")
                                    : QStringLiteral("بعض هذه العبارات طويلة ولن تظهر كاملة");
    return what + QStringLiteral(" في نافذة التذكير حتى بأصغر حجم للخط.\nهل تريد حفظها مع ذلك؟");
}

}  // namespace entrytext
