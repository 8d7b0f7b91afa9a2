/*
 * Checks typed text against the two ways a data file could alter it, the code page and the list
 * reader's cut, and builds translatable messages that name the field at fault.
 */
#include "core/stored_text.h"

#include "core/text_codec.h"

#include <QCoreApplication>

namespace storedtext {

bool fitsCodePage(const QString& text)
{
    // True exactly when encoding then decoding gives back the same text, so any character the
    // encoder turns into "?" fails.
    return textcodec::canEncode(text);
}

bool cutByListReader(const QString& text)
{
    return text.contains(QStringLiteral("]-[")) && text.contains(u'=');
}

QString notInCodePageMessage(const QString& what)
{
    return QCoreApplication::translate("StoredText",
                                       "يحتوي %1 على حروف أو رموز لا يمكن حفظها في ملفات البرنامج "
                                       "(مثل بعض الحروف الفارسية أو الوجوه التعبيرية أو علامات الرسم العثماني). "
                                       "استبدلها بالكتابة المعتادة ثم أعد المحاولة.")
        .arg(what);
}

QString cutByListReaderMessage(const QString& what)
{
    return QCoreApplication::translate(
               "StoredText",
               "لا يمكن أن يجمع %1 بين «]-[» و«=» لأن البرنامج يقرؤه عندئذ مقطوعاً. احذف أحدهما ثم أعد المحاولة.")
        .arg(what);
}

}  // namespace storedtext
