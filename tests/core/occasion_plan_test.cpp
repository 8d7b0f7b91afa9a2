#include "core/occasion_plan.h"
#include "prayer/prayer_moments.h"
#include "support/test_main.h"

#include <QTest>
#include <QTimeZone>

using occasions::Due;
using occasions::Kind;
using prayer::TimeIndex;

Q_DECLARE_METATYPE(OccasionSettings)

namespace {

// Makkah by Umm al-Qura on Riyadh's clock.
const prayer::PrayerCalendar& makkah()
{
    static const prayer::PrayerCalendar calendar(
        prayer::PrayerPlace{"Makkah", {21.4225, 39.8262}, "Asia/Riyadh", prayer::Method::UmmAlQura},
        prayer::PrayerSettings{prayer::Method::UmmAlQura});
    return calendar;
}

OccasionSettings with(std::function<void(OccasionSettings&)> change)
{
    OccasionSettings s;
    change(s);
    return s;
}

// "kind@time" for each due occasion, the time as minutes from the day's own prayer time it is measured from.
QStringList described(const QList<Due>& plan)
{
    QStringList out;
    for (const Due& due : plan)
        out << QStringLiteral("%1@%2").arg(int(due.kind)).arg(due.at.toTimeZone(makkah().zone()).toString(u"HH:mm"));
    return out;
}

QString at(Kind kind, const QDateTime& time)
{
    return QStringLiteral("%1@%2").arg(int(kind)).arg(time.toTimeZone(makkah().zone()).toString(u"HH:mm"));
}

}  // namespace

// The day's occasions: which fall due on which days, and when, around Friday, the fasts and Dhul-Hijjah.
class OccasionPlanTest : public QObject {
    Q_OBJECT
private slots:
    void dayPlan_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<OccasionSettings>("settings");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<QStringList>("what");  // the expected kinds and the prayer time each is measured from
        const OccasionSettings defaults;
        // Wednesday 15 Dhul-Hijjah 1446: tomorrow is Thursday.
        QTest::newRow("evening before Thursday") << QDate(2025, 6, 11) << defaults << 0 << QStringList{"fast@maghrib"};
        // Thursday 5 June 2025 is Arafah: the Eid follows, on which no fast is recommended.
        QTest::newRow("Arafah: no fast tomorrow") << QDate(2025, 6, 5) << defaults << 0 << QStringList{"ten@fajr"};
        // With the date a day behind, that Thursday is the 8th and Friday is Arafah.
        QTest::newRow("a day behind: Arafah tomorrow")
            << QDate(2025, 6, 5) << defaults << -1 << QStringList{"ten@fajr", "fast@maghrib"};
        // Friday 6 June 2025, the Eid: the takbir, al-Kahf and the Friday prayer; Saturday is Tashreeq.
        QTest::newRow("Friday and the Eid")
            << QDate(2025, 6, 6) << defaults << 0 << QStringList{"ten@fajr", "kahf@sunrise+60", "jumua@dhuhr-45"};
        QTest::newRow("Friday off") << QDate(2025, 6, 6) << with([](OccasionSettings& s) { s.friday = false; }) << 0
                                    << QStringList{"ten@fajr"};
        QTest::newRow("Friday prayer 20 minutes before")
            << QDate(2025, 6, 13) << with([](OccasionSettings& s) { s.fridayMinutesBeforeDhuhr = 20; }) << 0
            << QStringList{"kahf@sunrise+60", "jumua@dhuhr-20"};
        // Wednesday 12 Ramadan 1446: Thursday is a white day, but in Ramadan.
        QTest::newRow("never in Ramadan") << QDate(2025, 3, 12) << defaults << 0 << QStringList{};
        // Sunday 8 June 2025, 12 Dhul-Hijjah: Monday is the 13th, a day of Tashreeq.
        QTest::newRow("no fast on Tashreeq") << QDate(2025, 6, 8) << defaults << 0 << QStringList{};
        QTest::newRow("fasts off") << QDate(2025, 6, 11) << with([](OccasionSettings& s) { s.fastTomorrow = false; })
                                   << 0 << QStringList{};
        QTest::newRow("last third and the prayers, 10 minutes before")
            << QDate(2025, 6, 10) << with([](OccasionSettings& s) {
                   s.fastTomorrow = false;
                   s.lastThirdOfNight = true;
                   s.prayerAlert = true;
                   s.prayerAlertMinutesBefore = 10;
               })
            << 0 << QStringList{"alert@fajr-10",    "alert@dhuhr-10", "alert@asr-10",
                                "alert@maghrib-10", "alert@isha-10",  "third"};
    }
    void dayPlan()
    {
        QFETCH(QDate, day);
        QFETCH(OccasionSettings, settings);
        QFETCH(int, adjust);
        QFETCH(QStringList, what);
        const prayer::DayTimes today = makkah().timesOn(day);
        const prayer::DayTimes tomorrow = makkah().timesOn(day.addDays(1));
        QStringList expected;
        for (const QString& w : what) {
            using namespace prayer;
            if (w == u"fast@maghrib")
                expected << at(Kind::FastTomorrow, today[Maghrib]);
            else if (w == u"ten@fajr")
                expected << at(Kind::DhulHijjahTen, today[Fajr]);
            else if (w == u"kahf@sunrise+60")
                expected << at(Kind::FridayMorning, today[Sunrise].addSecs(3600));
            else if (w.startsWith(u"jumua@dhuhr-"))
                expected << at(Kind::FridayPrayer, today[Dhuhr].addSecs(-60 * w.mid(12).toInt()));
            else if (w.startsWith(u"alert@")) {
                const QString name = w.mid(6, w.indexOf(u'-') - 6);
                const TimeIndex prayer = name == u"fajr"      ? Fajr
                                         : name == u"dhuhr"   ? Dhuhr
                                         : name == u"asr"     ? Asr
                                         : name == u"maghrib" ? Maghrib
                                                              : Isha;
                expected << at(Kind::PrayerAlert, today[prayer].addSecs(-600));
            } else if (w == u"third") {
                // The night from Maghrib to the next Fajr, two thirds of it gone.
                const qint64 night = today[Maghrib].secsTo(tomorrow[Fajr]);
                expected << at(Kind::LastThirdOfNight, today[Maghrib].addSecs(night - night / 3));
            }
        }
        const QList<Due> plan = occasions::dayPlan(today, tomorrow, settings, adjust);
        QCOMPARE(described(plan), expected);
        for (const Due& due : plan)
            QCOMPARE(due.civilDay, day);
    }

    // From Wednesday evening after Maghrib, the next is Friday's al-Kahf: Thursday evening has nothing.
    void nextAfterSkipsAQuietDay()
    {
        const prayer::DayTimes wednesday = makkah().timesOn(QDate(2025, 6, 11));
        const QDateTime moment = wednesday[prayer::Maghrib].addSecs(60);
        const std::optional<Due> next =
            occasions::nextAfter(moment, makkah().daysAround(moment), OccasionSettings{}, 0);
        QVERIFY(next.has_value());
        QCOMPARE(next->kind, Kind::FridayMorning);
        QCOMPARE(next->at, makkah().timesOn(QDate(2025, 6, 13))[prayer::Sunrise].addSecs(3600));
        // At the very instant of the fast's reminder, it is not "after" any more.
        const std::optional<Due> atMaghrib = occasions::nextAfter(wednesday[prayer::Maghrib].addSecs(-1),
                                                                  makkah().daysAround(moment), OccasionSettings{}, 0);
        QVERIFY(atMaghrib.has_value());
        QCOMPARE(atMaghrib->kind, Kind::FastTomorrow);
    }
};

QORVEL_TEST(OccasionPlanTest)
#include "occasion_plan_test.moc"
