<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>InterfaceTexts</name>
    <message>
        <source>شكل بيضوي</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>خط فاصل</source>
        <translation>Separator line</translation>
    </message>
    <message>
        <source>إطار</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>لون الإطار </source>
        <translation>Outline colour </translation>
    </message>
    <message>
        <source>، لون التعبئة </source>
        <translation>, fill colour </translation>
    </message>
    <message>
        <source>لوحة الألوان</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>الخلفيات</source>
        <translation>Backgrounds</translation>
    </message>
    <message>
        <source>تذكير</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>إيقاف الذكر على الشاشة أو استمراره</source>
        <translation>Hold or continue the reminder on screen</translation>
    </message>
    <message>
        <source>نسخ الذكر المعروض</source>
        <translation>Copy the reminder shown</translation>
    </message>
    <message>
        <source>أغلق النافذة</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>الذكر المعروض</source>
        <translation>Reminder on screen</translation>
    </message>
    <message>
        <source>إيقاف الذكر المعروض أو استمراره</source>
        <translation>Hold or continue the reminder shown</translation>
    </message>
    <message>
        <source>إغلاق الذكر المعروض</source>
        <translation>Close the reminder shown</translation>
    </message>
    <message>
        <source>ذكر</source>
        <translation>Remembrance</translation>
    </message>
    <message>
        <source>نسخ</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>أرسل التذكير إلى إشعارات سطح المكتب</source>
        <translation>Send reminders to the desktop&apos;s notifications</translation>
    </message>
</context>
</TS>
