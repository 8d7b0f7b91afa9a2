#include "core/day_rhythm.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

// The prayer times behind the day's rhythm are computed when something first asks for them, with the place
// chosen by then.
class DayRhythmTest : public QObject {
    Q_OBJECT
private slots:
    void timesAreComputedOnlyWhenAskedFor()
    {
        int readings = 0;
        DayRhythm rhythm([&readings] {
            ++readings;
            return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        });
        QSignalSpy changed(&rhythm, &DayRhythm::changed);
        rhythm.setChoice(at(51.5, -0.12));
        QCOMPARE(changed.count(), 1);  // the first choice is news to the listeners
        QCOMPARE(readings, 0);
        QVERIFY(!rhythm.nextPrayerLine().isEmpty());
        QVERIFY(readings > 0);
    }

    void theLastChoiceBeforeTheFirstAskCounts_data()
    {
        QTest::addColumn<QList<double>>("latitudes");
        QTest::addColumn<double>("latitude");
        QTest::newRow("asked before any choice: Makkah") << QList<double>{} << 21.4225;
        QTest::newRow("one choice") << QList<double>{51.5} << 51.5;
        QTest::newRow("two choices, the second counts") << QList<double>{51.5, -33.9} << -33.9;
    }
    void theLastChoiceBeforeTheFirstAskCounts()
    {
        QFETCH(QList<double>, latitudes);
        QFETCH(double, latitude);
        DayRhythm rhythm([] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC); });
        for (double l : latitudes)
            rhythm.setChoice(at(l, 18.4));
        QCOMPARE(rhythm.calendar().place().position.latitude, latitude);
        // Once running, a new choice moves the running watch.
        rhythm.setChoice(at(60.2, 24.9));
        QCOMPARE(rhythm.calendar().place().position.latitude, 60.2);
    }

    void aZoneChangeMovesTheAutomaticPlace()
    {
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", "Europe/Paris");
        DayRhythm rhythm([] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC); });
        rhythm.setChoice(prayer::PrayerChoice{});  // the place from the system's zone
        QCOMPARE(rhythm.calendar().zone().id(), QByteArray("Europe/Paris"));
        qputenv("TZ", "Asia/Tokyo");
        rhythm.refresh();
        const QByteArray after = rhythm.calendar().zone().id();
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        QCOMPARE(after, QByteArray("Asia/Tokyo"));
    }

    // The tip's Hijri line in Makkah's zone around the end of Ramadan 1446 (Maghrib near 18:35): the civil day's
    // date, or the next day's from Maghrib on when the day begins then, moved by the adjustment.
    void hijriDateLine_data()
    {
        QTest::addColumn<QTime>("utc");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<bool>("beginsAtMaghrib");
        QTest::addColumn<QString>("expected");
        QTest::newRow("afternoon") << QTime(12, 0) << 0 << false << QStringLiteral("السبت 29 رمضان 1446 هـ");
        QTest::newRow("afternoon, from Maghrib")
            << QTime(12, 0) << 0 << true << QStringLiteral("السبت 29 رمضان 1446 هـ");
        QTest::newRow("evening") << QTime(17, 0) << 0 << false << QStringLiteral("السبت 29 رمضان 1446 هـ");
        QTest::newRow("evening, from Maghrib") << QTime(17, 0) << 0 << true << QStringLiteral("الأحد 1 شوال 1446 هـ");
        QTest::newRow("after midnight") << QTime(21, 30) << 0 << false << QStringLiteral("الأحد 1 شوال 1446 هـ");
        QTest::newRow("+1") << QTime(12, 0) << 1 << false << QStringLiteral("السبت 1 شوال 1446 هـ");
        QTest::newRow("-2") << QTime(12, 0) << -2 << false << QStringLiteral("السبت 27 رمضان 1446 هـ");
    }
    void hijriDateLine()
    {
        QFETCH(QTime, utc);
        QFETCH(int, adjust);
        QFETCH(bool, beginsAtMaghrib);
        QFETCH(QString, expected);
        testsupport::SystemZone zone("Asia/Riyadh");
        DayRhythm rhythm([utc] { return QDateTime(QDate(2025, 3, 29), utc, Qt::UTC); });
        rhythm.setChoice(at(21.4225, 39.8262));
        QSignalSpy changed(&rhythm, &DayRhythm::changed);
        rhythm.setHijriOptions(adjust, beginsAtMaghrib);
        QCOMPARE(changed.count(), adjust != 0 || beginsAtMaghrib ? 1 : 0);  // only a change is news
        QCOMPARE(rhythm.hijriDateLine(), expected);
    }

private:
    static prayer::PrayerChoice at(double latitude, double longitude)
    {
        prayer::PrayerChoice choice;
        choice.placeMode = prayer::PrayerChoice::PlaceMode::Coordinates;
        choice.position = {latitude, longitude};
        return choice;
    }
};

QORVEL_TEST(DayRhythmTest)
#include "day_rhythm_test.moc"
