/*
 * Tests the Hijri calendar. hijriDateOf and civilDayOf follow a table from 1 Muharram 1343
 * (1924-08-01) to 30 Dhul-Hijjah 1500 (2077-11-16); outside it, dates match Qt's IslamicCivil
 * calendar and carry tabular. Further tests check the adjustment, clamped to ±2 days, the Arabic
 * date line, the one-line output of hijriLine with its occasion tags, and civilDayForHijri moving
 * to the next civil day from Maghrib.
 */
#include "hijri/hijri_calendar.h"
#include "hijri/hijri_command.h"
#include "hijri/hijri_names.h"
#include "support/test_main.h"

#include <QCalendar>
#include <QTest>

using namespace hijri;

// Declared as metatypes so that HijriDate and Digits can serve as QTest data columns.
Q_DECLARE_METATYPE(hijri::HijriDate)
Q_DECLARE_METATYPE(hijri::Digits)

namespace hijri {
// How QCOMPARE shows a date that differs.
char* toString(const HijriDate& date)
{
    // QTest finds this overload in the type's namespace when a QCOMPARE of two dates fails, and
    // prints the ISO text with " tabular" added for dates outside the table.
    return QTest::toString(isoText(date) + (date.tabular ? QStringLiteral(" tabular") : QString()));
}
}  // namespace hijri

namespace {

// Builds the date that hijriDateOf must give outside the table: Qt's IslamicCivil parts of the
// day, with tabular set.
HijriDate tabularDateOf(QDate day)
{
    const QCalendar::YearMonthDay parts = QCalendar(QCalendar::System::IslamicCivil).partsFromDate(day);
    return HijriDate{parts.year, parts.month, parts.day, true};
}

}  // namespace

// The calendar: dates known from the world, the table's edges and odd months, the adjustment, the occasions.
class HijriCalendarTest : public QObject {
    Q_OBJECT
private slots:
    void knownDates_data()
    {
        QTest::addColumn<QDate>("civil");
        QTest::addColumn<HijriDate>("expected");
        QTest::newRow("1 Ramadan 1446") << QDate(2025, 3, 1) << HijriDate{1446, 9, 1};
        QTest::newRow("last of Ramadan 1446") << QDate(2025, 3, 29) << HijriDate{1446, 9, 29};
        QTest::newRow("1 Shawwal 1446") << QDate(2025, 3, 30) << HijriDate{1446, 10, 1};
        QTest::newRow("Arafah 1446") << QDate(2025, 6, 5) << HijriDate{1446, 12, 9};
        QTest::newRow("1 Muharram 1447") << QDate(2025, 6, 26) << HijriDate{1447, 1, 1};
        QTest::newRow("1 Ramadan 1445") << QDate(2024, 3, 11) << HijriDate{1445, 9, 1};
        QTest::newRow("1 Shawwal 1445") << QDate(2024, 4, 10) << HijriDate{1445, 10, 1};
        // A month where older lists of month starts put the first a day late.
        QTest::newRow("1 Jumada al-Akhirah 1446") << QDate(2024, 12, 2) << HijriDate{1446, 6, 1};
        QTest::newRow("first day of the table") << QDate(1924, 8, 1) << HijriDate{1343, 1, 1};
        QTest::newRow("1 Muharram 1356") << QDate(1937, 3, 14) << HijriDate{1356, 1, 1};
        // Table months are not limited to 29 or 30 days: month 5 of 1345 has 31, and month 8 of
        // 1364 has 28.
        QTest::newRow("a month of 31 days ends") << QDate(1926, 12, 6) << HijriDate{1345, 5, 31};
        QTest::newRow("and the next begins") << QDate(1926, 12, 7) << HijriDate{1345, 6, 1};
        QTest::newRow("last day of the table") << QDate(2077, 11, 16) << HijriDate{1500, 12, 30};
        QTest::newRow("the month of 28 days ends") << QDate(1945, 8, 7) << HijriDate{1364, 8, 28};
        QTest::newRow("the next begins") << QDate(1945, 8, 8) << HijriDate{1364, 9, 1};
        // One day outside either edge already falls back to the tabular calendar.
        QTest::newRow("day before the table") << QDate(1924, 7, 31) << tabularDateOf(QDate(1924, 7, 31));
        QTest::newRow("day after the table") << QDate(2077, 11, 17) << tabularDateOf(QDate(2077, 11, 17));
        QTest::newRow("far future") << QDate(2300, 6, 1) << tabularDateOf(QDate(2300, 6, 1));
    }
    void knownDates()
    {
        QFETCH(QDate, civil);
        QFETCH(HijriDate, expected);
        QVERIFY(expected.isValid());
        QCOMPARE(hijriDateOf(civil), expected);
        // civilDayOf reverses hijriDateOf in every row, including the tabular ones.
        QCOMPARE(civilDayOf(expected), civil);
    }

    // Every day of the table maps back to itself and follows the day before it.
    void tableRunsDayByDay()
    {
        // Walks each day of the table after its first and checks that each Hijri date either
        // follows the previous day in the same month or is day 1 of the next month, with 12
        // rolling over to month 1 of the next year.
        HijriDate previous = hijriDateOf(QDate(1924, 8, 1));
        for (QDate day(1924, 8, 2); day <= QDate(2077, 11, 16); day = day.addDays(1)) {
            const HijriDate date = hijriDateOf(day);
            QVERIFY(!date.tabular);
            QCOMPARE(civilDayOf(date), day);
            const bool nextDay =
                date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
            // A new month may begin only after the previous month's last day as daysInMonth
            // reports it, so the table and daysInMonth must agree.
            const bool nextMonth = date.day == 1 && previous.day == daysInMonth(previous.year, previous.month) &&
                                   (date.month == previous.month + 1 ||
                                    (date.month == 1 && previous.month == 12 && date.year == previous.year + 1));
            QVERIFY2(nextDay || nextMonth, qPrintable(day.toString(Qt::ISODate)));
            // Any month change must follow a day from 28 to 31, so daysInMonth never reports a
            // length outside that range inside the table.
            QVERIFY2((previous.day >= 28 && previous.day <= 31) || nextDay, qPrintable(day.toString(Qt::ISODate)));
            previous = date;
        }
    }

    // Dates the calendar cannot hold give an invalid QDate: month 13, day 0, or a day past the
    // month's length (Ramadan 1446 has 29 days, Sha'ban 1364 has 28).
    void noCivilDayForImpossibleDates_data()
    {
        QTest::addColumn<HijriDate>("date");
        QTest::newRow("month 13") << HijriDate{1446, 13, 1};
        QTest::newRow("day 0") << HijriDate{1446, 9, 0};
        QTest::newRow("30 Ramadan 1446 (29 days)") << HijriDate{1446, 9, 30};
        QTest::newRow("29 Shaban 1364 (28 days)") << HijriDate{1364, 8, 29};
    }
    void noCivilDayForImpossibleDates()
    {
        QFETCH(HijriDate, date);
        QVERIFY(!civilDayOf(date).isValid());
    }

    // The adjustment moves the Hijri date of 2025-03-30 (1 Shawwal 1446) by whole days: -1 gives
    // 29 Ramadan, because that Ramadan has 29 days. Values past ±2 act as ±2.
    void adjustment_data()
    {
        QTest::addColumn<int>("adjust");
        QTest::addColumn<HijriDate>("expected");
        QTest::newRow("-2") << -2 << HijriDate{1446, 9, 28};
        QTest::newRow("-1") << -1 << HijriDate{1446, 9, 29};
        QTest::newRow("0") << 0 << HijriDate{1446, 10, 1};
        QTest::newRow("+1") << 1 << HijriDate{1446, 10, 2};
        QTest::newRow("+2") << 2 << HijriDate{1446, 10, 3};
        QTest::newRow("+5 stops at +2") << 5 << HijriDate{1446, 10, 3};
        QTest::newRow("-9 stops at -2") << -9 << HijriDate{1446, 9, 28};
    }
    void adjustment()
    {
        QFETCH(int, adjust);
        QFETCH(HijriDate, expected);
        QCOMPARE(hijriDateOf(QDate(2025, 3, 30), adjust), expected);
    }

    // The line gives the weekday, the day, the month name and the year with the Hijri suffix,
    // using the chosen digits. A tabular date adds a mark that it is approximate.
    void arabicLine_data()
    {
        QTest::addColumn<QDate>("civil");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Arabic-Indic digits")
            << QDate(2025, 3, 1) << Digits::ArabicIndic << QStringLiteral("السبت ١ رمضان ١٤٤٦ هـ");
        QTest::newRow("Latin digits") << QDate(2025, 6, 5) << Digits::Latin
                                      << QStringLiteral("الخميس 9 ذو الحجة 1446 هـ");
        QTest::newRow("Jumada al-Akhirah")
            << QDate(2024, 12, 2) << Digits::Latin << QStringLiteral("الاثنين 1 جمادى الآخرة 1446 هـ");
        // The expected text is built from tabularDateOf and monthName, so the row does not depend
        // on the arithmetic calendar's numbers.
        QTest::newRow("tabular is approximate") << QDate(2077, 11, 17) << Digits::Latin
                                                << QStringLiteral("الأربعاء %1 %2 %3 هـ (تقريبي)")
                                                       .arg(tabularDateOf(QDate(2077, 11, 17)).day)
                                                       .arg(monthName(tabularDateOf(QDate(2077, 11, 17)).month))
                                                       .arg(tabularDateOf(QDate(2077, 11, 17)).year);
    }
    void arabicLine()
    {
        QFETCH(QDate, civil);
        QFETCH(Digits, digits);
        QFETCH(QString, expected);
        QCOMPARE(arabicDateLine(civil, hijriDateOf(civil), digits), expected);
    }

    // The one line of `--hijri`: the date and the day's occasions, the fasting rules at their edges.
    void commandLine_data()
    {
        // The output is the ISO date, then tags in a fixed order: friday, then the month or season
        // tag, the day's occasion, fast-tomorrow and finally tabular.
        QTest::addColumn<QDate>("civil");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 Ramadan, a Saturday") << QDate(2025, 3, 1) << 0 << "1446-09-01 ramadan";
        // Tomorrow is a Thursday, but it falls in Ramadan, so fast-tomorrow is not added.
        QTest::newRow("Wednesday before a white Thursday in Ramadan")
            << QDate(2025, 3, 12) << 0 << "1446-09-12 ramadan";
        QTest::newRow("white day in Ramadan") << QDate(2025, 3, 13) << 0 << "1446-09-13 ramadan white-day";
        QTest::newRow("last of Ramadan: tomorrow is the Eid") << QDate(2025, 3, 29) << 0 << "1446-09-29 ramadan";
        QTest::newRow("Eid al-Fitr, Monday after it")
            << QDate(2025, 3, 30) << 0 << "1446-10-01 eid-al-fitr fast-tomorrow";
        // dhul-hijjah-ten appears on 8 and 9 Dhul-Hijjah but not on 10, which is tagged
        // eid-al-adha instead.
        QTest::newRow("8 Dhul-Hijjah: Arafah and Thursday tomorrow")
            << QDate(2025, 6, 4) << 0 << "1446-12-08 dhul-hijjah-ten fast-tomorrow";
        QTest::newRow("Arafah: the Eid tomorrow") << QDate(2025, 6, 5) << 0 << "1446-12-09 dhul-hijjah-ten arafah";
        QTest::newRow("Eid al-Adha on a Friday") << QDate(2025, 6, 6) << 0 << "1446-12-10 friday eid-al-adha";
        // Tomorrow is a Monday but a Tashreeq day, so it brings no fast-tomorrow. The same holds
        // when tomorrow is an Eid, as the rows for 29 Ramadan and Arafah show.
        QTest::newRow("12 Dhul-Hijjah: Monday tomorrow is Tashreeq") << QDate(2025, 6, 8) << 0 << "1446-12-12 tashreeq";
        QTest::newRow("13 Dhul-Hijjah is no white day")
            << QDate(2025, 6, 9) << 0 << "1446-12-13 tashreeq fast-tomorrow";
        // 14 and 15 Dhul-Hijjah are white days, while 13 is Tashreeq, so fast-tomorrow appears on
        // both 13 and 14.
        QTest::newRow("14 Dhul-Hijjah") << QDate(2025, 6, 10) << 0 << "1446-12-14 white-day fast-tomorrow";
        QTest::newRow("8 Muharram") << QDate(2025, 7, 3) << 0 << "1447-01-08 fast-tomorrow";
        QTest::newRow("Tasua on a Friday") << QDate(2025, 7, 4) << 0 << "1447-01-09 friday tasua fast-tomorrow";
        QTest::newRow("Ashura") << QDate(2025, 7, 5) << 0 << "1447-01-10 ashura";
        // The adjustment moves only the Hijri date: 28 February is already 1 Ramadan, while the
        // friday tag still follows the civil day.
        QTest::newRow("+1: Ramadan a day early, Friday stays")
            << QDate(2025, 2, 28) << 1 << "1446-09-01 friday ramadan";
        // With -1, the 30th is 29 Ramadan and the adjusted tomorrow is the Eid. So the Monday
        // gives no fast-tomorrow, which shows tomorrow is judged on the adjusted calendar.
        QTest::newRow("-1: tomorrow's Monday is the Eid") << QDate(2025, 3, 30) << -1 << "1446-09-29 ramadan";
        QTest::newRow("last day of the table") << QDate(2077, 11, 16) << 0 << "1500-12-30";
        // As for the Arabic line, the expected date comes from Qt's arithmetic calendar rather
        // than fixed numbers.
        const HijriDate after = tabularDateOf(QDate(2077, 11, 17));
        // A Wednesday: Thursday's fast follows whatever the calendar.
        QTest::newRow("after the table") << QDate(2077, 11, 17) << 0 << isoText(after) + " fast-tomorrow tabular";
    }
    void commandLine()
    {
        QFETCH(QDate, civil);
        QFETCH(int, adjust);
        QFETCH(QString, expected);
        QCOMPARE(hijriLine(civil, adjust), expected);
    }

    // With the option on and Maghrib known, times from Maghrib on (18:30 itself included) take the
    // next civil day. With the option off, or with no Maghrib time, the day stays today.
    void dayBeginsAtMaghrib_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("beginsAtMaghrib");
        QTest::addColumn<bool>("knowsMaghrib");
        QTest::addColumn<QDate>("expected");
        const QDate today(2025, 3, 29);
        QTest::newRow("off, evening") << QTime(20, 0) << false << true << today;
        QTest::newRow("on, before Maghrib") << QTime(18, 29) << true << true << today;
        QTest::newRow("on, at Maghrib") << QTime(18, 30) << true << true << today.addDays(1);
        QTest::newRow("on, night") << QTime(23, 59) << true << true << today.addDays(1);
        QTest::newRow("on, no prayer times") << QTime(23, 59) << true << false << today;
    }
    void dayBeginsAtMaghrib()
    {
        QFETCH(QTime, now);
        QFETCH(bool, beginsAtMaghrib);
        QFETCH(bool, knowsMaghrib);
        QFETCH(QDate, expected);
        const QDate today(2025, 3, 29);
        const std::optional<QDateTime> maghrib =
            knowsMaghrib ? std::optional<QDateTime>(QDateTime(today, QTime(18, 30), Qt::UTC)) : std::nullopt;
        QCOMPARE(civilDayForHijri(QDateTime(today, now, Qt::UTC), maghrib, beginsAtMaghrib), expected);
    }
};

QORVEL_TEST(HijriCalendarTest)
#include "hijri_calendar_test.moc"
