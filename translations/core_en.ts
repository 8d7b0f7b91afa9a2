<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>ArabicCount</name>
    <message numerus="yes">
        <source>%n دقيقة</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n كلمة</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>لا يمكن الكتابة في مجلد البيانات الذي بجانب البرنامج:
%1

لذلك تُحفظ إعداداتك واختياراتك في هذه المرة في المجلد:
%2</source>
        <translation>The data folder beside the program can&apos;t be written to:
%1

So this time your settings and choices are kept in the folder:
%2</translation>
    </message>
</context>
<context>
    <name>DayRhythm</name>
    <message>
        <source>الصلاة القادمة: %1 %2</source>
        <translation>Next prayer: %1 %2</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>ليس ملفاً عادياً</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>ليس ملفاً عادياً</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>RuntimeModule</name>
    <message>
        <source>عذراً ... لا يمكن تشغيل %1 لأن أحد ملفات البرنامج مفقود أو تالف، أعد تثبيت البرنامج</source>
        <translation>Sorry, %1 can&apos;t run because one of the program&apos;s files is missing or damaged. Please reinstall the program.</translation>
    </message>
</context>
<context>
    <name>StoredText</name>
    <message>
        <source>يحتوي %1 على حروف أو رموز لا يمكن حفظها في ملفات البرنامج (مثل بعض الحروف الفارسية أو الوجوه التعبيرية أو علامات الرسم العثماني). استبدلها بالكتابة المعتادة ثم أعد المحاولة.</source>
        <translation>%1 contains letters or symbols that the program&apos;s files can&apos;t hold (such as some Persian letters, emoji or Uthmani marks). Replace them with the usual spelling and try again.</translation>
    </message>
    <message>
        <source>لا يمكن أن يجمع %1 بين «]-[» و«=» لأن البرنامج يقرؤه عندئذ مقطوعاً. احذف أحدهما ثم أعد المحاولة.</source>
        <translation>%1 can&apos;t contain both &quot;]-[&quot; and &quot;=&quot;: the program would then read it cut short. Remove one of them and try again.</translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>التذكير متوقف</source>
        <translation>Reminders stopped</translation>
    </message>
    <message>
        <source>التذكير يعمل، والتذكير التالي الساعة %1</source>
        <translation>Reminders on, next at %1</translation>
    </message>
    <message>
        <source>التذكير يعمل، وذكر معروض الآن</source>
        <translation>Reminders on, one showing now</translation>
    </message>
    <message>
        <source>التذكير ينتظر انتهاء ملء الشاشة</source>
        <translation>Reminders waiting for the full screen to end</translation>
    </message>
    <message>
        <source>التذكير ينتظر بعد الصلاة حتى الساعة %1</source>
        <translation>Reminders quiet after the prayer until %1</translation>
    </message>
    <message>
        <source>التذكير متوقف مؤقتاً حتى الساعة %1 من الغد</source>
        <translation>Reminders paused until %1 tomorrow</translation>
    </message>
    <message>
        <source>التذكير متوقف مؤقتاً حتى %1 الساعة %2</source>
        <translation>Reminders paused until %1 at %2</translation>
    </message>
    <message>
        <source>التذكير متوقف مؤقتاً حتى الساعة %1</source>
        <translation>Reminders paused until %1</translation>
    </message>
    <message>
        <source>برنامج Qorvel</source>
        <translation>Qorvel</translation>
    </message>
    <message>
        <source>التذكير ينتظر انتهاء وضع عدم الإزعاج</source>
        <translation>Reminders waiting for do-not-disturb to end</translation>
    </message>
</context>
</TS>
