/*
 * Turns a Hijri date into text. Month and weekday names are looked up by number in fixed Arabic
 * tables and passed through Qt's translation under the "HijriNames" context. The long date line is
 * built from those names. isoText gives the zero-padded numeric form and keeps Latin digits, while
 * arabicDateLine swaps in Arabic-Indic digits only when asked.
 */
#include "hijri_names.h"

#include <QCoreApplication>

namespace hijri {

namespace {

// Each ASCII digit moves by its distance from '0' onto the run starting at U+0660, so '5' becomes
// U+0665. Other characters, and every character under Digits::Latin, pass through unchanged.
QString withDigits(QString text, Digits digits)
{
    if (digits == Digits::ArabicIndic) {
        for (QChar& c : text) {
            if (c >= u'0' && c <= u'9')
                c = QChar(u'\u0660' + (c.unicode() - u'0'));
        }
    }
    return text;
}

}  // namespace

// Translated where asked for: in English the months by their usual transliteration, the weekdays in English.
QString monthName(int month)
{
    // QT_TRANSLATE_NOOP only marks the names for extraction; the translate call below looks them
    // up at call time. Month 9 reads the ninth entry, index month - 1.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("HijriNames", "محرم"),         QT_TRANSLATE_NOOP("HijriNames", "صفر"),
        QT_TRANSLATE_NOOP("HijriNames", "ربيع الأول"),   QT_TRANSLATE_NOOP("HijriNames", "ربيع الآخر"),
        QT_TRANSLATE_NOOP("HijriNames", "جمادى الأولى"), QT_TRANSLATE_NOOP("HijriNames", "جمادى الآخرة"),
        QT_TRANSLATE_NOOP("HijriNames", "رجب"),          QT_TRANSLATE_NOOP("HijriNames", "شعبان"),
        QT_TRANSLATE_NOOP("HijriNames", "رمضان"),        QT_TRANSLATE_NOOP("HijriNames", "شوال"),
        QT_TRANSLATE_NOOP("HijriNames", "ذو القعدة"),    QT_TRANSLATE_NOOP("HijriNames", "ذو الحجة"),
    };
    return month >= 1 && month <= 12 ? QCoreApplication::translate("HijriNames", names[month - 1]) : QString();
}

QString weekdayName(int dayOfWeek)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("HijriNames", "الاثنين"),  QT_TRANSLATE_NOOP("HijriNames", "الثلاثاء"),
        QT_TRANSLATE_NOOP("HijriNames", "الأربعاء"), QT_TRANSLATE_NOOP("HijriNames", "الخميس"),
        QT_TRANSLATE_NOOP("HijriNames", "الجمعة"),   QT_TRANSLATE_NOOP("HijriNames", "السبت"),
        QT_TRANSLATE_NOOP("HijriNames", "الأحد"),
    };
    // Qt numbers Monday as 1, which is why the table starts with Monday. An invalid QDate's
    // dayOfWeek of 0 falls outside 1..7 and gives an empty name.
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QCoreApplication::translate("HijriNames", names[dayOfWeek - 1])
                                            : QString();
}

QString arabicDateLine(QDate civilDay, const HijriDate& date, Digits digits)
{
    if (!date.isValid())
        return {};
    // The whole pattern is one translatable string, so a language can reorder the weekday, day,
    // month and year.
    QString line = QCoreApplication::translate("HijriNames", "%1 %2 %3 %4 هـ")
                       .arg(weekdayName(civilDay.dayOfWeek()), withDigits(QString::number(date.day), digits),
                            monthName(date.month), withDigits(QString::number(date.year), digits));
    if (date.tabular)
        line += QCoreApplication::translate("HijriNames", " (تقريبي)");
    return line;
}

QString isoText(const HijriDate& date)
{
    // Each field is padded with '0' to width 4 or 2. For example, year 946, month 9, day 1 gives
    // "0946-09-01".
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

}  // namespace hijri
