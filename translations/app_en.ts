<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>ProgramStart</name>
    <message>
        <source>خطأ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>عذراً ... لا يمكنك تشغيل أكثر من نسخة من البرنامج</source>
        <translation>Sorry, only one copy of the program can run at a time.</translation>
    </message>
    <message>
        <source>مجلد الإعدادات</source>
        <translation>Settings folder</translation>
    </message>
</context>
<context>
    <name>WindowCatalog</name>
    <message>
        <source>خطأ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>هذه الخدمة</source>
        <translation>this service</translation>
    </message>
    <message>
        <source>هذه النافذة</source>
        <translation>this window</translation>
    </message>
</context>
</TS>
