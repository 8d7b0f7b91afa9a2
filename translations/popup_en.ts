<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>AlertSound</name>
    <message>
        <source>خطأ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>صوت التنبيه</source>
        <translation>the alert sound</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> أغلق النافذة </source>
        <translation> Close the window </translation>
    </message>
    <message>
        <source>إيقاف</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source> نسخ الذكر المعروض </source>
        <translation> Copy the reminder shown </translation>
    </message>
    <message>
        <source> استمرار </source>
        <translation> Continue </translation>
    </message>
    <message>
        <source> إيقاف </source>
        <translation> Hold </translation>
    </message>
</context>
</TS>
