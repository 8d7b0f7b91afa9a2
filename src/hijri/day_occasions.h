#pragma once
// What a civil day is in the week and the Hijri year: Friday, Ramadan, the two Eids, the days of Tashreeq, the
// first ten of Dhul-Hijjah, Arafah, Tasua and Ashura, the white days, and whether the next day is a
// recommended fast.

#include "hijri_calendar.h"

#include <QDate>
#include <QList>
#include <QString>

namespace hijri {

enum class Occasion {
    Friday,
    Ramadan,
    EidAlFitr,      // 1 Shawwal
    EidAlAdha,      // 10 Dhul-Hijjah
    Tashreeq,       // 11-13 Dhul-Hijjah
    DhulHijjahTen,  // 1-9 Dhul-Hijjah
    Arafah,         // 9 Dhul-Hijjah
    Tasua,          // 9 Muharram
    Ashura,         // 10 Muharram
    WhiteDay,       // 13, 14, 15 of the month, but not 13 Dhul-Hijjah (a day of Tashreeq)
    FastTomorrow,   // the next day is a recommended fast
    Tabular,        // the Hijri date comes from the tabular calendar
};

// Its key on the command line: "friday", "eid-al-fitr", "fast-tomorrow", ...
QString occasionKey(Occasion occasion);

// The occasions of a civil day, with the user's adjustment of the Hijri date, in the order of the enum.
QList<Occasion> occasionsOn(QDate civilDay, int adjustDays);

// Fasting is forbidden on the Eids and the days of Tashreeq.
bool isForbiddenFast(const HijriDate& date);
// A recommended fast on the civil day whose Hijri date is `date`: Monday, Thursday, a white day, Tasua, Ashura,
// Arafah; never on a forbidden day, and not in Ramadan, whose fast is no recommendation.
bool isRecommendedFast(QDate civilDay, const HijriDate& date);

}  // namespace hijri
