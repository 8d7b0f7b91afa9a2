#include "hijri_names.h"

namespace hijri {

namespace {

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

QString monthName(int month)
{
    static const QString names[] = {
        QStringLiteral("محرم"),       QStringLiteral("صفر"),          QStringLiteral("ربيع الأول"),
        QStringLiteral("ربيع الآخر"), QStringLiteral("جمادى الأولى"), QStringLiteral("جمادى الآخرة"),
        QStringLiteral("رجب"),        QStringLiteral("شعبان"),        QStringLiteral("رمضان"),
        QStringLiteral("شوال"),       QStringLiteral("ذو القعدة"),    QStringLiteral("ذو الحجة"),
    };
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

QString weekdayName(int dayOfWeek)
{
    static const QString names[] = {
        QStringLiteral("الاثنين"), QStringLiteral("الثلاثاء"), QStringLiteral("الأربعاء"), QStringLiteral("الخميس"),
        QStringLiteral("الجمعة"),  QStringLiteral("السبت"),    QStringLiteral("الأحد"),
    };
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[dayOfWeek - 1] : QString();
}

QString arabicDateLine(QDate civilDay, const HijriDate& date, Digits digits)
{
    if (!date.isValid())
        return {};
    QString line = QStringLiteral("%1 %2 %3 %4 هـ")
                       .arg(weekdayName(civilDay.dayOfWeek()), withDigits(QString::number(date.day), digits),
                            monthName(date.month), withDigits(QString::number(date.year), digits));
    if (date.tabular)
        line += QStringLiteral(" (تقريبي)");
    return line;
}

QString isoText(const HijriDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

}  // namespace hijri
