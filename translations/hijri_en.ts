<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>HijriNames</name>
    <message>
        <source>محرم</source>
        <translation>Muharram</translation>
    </message>
    <message>
        <source>صفر</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>ربيع الأول</source>
        <translation>Rabi&apos; al-Awwal</translation>
    </message>
    <message>
        <source>ربيع الآخر</source>
        <translation>Rabi&apos; al-Akhir</translation>
    </message>
    <message>
        <source>جمادى الأولى</source>
        <translation>Jumada al-Ula</translation>
    </message>
    <message>
        <source>جمادى الآخرة</source>
        <translation>Jumada al-Akhirah</translation>
    </message>
    <message>
        <source>رجب</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>شعبان</source>
        <translation>Sha&apos;ban</translation>
    </message>
    <message>
        <source>رمضان</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>شوال</source>
        <translation>Shawwal</translation>
    </message>
    <message>
        <source>ذو القعدة</source>
        <translation>Dhu al-Qa&apos;dah</translation>
    </message>
    <message>
        <source>ذو الحجة</source>
        <translation>Dhu al-Hijjah</translation>
    </message>
    <message>
        <source>الاثنين</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>الخميس</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>السبت</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>الأحد</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 هـ</source>
        <translation>%1 %2 %3 %4 AH</translation>
    </message>
    <message>
        <source> (تقريبي)</source>
        <translation> (approximate)</translation>
    </message>
</context>
</TS>
