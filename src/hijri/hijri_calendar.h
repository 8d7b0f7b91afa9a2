#pragma once
// The Hijri date of a civil day: the Umm al-Qura calendar where its published table reaches, the tabular
// (civil) Islamic calendar outside it, marked as approximate.

#include <QDate>
#include <QDateTime>
#include <optional>

namespace hijri {

// Months by number.
enum Month {
    Muharram = 1,
    Safar,
    RabiAlAwwal,
    RabiAlThani,
    JumadaAlUla,
    JumadaAlAkhirah,
    Rajab,
    Shaban,
    Ramadan,
    Shawwal,
    DhulQadah,
    DhulHijjah
};

struct HijriDate {
    int year = 0;
    int month = 0;         // 1..12
    int day = 0;           // 1..30
    bool tabular = false;  // outside the Umm al-Qura table: the tabular calendar, off by a day or two at times

    bool isValid() const { return year != 0; }
    bool operator==(const HijriDate&) const = default;
};

// The user's adjustment: +1 shows the next civil day's Hijri date, -1 the day before's.
inline constexpr int kMinAdjustDays = -2;
inline constexpr int kMaxAdjustDays = 2;

// The Hijri date of the civil day; invalid for a date the tabular calendar can't place.
HijriDate hijriDateOf(QDate civilDay);
// The same with the user's adjustment (kept within its bounds).
HijriDate hijriDateOf(QDate civilDay, int adjustDays);

// The civil day of 1 Muharram of the year, or of any Hijri date; invalid when there is none.
QDate civilDayOf(const HijriDate& date);

// Days in the Hijri month, by the calendar that holds for that year.
int daysInMonth(int year, int month);

// The civil day whose Hijri date holds at `now`: the next one after Maghrib when the Hijri day begins then.
QDate civilDayForHijri(const QDateTime& now, const std::optional<QDateTime>& maghrib, bool dayBeginsAtMaghrib);

}  // namespace hijri
