#include "adhkar/entry_text.h"

#include "core/text_codec.h"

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

Problem problemOf(const QString& entry)
{
    if (isBlank(entry))
        return Problem::Empty;
    if (entry.contains(u'\r') || entry.contains(u'\n'))
        return Problem::LineBreak;
    if (entry.contains(u'|'))
        return Problem::Bar;
    if (entry.contains(QStringLiteral("]-[")) && entry.contains(u'='))
        return Problem::BracketsAndEquals;
    if (!textcodec::canEncode(entry))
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
    }
    return {};
}

}  // namespace entrytext
