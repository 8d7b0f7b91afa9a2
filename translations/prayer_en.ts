<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>PrayerMethod</name>
    <message>
        <source>رابطة العالم الإسلامي</source>
        <translation>Muslim World League</translation>
    </message>
    <message>
        <source>أم القرى، مكة المكرمة</source>
        <translation>Umm al-Qura, Makkah</translation>
    </message>
    <message>
        <source>الهيئة المصرية العامة للمساحة</source>
        <translation>Egyptian General Authority of Survey</translation>
    </message>
    <message>
        <source>جامعة العلوم الإسلامية، كراتشي</source>
        <translation>University of Islamic Sciences, Karachi</translation>
    </message>
    <message>
        <source>الجمعية الإسلامية لأمريكا الشمالية</source>
        <translation>Islamic Society of North America</translation>
    </message>
    <message>
        <source>دبي</source>
        <translation>Dubai</translation>
    </message>
    <message>
        <source>الكويت</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>قطر</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>سنغافورة</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>رئاسة الشؤون الدينية التركية</source>
        <translation>Diyanet, Turkey</translation>
    </message>
</context>
<context>
    <name>PrayerNames</name>
    <message>
        <source>الفجر</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>الشروق</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>الظهر</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>العصر</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>المغرب</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>العشاء</source>
        <translation>Isha</translation>
    </message>
</context>
</TS>
