<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>DigitsLineEdit</name>
    <message>
        <source>خطأ ... يرجى التصحيح</source>
        <translation>Error: please correct</translation>
    </message>
    <message>
        <source>يمنع استخدام الأحرف  ... </source>
        <translation>Only digits, please.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source> Qorvel - الإصدار الرابع </source>
        <translation> Qorvel - version 4 </translation>
    </message>
    <message>
        <source>برنامج Qorvel</source>
        <translation>Qorvel</translation>
    </message>
    <message>
        <source> :وقت ظهور شاشة التذكير كل</source>
        <translation>Show a reminder every:</translation>
    </message>
    <message>
        <source>ثانية</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>دقيقة</source>
        <translation>min</translation>
    </message>
    <message>
        <source> :   مدة بقاء شاشة التذكير </source>
        <translation>Keep it on screen for:</translation>
    </message>
    <message>
        <source> ثانية</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>حالة البرنامج :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>ابدأ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>قـف</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>اضغط على زر &quot;تصغير&quot;</source>
        <translation>Press &quot;Minimize&quot;</translation>
    </message>
    <message>
        <source>قم بزيارة لموقع البرنامج</source>
        <translation>Visit the program&apos;s site</translation>
    </message>
    <message>
        <source>   لا تنس التوقيع في سجل الزوار  </source>
        <translation>   Don&apos;t forget to sign the guest book  </translation>
    </message>
    <message>
        <source>فحص التحديث</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>مباشر</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>ملف</source>
        <translation>File</translation>
    </message>
    <message>
        <source>مباشر...</source>
        <translation>Live...</translation>
    </message>
    <message>
        <source>ارسل البرنامج لصديق</source>
        <translation>Send the program to a friend</translation>
    </message>
    <message>
        <source>انضم للقائمة البريدية</source>
        <translation>Join the mailing list</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>خيارات</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>الأذكار و تعديلها</source>
        <translation>Remembrances and editing</translation>
    </message>
    <message>
        <source>إعدادات</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>مساعدة</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>فحص إصدارة البرنامج</source>
        <translation>Check the program version</translation>
    </message>
    <message>
        <source>تعليمات و إرشادات</source>
        <translation>Instructions and guidance</translation>
    </message>
    <message>
        <source>*دعم البرنامج و نشره *</source>
        <translation>*Support and spread the program*</translation>
    </message>
    <message>
        <source>عن البرنامج</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>عن المبرمج</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>تصغير</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>تكبير</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>تنزيل المزيد من الخلفيات من الانترنت</source>
        <translation>Download more backgrounds from the Internet</translation>
    </message>
</context>
<context>
    <name>ScheduleMessages</name>
    <message>
        <source>خطأ أثناء المعالجة ...</source>
        <translation>Error while processing</translation>
    </message>
    <message>
        <source> الأرقام يجب أن تكون بين 1 - 59 في وقت ظهور الشاشة </source>
        <translation> The interval must be a number from 1 to 59 </translation>
    </message>
    <message>
        <source> الأرقام يجب أن تكون بين 3 - 59 في وقت ظهور الشاشة </source>
        <translation> The interval must be a number from 3 to 59 </translation>
    </message>
    <message>
        <source>تعذر حفظ الإعدادات</source>
        <translation>Settings couldn&apos;t be saved</translation>
    </message>
    <message>
        <source>تعذر حفظ إعدادات البرنامج في مجلد البيانات، وسيعمل التذكير بالإعدادات الحالية حتى إغلاق البرنامج.</source>
        <translation>The program&apos;s settings couldn&apos;t be saved in the data folder; the reminders run with the current settings until the program closes.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>الأذكار المدمجة والمضافة إليها</source>
        <translation>Built-in remembrances and additions</translation>
    </message>
    <message>
        <source>أدعية من القرآن الكريم</source>
        <translation>Supplications from the Qur&apos;an</translation>
    </message>
    <message>
        <source>أذكار الصباح</source>
        <translation>Morning remembrances</translation>
    </message>
    <message>
        <source>أذكار المساء</source>
        <translation>Evening remembrances</translation>
    </message>
    <message>
        <source>حسب وقت اليوم</source>
        <translation>By the time of day</translation>
    </message>
    <message>
        <source>تشغيل التذكير</source>
        <translation>Start reminders</translation>
    </message>
    <message>
        <source>إيقاف التذكير</source>
        <translation>Stop reminders</translation>
    </message>
    <message>
        <source>اعرض ذكراً الآن</source>
        <translation>Show one now</translation>
    </message>
    <message>
        <source>إيقاف مؤقت</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>لمدة %1</source>
        <translation>For %1</translation>
    </message>
    <message>
        <source>لمدة ساعة</source>
        <translation>For an hour</translation>
    </message>
    <message>
        <source>حتى الصباح التالي</source>
        <translation>Until next morning</translation>
    </message>
    <message>
        <source>استئناف التذكير</source>
        <translation>Resume reminders</translation>
    </message>
    <message>
        <source>مجموعة الأذكار</source>
        <translation>Remembrance group</translation>
    </message>
</context>
</TS>
