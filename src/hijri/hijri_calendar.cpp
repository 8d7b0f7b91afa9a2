/*
 * Maps civil days to Hijri dates and back. A table of month-start Julian days, built once from the
 * Umm al-Qura month lengths, covers its years, and the tabular Islamic calendar covers days
 * outside it. Lookups in the table are a binary search, and results from the tabular calendar are
 * flagged.
 */
#include "hijri_calendar.h"

#include "umm_al_qura_table.h"

#include <QCalendar>
#include <algorithm>
#include <vector>

namespace hijri {

namespace {

// The Julian day of 1 of each month of the table, and the day after its end last.
const std::vector<qint64>& monthStarts()
{
    static const std::vector<qint64> starts = [] {
        std::vector<qint64> days;
        qint64 day = ummalqura::firstDay().toJulianDay();
        for (int year = ummalqura::kFirstYear; year <= ummalqura::kLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                days.push_back(day);
                day += ummalqura::monthLength(year, month);
            }
        }
        // The sentinel closes the last month, so the table holds twelve starts a year plus one,
        // and the range test below needs no special case.
        days.push_back(day);
        return days;
    }();
    return starts;
}

const QCalendar& tabularCalendar()
{
    static const QCalendar calendar(QCalendar::System::IslamicCivil);
    return calendar;
}

bool inTable(int year)
{
    return year >= ummalqura::kFirstYear && year <= ummalqura::kLastYear;
}

}  // namespace

HijriDate hijriDateOf(QDate civilDay)
{
    if (!civilDay.isValid())
        return {};
    const std::vector<qint64>& starts = monthStarts();
    const qint64 day = civilDay.toJulianDay();
    if (day >= starts.front() && day < starts.back()) {
        // The first start past the day, minus one, is the month that holds it: a day 29 days after
        // the first start, in a 30-day first month, gives index 0 and day 30.
        const auto next = std::upper_bound(starts.begin(), starts.end(), day);
        const auto index = static_cast<int>(next - starts.begin()) - 1;
        return HijriDate{ummalqura::kFirstYear + index / 12, index % 12 + 1, static_cast<int>(day - starts[index]) + 1,
                         false};
    }
    const QCalendar::YearMonthDay parts = tabularCalendar().partsFromDate(civilDay);
    if (!parts.isValid())
        return {};
    return HijriDate{parts.year, parts.month, parts.day, true};
}

HijriDate hijriDateOf(QDate civilDay, int adjustDays)
{
    // Out-of-range adjustments are clamped, so 5 acts as 2.
    return hijriDateOf(civilDay.addDays(std::clamp(adjustDays, kMinAdjustDays, kMaxAdjustDays)));
}

QDate civilDayOf(const HijriDate& date)
{
    // The day is checked against the month length of the calendar that holds for that year, so a
    // 30 in a 29-day month gives an invalid date.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.year, date.month))
        return {};
    if (inTable(date.year)) {
        const auto index = static_cast<std::size_t>((date.year - ummalqura::kFirstYear) * 12 + date.month - 1);
        return QDate::fromJulianDay(monthStarts()[index] + date.day - 1);
    }
    return tabularCalendar().dateFromParts(date.year, date.month, date.day);
}

int daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    return inTable(year) ? ummalqura::monthLength(year, month) : tabularCalendar().daysInMonth(month, year);
}

QDate civilDayForHijri(const QDateTime& now, const std::optional<QDateTime>& maghrib, bool dayBeginsAtMaghrib)
{
    const QDate today = now.date();
    // Without a valid Maghrib time, or with the option off, the civil day stays today.
    return dayBeginsAtMaghrib && maghrib && maghrib->isValid() && now >= *maghrib ? today.addDays(1) : today;
}

}  // namespace hijri
