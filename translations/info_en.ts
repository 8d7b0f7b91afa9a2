<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>AuthorDetails</name>
    <message>
        <source>فريق Qorvel</source>
        <translation>The Qorvel team</translation>
    </message>
    <message>
        <source>متعددة</source>
        <translation>Various</translation>
    </message>
    <message>
        <source>عبر الإنترنت</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>*** دعم البرنامج ونشرهِ ***</source>
        <translation>*** Support and share the program ***</translation>
    </message>
    <message>
        <source>وشكراً جزيلاً</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>أرسل البرنامج لصديق</source>
        <translation>Send to a friend</translation>
    </message>
    <message>
        <source>نسخ الموضوع</source>
        <translation>Copy the post</translation>
    </message>
    <message>
        <source>تعذّر النسخ</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>تعذّر نقل النص إلى الحافظة، فقد يكون برنامج آخر يستخدمها الآن.<byte value="xd"/>
أغلق البرنامج الآخر أو انتظر قليلاً، ثم اضغط &quot;نسخ الموضوع&quot; مرة أخرى.</source>
        <translation>The text could not be put on the clipboard; another program may be using it now.<byte value="xd"/>
Close the other program or wait a moment, then press &quot;Copy the post&quot; again.</translation>
    </message>
    <message>
        <source>تمت العملية بنجاح</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>لقد تم نقل النص كاملاً إلى الحافظة <byte value="xd"/>
كل ما عليك فعله الآن هو الذهاب الى المكان المطلوب وعمل لصق وسيظهر لديك النص كاملا</source>
        <translation>The whole text is now on the clipboard.<byte value="xd"/>
All you need to do is go where you want it and paste: the whole text will appear.</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>instructions.txt</source>
        <extracomment>The file of the instructions in this language (an _en file beside the Arabic one).</extracomment>
        <translation>instructions_en.txt</translation>
    </message>
    <message>
        <source>support.txt</source>
        <extracomment>The file of the support window&apos;s text in this language.</extracomment>
        <translation>support_en.txt</translation>
    </message>
    <message>
        <source>advertisement_post.txt</source>
        <extracomment>The file of the forum post in this language.</extracomment>
        <translation>advertisement_post_en.txt</translation>
    </message>
</context>
<context>
    <name>Instruction</name>
    <message>
        <source> تعليمات وارشادات حول البرنامج</source>
        <translation>Instructions and tips</translation>
    </message>
    <message>
        <source>وشكراً</source>
        <translation>Thanks</translation>
    </message>
</context>
<context>
    <name>aboutmeform</name>
    <message>
        <source>عن المبرمج</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source> :الاسم</source>
        <translation>Name: </translation>
    </message>
    <message>
        <source> :مواليد</source>
        <translation>Born: </translation>
    </message>
    <message>
        <source>:الجنسية</source>
        <translation>Nationality: </translation>
    </message>
    <message>
        <source> :مكان الاقامة</source>
        <translation>Residence: </translation>
    </message>
    <message>
        <source> :للتواصل</source>
        <translation>Contact: </translation>
    </message>
    <message>
        <source> عبر البريد :</source>
        <translation>By e-mail:</translation>
    </message>
    <message>
        <source>عبر ماسنجر ال MSN :</source>
        <translation>By MSN Messenger:</translation>
    </message>
    <message>
        <source>عبر ماسنجر ال Yahoo :</source>
        <translation>By Yahoo Messenger:</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source> عن البرنامج</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>رقم الاصدار: 4.08</source>
        <translation>Version 4.08</translation>
    </message>
    <message>
        <source>السلام عليكم ورحمة الله وبركاته...
أشكركم على تنزيلكم للبرنامج وكل ما أطلبه 
منكم هو دعاء صالح لي ولوالديّ بالرحمة 
والمغفرة
</source>
        <translation>Peace be upon you...
Thank you for downloading the program. All I ask
of you is a prayer for me and my parents,
for mercy and forgiveness.
</translation>
    </message>
    <message>
        <source>تصميم  وبرمجة: </source>
        <translation>Made by: </translation>
    </message>
    <message>
        <source> :للتواصل</source>
        <translation>Contact: </translation>
    </message>
    <message>
        <source>أو</source>
        <translation>or</translation>
    </message>
    <message>
        <source>أو من هنا</source>
        <translation>or here</translation>
    </message>
    <message>
        <source>لزيارة الموقع والحصول على المزيد من البرامج</source>
        <translation>Visit the site for more programs</translation>
    </message>
    <message>
        <source>تم الانتهاء من برمجة البرنامج بتاريخ </source>
        <translation>Programming finished on </translation>
    </message>
</context>
</TS>
