#pragma once
// The month lengths of the Umm al-Qura calendar as published, for the years it covers.

#include <QDate>

namespace hijri::ummalqura {

inline constexpr int kFirstYear = 1343;
inline constexpr int kLastYear = 1500;

// 1 Muharram of the first year.
QDate firstDay();
// The day after the last day of the last year.
QDate endDay();

// Days in the month (28 to 31); year within the table, month 1..12.
int monthLength(int year, int month);

}  // namespace hijri::ummalqura
