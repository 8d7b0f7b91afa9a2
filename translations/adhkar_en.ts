<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>EntryInputBox</name>
    <message>
        <source>
لم يُوضع النص في المربع.</source>
        <translation>
The text was not put in the box.</translation>
    </message>
</context>
<context>
    <name>EntryText</name>
    <message>
        <source>لا يمكن أن تمتد العبارة الواحدة على أكثر من سطر. اكتبها في سطر واحد ثم أعد المحاولة.</source>
        <translation>A phrase can&apos;t run over more than one line. Write it on one line and try again.</translation>
    </message>
    <message>
        <source>لا يمكن أن تحتوي العبارة على الرمز «|» لأنه يفصل العبارات في ملف الأذكار. احذفه ثم أعد المحاولة.</source>
        <translation>A phrase can&apos;t contain the sign «|»: it separates the phrases in the group file. Remove it and try again.</translation>
    </message>
    <message>
        <source>لا يمكن أن تجمع العبارة بين «]-[» و«=» لأن البرنامج يقرؤها عندئذ مقطوعة. احذف أحدهما ثم أعد المحاولة.</source>
        <translation>A phrase can&apos;t contain both «]-[» and «=»: the program would then read it cut short. Remove one of them and try again.</translation>
    </message>
    <message>
        <source>تحتوي العبارة على حروف أو رموز لا يمكن حفظها في ملف الأذكار (مثل بعض علامات الرسم العثماني أو الأقواس المزخرفة). استبدلها بالكتابة المعتادة ثم أعد المحاولة.</source>
        <translation>The phrase contains letters or signs that the group file can&apos;t hold (such as some marks of the Uthmani script or ornate brackets). Replace them with the usual spelling and try again.</translation>
    </message>
    <message>
        <source>لا يمكن حفظ عبارة فارغة. اكتب نص العبارة، أو استعمل الحذف لإزالتها.</source>
        <translation>An empty phrase can&apos;t be saved. Type the phrase, or use Delete to remove it.</translation>
    </message>
    <message>
        <source>العبارة أطول من أن تظهر في نافذة التذكير (الحد %1 حرف). قسّمها إلى عبارات أقصر ثم أعد المحاولة.</source>
        <translation>The phrase is too long for the reminder window (at most %1 characters). Split it into shorter phrases and try again.</translation>
    </message>
    <message>
        <source>هذه العبارة طويلة ولن تظهر كاملة</source>
        <translation>This phrase is long and won&apos;t show in full</translation>
    </message>
    <message>
        <source>بعض هذه العبارات طويلة ولن تظهر كاملة</source>
        <translation>Some of these phrases are long and won&apos;t show in full</translation>
    </message>
    <message>
        <source> في نافذة التذكير حتى بأصغر حجم للخط.
هل تريد حفظها مع ذلك؟</source>
        <translation> in the reminder window, even at the smallest font size.
Save anyway?</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>    حدث خطأ    </source>
        <translation>Error</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>الاضافة والتعديل</source>
        <translation>Add and edit</translation>
    </message>
    <message>
        <source>الإضافة</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>التعديل</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>الحذف</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source> العبارات المضافة لهذا القسم من البرنامح :</source>
        <translation>Phrases added to this group:</translation>
    </message>
    <message>
        <source>+ 155 ع .مدمجة</source>
        <translation>+ 155 built-in</translation>
    </message>
    <message>
        <source>التعديل والاضافة :</source>
        <translation>Edit and add:</translation>
    </message>
    <message>
        <source>إنهاء المهمة</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>إضافة</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>الملف «%1» أكبر من أن تعرضه هذه النافذة كاملاً (أكثر من %2 عبارة أو %3 ميغابايت)</source>
        <translation>The file «%1» is too large for this window to show in full (more than %2 phrases or %3 MB)</translation>
    </message>
    <message>
        <source>تعذرت قراءة الملف «%1» كاملاً</source>
        <translation>The file «%1» could not be read in full</translation>
    </message>
    <message>
        <source>، فلا يمكن تعديل عباراته من هنا حتى لا يضيع شيء مما فيه. بقي الملف كما هو.</source>
        <translation>, so its phrases can&apos;t be edited here, lest anything in it be lost. The file was left as it is.</translation>
    </message>
    <message>
        <source>أضف</source>
        <translation>Add it</translation>
    </message>
    <message>
        <source>ادخل العبارة ( أو العبارات كل واحدة في سطر ) المراد اضافتها الى البرنامج هنا : </source>
        <translation>Type the phrase to add here (or several, one per line):</translation>
    </message>
    <message>
        <source>حفظ التعديل</source>
        <translation>Save the edit</translation>
    </message>
    <message>
        <source>حذف</source>
        <translation>Delete it</translation>
    </message>
    <message>
        <source>يرجى كتابة نص في المربع المخصص كي تتم الإضافة </source>
        <translation>Please type some text in the box to add it.</translation>
    </message>
    <message>
        <source>السطر رقم %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>
لم تُضف أي عبارة.</source>
        <translation>
No phrase was added.</translation>
    </message>
    <message>
        <source>لا تتسع المجموعة لأكثر من %1 عبارة، فلم تُضف أي عبارة.</source>
        <translation>A group can&apos;t hold more than %1 phrases, so no phrase was added.</translation>
    </message>
    <message>
        <source>لم تختر عبارة لتعديلها: اضغط على العبارة في القائمة أولاً، فتظهر في المربع، ثم عدّلها واضغط &quot;حفظ التعديل&quot;.</source>
        <translation>No phrase is chosen to edit: click the phrase in the list first so that it appears in the box, then change it and press &quot;Save the edit&quot;.</translation>
    </message>
    <message>
        <source>
لم يُحفظ التعديل.</source>
        <translation>
The edit was not saved.</translation>
    </message>
    <message>
        <source>لم تختر عبارة لحذفها: اضغط على العبارة في القائمة أولاً، ثم اضغط &quot;حذف&quot;.</source>
        <translation>No phrase is chosen to delete: click the phrase in the list first, then press &quot;Delete it&quot;.</translation>
    </message>
    <message>
        <source>لا يمكن تعديل عبارات هذه المجموعة. اختر مجموعة أخرى من نافذة اختيار المجموعة.</source>
        <translation>The phrases of this group can&apos;t be edited. Choose another group in the group chooser.</translation>
    </message>
    <message>
        <source>تعذر حفظ التغيير في الملف «%1»، فبقيت العبارات كما هي فيه.</source>
        <translation>The change could not be saved in the file «%1»; its phrases were left as they were.</translation>
    </message>
    <message>
        <source>لم يظهر في المربع إلا أول %1 حرف من هذه العبارة، وطولها %2 حرف. حفظ التعديل يضع ما في المربع مكان العبارة كلها، فيذهب باقيها.
هل تريد حفظ التعديل مع ذلك؟</source>
        <translation>The box shows only the first %1 characters of this phrase, which is %2 characters long. Saving puts what is in the box in place of the whole phrase, and the rest is lost.
Save the edit anyway?</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>اختيار مجموعة الأذكار</source>
        <translation>Choose the adhkar</translation>
    </message>
    <message>
        <source>الأذكار المدمجة * مع البرنامج والمضافة إليها :</source>
        <translation>Built-in* and added adhkar:</translation>
    </message>
    <message>
        <source>إضافة </source>
        <translation>Add</translation>
    </message>
    <message>
        <source>أدعية من القرآن الكريم</source>
        <translation>Duas from the Quran</translation>
    </message>
    <message>
        <source>أذكار الصباح :</source>
        <translation>Morning adhkar:</translation>
    </message>
    <message>
        <source>إضافة \ تعديل</source>
        <translation>Add / Edit</translation>
    </message>
    <message>
        <source>أذكار المساء :</source>
        <translation>Evening adhkar:</translation>
    </message>
    <message>
        <source>حسب وقت اليوم: الصباح من الفجر إلى الظهر والمساء من العصر إلى العشاء</source>
        <translation>By time of day: morning from Fajr to Dhuhr, evening from Asr to Isha</translation>
    </message>
    <message>
        <source>وفي سائر الأوقات :</source>
        <translation>At other times:</translation>
    </message>
    <message>
        <source>الأذكار المدمجة والمضافة إليها</source>
        <translation>Built-in and added adhkar</translation>
    </message>
    <message>
        <source>أذكار الصباح</source>
        <translation>Morning adhkar</translation>
    </message>
    <message>
        <source>أذكار المساء</source>
        <translation>Evening adhkar</translation>
    </message>
    <message>
        <source>* ملاحظة :عدد العبارات المدمجة مع البرنامج = 155 عبارة </source>
        <translation>* Note: 155 phrases come built in</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>    حدث خطأ    </source>
        <translation>Error</translation>
    </message>
    <message>
        <source>تعذر حفظ المجموعة المختارة في الملف «extras.txt»، فلن يأخذ البرنامج بها.
</source>
        <translation>The chosen group could not be saved in the file «extras.txt», so the program won&apos;t use it.
</translation>
    </message>
</context>
</TS>
