#pragma once
// The Arabic names of the Hijri months and the weekdays, and the date as the tray's tip and the settings show it.

#include "hijri_calendar.h"

#include <QString>

namespace hijri {

// "محرم" ... "ذو الحجة"; empty outside 1..12.
QString monthName(int month);
// Qt's day of the week (1 Monday .. 7 Sunday): "الاثنين" ... "الأحد".
QString weekdayName(int dayOfWeek);

enum class Digits { Latin, ArabicIndic };

// "الاثنين ٥ رجب ١٤٤٨ هـ" for the civil day's weekday and its Hijri date; " (تقريبي)" follows a date of the
// tabular calendar.
QString arabicDateLine(QDate civilDay, const HijriDate& date, Digits digits);

// "1446-09-01".
QString isoText(const HijriDate& date);

}  // namespace hijri
