#include "settings/prayer_tab.h"
#include "support/test_main.h"
#include "support/zone_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

template <class T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

}  // namespace

// The prayer tab names its place in Arabic, and says so under it when Makkah stands in for a zone with no city.
class PrayerTabTest : public QObject {
    Q_OBJECT
private slots:
    void placeAndNote_data()
    {
        QTest::addColumn<QByteArray>("systemZone");
        QTest::addColumn<bool>("tableMissing");
        QTest::addColumn<QString>("place");  // before the method
        QTest::addColumn<QString>("note");   // empty: no note shown
        QTest::newRow("a zone with a city") << QByteArray("Africa/Cairo") << false << u"القاهرة"_qs << "";
        QTest::newRow("a zone through a link") << QByteArray("Asia/Kuala_Lumpur") << false << u"سنغافورة"_qs << "";
        QTest::newRow("a zone that names no city") << QByteArray("Etc/UTC") << false << u"مكة المكرمة"_qs
                                                   << u"منطقتك الزمنية لا تسمّي مدينة؛ تُستعمل مكة المكرمة على ساعتك"_qs;
        QTest::newRow("no table of cities") << QByteArray("Africa/Cairo") << true << u"مكة المكرمة"_qs
                                            << u"تعذّرت قراءة جدول المدن؛ تُستعمل مكة المكرمة على ساعتك"_qs;
        QTest::newRow("a zone the database doesn't know")
            << QByteArray("London") << false << u"مكة المكرمة"_qs
            << u"منطقتك الزمنية غير معروفة؛ تُستعمل مكة المكرمة على ساعتك"_qs;
    }
    void placeAndNote()
    {
        QFETCH(QByteArray, systemZone);
        QFETCH(bool, tableMissing);
        QFETCH(QString, place);
        QFETCH(QString, note);
        ZoneFolderFixture folder;
        if (tableMissing)
            folder.remove("zone1970.tab");
        PrayerTab tab(prayer::ZoneDirectory::load(folder.path()), systemZone);
        tab.setDate(QDate(2026, 5, 10));
        const QString shownPlace = child<QLabel>(&tab, "timesPlace")->text();
        QVERIFY2(shownPlace.startsWith(place + u" — "_qs), qPrintable(shownPlace));
        auto* shownNote = child<QLabel>(&tab, "placeNote");
        QCOMPARE(shownNote->isVisibleTo(&tab), !note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(shownNote->text(), note);

        // A city picked from the list names itself, and the note goes.
        if (tableMissing)
            return;
        child<QRadioButton>(&tab, "placeCity")->setChecked(true);
        auto* cities = child<QComboBox>(&tab, "cities");
        cities->setCurrentIndex(cities->findData(u"Europe/London"_qs));
        QVERIFY(child<QLabel>(&tab, "timesPlace")->text().startsWith(u"لندن — "_qs));
        QVERIFY(!shownNote->isVisibleTo(&tab));
    }

    // The list of cities reads in Arabic, in Arabic alphabetical order.
    void citiesInArabic()
    {
        ZoneFolderFixture folder;
        PrayerTab tab(prayer::ZoneDirectory::load(folder.path()), "Africa/Cairo");
        auto* cities = child<QComboBox>(&tab, "cities");
        QStringList names;
        for (int i = 0; i < cities->count(); ++i)
            names << cities->itemText(i);
        // The forms of alef count as one letter, as in an Arabic dictionary: Oslo's hamza doesn't put it first.
        QCOMPARE(names, (QStringList{u"الأرجنتين / بوينس آيرس"_qs, u"الرياض"_qs, u"القاهرة"_qs, u"الكويت"_qs,
                                     u"أوسلو"_qs, u"برلين"_qs, u"تورونتو"_qs, u"سنغافورة"_qs, u"لندن"_qs}));
        QCOMPARE(cities->itemData(names.indexOf(u"القاهرة"_qs)).toString(), u"Africa/Cairo"_qs);
        // The city shown first is the system zone's.
        QCOMPARE(cities->currentText(), u"القاهرة"_qs);
    }

    // Today's Hijri date follows the adjustment chosen, and the options come back as they were loaded or changed.
    void hijriDate_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << 0 << u"الجمعة 29 شعبان 1446 هـ"_qs;
        QTest::newRow("+1 loaded") << 1 << 1 << u"الجمعة 1 رمضان 1446 هـ"_qs;
        QTest::newRow("+1 chosen") << 0 << 1 << u"الجمعة 1 رمضان 1446 هـ"_qs;
        QTest::newRow("-2 chosen") << 2 << -2 << u"الجمعة 27 شعبان 1446 هـ"_qs;
        QTest::newRow("out of range loads as none") << 7 << 0 << u"الجمعة 29 شعبان 1446 هـ"_qs;
    }
    void hijriDate()
    {
        QFETCH(int, loaded);
        QFETCH(int, chosen);
        QFETCH(QString, shown);
        ZoneFolderFixture folder;
        PrayerTab tab(prayer::ZoneDirectory::load(folder.path()), "Asia/Riyadh");
        tab.setDate(QDate(2025, 2, 28));
        tab.loadHijri(loaded, loaded > 0);
        QCOMPARE(tab.hijriDayBeginsAtMaghrib(), loaded > 0);
        auto* adjust = child<QComboBox>(&tab, "hijriAdjust");
        adjust->setCurrentIndex(adjust->findData(chosen));
        QCOMPARE(tab.hijriAdjustDays(), chosen);
        QCOMPARE(tab.shownHijriDate(), shown);
        QCOMPARE(child<QLabel>(&tab, "hijriDate")->text(), shown);
        child<QCheckBox>(&tab, "hijriFromMaghrib")->toggle();
        QCOMPARE(tab.hijriDayBeginsAtMaghrib(), loaded <= 0);
    }
};

QORVEL_TEST(PrayerTabTest)
#include "prayer_tab_test.moc"
