/*
 * Finds a civil day's occasions from its Hijri date, taken from the calendar with the user's
 * adjustment, and from its civil weekday. The fasting rules are checked forbidden first, then
 * recommended. They also decide the fast-tomorrow occasion, which looks up the next civil day's
 * Hijri date separately, so the calendar handles month ends.
 */
#include "day_occasions.h"

namespace hijri {

namespace {

bool isWhiteDay(const HijriDate& date)
{
    return date.day >= 13 && date.day <= 15 && !(date.month == DhulHijjah && date.day == 13);
}

}  // namespace

QString occasionKey(Occasion occasion)
{
    switch (occasion) {
        case Occasion::Friday:
            return QStringLiteral("friday");
        case Occasion::Ramadan:
            return QStringLiteral("ramadan");
        case Occasion::EidAlFitr:
            return QStringLiteral("eid-al-fitr");
        case Occasion::EidAlAdha:
            return QStringLiteral("eid-al-adha");
        case Occasion::Tashreeq:
            return QStringLiteral("tashreeq");
        case Occasion::DhulHijjahTen:
            return QStringLiteral("dhul-hijjah-ten");
        case Occasion::Arafah:
            return QStringLiteral("arafah");
        case Occasion::Tasua:
            return QStringLiteral("tasua");
        case Occasion::Ashura:
            return QStringLiteral("ashura");
        case Occasion::WhiteDay:
            return QStringLiteral("white-day");
        case Occasion::FastTomorrow:
            return QStringLiteral("fast-tomorrow");
        case Occasion::Tabular:
            return QStringLiteral("tabular");
    }
    // Reached only for a value outside the enum.
    return {};
}

bool isForbiddenFast(const HijriDate& date)
{
    return (date.month == Shawwal && date.day == 1) || (date.month == DhulHijjah && date.day >= 10 && date.day <= 13);
}

bool isRecommendedFast(QDate civilDay, const HijriDate& date)
{
    // Forbidden days win over weekdays, so 10 Dhul-Hijjah on a Monday is not recommended.
    if (!date.isValid() || date.month == Ramadan || isForbiddenFast(date))
        return false;
    // Monday and Thursday come from the civil weekday, not the Hijri date, so the adjustment does
    // not move them.
    const int weekday = civilDay.dayOfWeek();
    return weekday == Qt::Monday || weekday == Qt::Thursday || isWhiteDay(date) ||
           (date.month == Muharram && (date.day == 9 || date.day == 10)) || (date.month == DhulHijjah && date.day == 9);
}

QList<Occasion> occasionsOn(QDate civilDay, int adjustDays)
{
    const HijriDate date = hijriDateOf(civilDay, adjustDays);
    QList<Occasion> occasions;
    // A day the calendar can't place has no occasions at all, not even Friday.
    if (!date.isValid())
        return occasions;
    const auto add = [&occasions](bool holds, Occasion occasion) {
        if (holds)
            occasions << occasion;
    };
    const bool dhulHijjah = date.month == DhulHijjah;
    // The calls run in enum order, which keeps the list in that order.
    add(civilDay.dayOfWeek() == Qt::Friday, Occasion::Friday);
    add(date.month == Ramadan, Occasion::Ramadan);
    add(date.month == Shawwal && date.day == 1, Occasion::EidAlFitr);
    add(dhulHijjah && date.day == 10, Occasion::EidAlAdha);
    add(dhulHijjah && date.day >= 11 && date.day <= 13, Occasion::Tashreeq);
    add(dhulHijjah && date.day <= 9, Occasion::DhulHijjahTen);
    add(dhulHijjah && date.day == 9, Occasion::Arafah);
    add(date.month == Muharram && date.day == 9, Occasion::Tasua);
    add(date.month == Muharram && date.day == 10, Occasion::Ashura);
    add(isWhiteDay(date), Occasion::WhiteDay);
    const QDate tomorrow = civilDay.addDays(1);
    // Tomorrow gets its own adjusted Hijri date. On 12 Dhul-Hijjah the next day, the 13th, is a
    // white day but a forbidden fast, so nothing is added.
    add(isRecommendedFast(tomorrow, hijriDateOf(tomorrow, adjustDays)), Occasion::FastTomorrow);
    add(date.tabular, Occasion::Tabular);
    return occasions;
}

}  // namespace hijri
