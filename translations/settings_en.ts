<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>BackgroundGallery</name>
    <message>
        <source>إضافة</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>حذف</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>تسمية</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>المزيد...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>حدث خطأ أثناء الحفظ</source>
        <translation>Error while saving</translation>
    </message>
    <message>
        <source>تعذّر حفظ قائمة الخلفيات في الملف &quot;bakgr.txt&quot;.
تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة كافية، ثم أعد المحاولة.</source>
        <translation>The list of backgrounds couldn&apos;t be saved in the file &quot;bakgr.txt&quot;.
Make sure the data folder exists, can be written to and the disk has room, then try again.</translation>
    </message>
    <message>
        <source>حدث خطأ أثناء التطبيق</source>
        <translation>Error while applying</translation>
    </message>
    <message>
        <source>عفواً، الملف المختار ليس صورة يمكن عرضها، فلم تُضف الخلفية.
اختر صورة بصيغة JPG أو PNG أو BMP.</source>
        <translation>Sorry, the chosen file is not a picture that can be shown; the background was not added.
Choose a JPG, PNG or BMP picture.</translation>
    </message>
    <message>
        <source>عفواً، الصورة المختارة كبيرة جداً (%1 × %2 نقطة)، فلم تُضف الخلفية.
اختر صورة لا يزيد عرضها ولا ارتفاعها على %3 نقطة.</source>
        <translation>Sorry, the chosen picture is too large (%1 × %2 pixels); the background was not added.
Choose a picture no wider and no taller than %3 pixels.</translation>
    </message>
    <message>
        <source>تعذّر نسخ الصورة المختارة إلى مجلد الخلفيات، فلم تُضف الخلفية.
تأكد من أن الملف موجود ويمكن قراءته وأن مجلد البيانات غير محمي من الكتابة.</source>
        <translation>The chosen picture couldn&apos;t be copied into the backgrounds folder; the background was not added.
Make sure the file exists and can be read, and that the data folder can be written to.</translation>
    </message>
    <message>
        <source>عذراً إنتبه</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>عفواً ... هذه الخلفية إحدى ثوابت البرنامج ... لا يمكن حذفها </source>
        <translation>Sorry, this background comes with the program and can&apos;t be deleted.</translation>
    </message>
</context>
<context>
    <name>BackgroundTab</name>
    <message>
        <source> أضف إطار للخلفية</source>
        <translation> Add a frame</translation>
    </message>
    <message>
        <source>لون الخط</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>لون الإطار</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>CornerPicker</name>
    <message>
        <source>أعلى اليمين</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>أسفل اليمين</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>أسفل اليسار</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>أعلى اليسار</source>
        <translation>Top left</translation>
    </message>
</context>
<context>
    <name>CornerTab</name>
    <message>
        <source>إختر مكان ظهور شاشة التذكير :</source>
        <translation>Where the reminder appears:</translation>
    </message>
    <message>
        <source>سرعة ظهور نافذة التذكير : </source>
        <translation>Speed of appearing:</translation>
    </message>
    <message>
        <source>سرعة اختفاء نافذة التذكير : </source>
        <translation>Speed of disappearing:</translation>
    </message>
    <message>
        <source>السرعة الافتراضية</source>
        <translation>Default speed</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source> الاعدادات</source>
        <translation> Settings</translation>
    </message>
    <message>
        <source>خصائص إخرى</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>الخلفية </source>
        <translation>Background</translation>
    </message>
    <message>
        <source> اعدادات البرنامج</source>
        <translation> Program</translation>
    </message>
    <message>
        <source>التذكير</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>الصلاة</source>
        <translation>Prayer</translation>
    </message>
    <message>
        <source>تطبيق</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>حدث خطأ أثناء التطبيق</source>
        <translation>Error while applying</translation>
    </message>
    <message>
        <source>تعذّر حفظ الإعدادات في الملف &quot;%1&quot;، فلم يُحفظ شيء منها.
تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة كافية، ثم أعد المحاولة.</source>
        <translation>The settings couldn&apos;t be saved in the file &quot;%1&quot;, so none of them were saved.
Make sure the data folder exists, can be written to and the disk has room, then try again.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الإعدادات في الملف &quot;%1&quot;، وتعذّر إرجاع ما حُفظ قبله إلى ما كان عليه: بقيت الإعدادات الجديدة في %2، وبقيت السابقة في سائر الملفات.
تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة كافية، ثم أعد المحاولة.</source>
        <translation>The settings couldn&apos;t be saved in the file &quot;%1&quot;, and what was saved before it couldn&apos;t be put back: the new settings stay in %2, the earlier ones in the other files.
Make sure the data folder exists, can be written to and the disk has room, then try again.</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>GalleryRules</name>
    <message>
        <source>الاسم</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>عفواً لا يصلح هذا الاسم: لا يمكن أن يكون فارغاً أو أن يحتوي على النقطتين &quot;:&quot; ...يرجى اختيار اسم آخر</source>
        <translation>Sorry, this name won&apos;t do: it can&apos;t be empty or contain a colon &quot;:&quot;. Please choose another name.</translation>
    </message>
</context>
<context>
    <name>NameBox</name>
    <message>
        <source>موافق</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>إلغاء الأمر</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PrayerTab</name>
    <message>
        <source>منطقتك الزمنية غير معروفة؛ تُستعمل مكة المكرمة على ساعتك</source>
        <translation>Unknown time zone: Makkah, on your clock</translation>
    </message>
    <message>
        <source>منطقتك الزمنية لا تسمّي مدينة؛ تُستعمل مكة المكرمة على ساعتك</source>
        <translation>Your zone names no city: Makkah, on your clock</translation>
    </message>
    <message>
        <source>تعذّرت قراءة جدول المدن؛ تُستعمل مكة المكرمة على ساعتك</source>
        <translation>No table of cities: Makkah, on your clock</translation>
    </message>
    <message>
        <source>المكان</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>حسب المنطقة الزمنية للنظام</source>
        <translation>By the system&apos;s time zone</translation>
    </message>
    <message>
        <source>مدينة :</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>العرض والطول :</source>
        <translation>Latitude, longitude:</translation>
    </message>
    <message>
        <source>خط العرض: موجب في الشمال</source>
        <translation>Latitude: positive to the north</translation>
    </message>
    <message>
        <source>خط الطول: موجب في الشرق</source>
        <translation>Longitude: positive to the east</translation>
    </message>
    <message>
        <source>المعتادة في بلد المكان</source>
        <translation>The place&apos;s usual method</translation>
    </message>
    <message>
        <source>الجمهور: ظل الشيء مثله</source>
        <translation>Standard: shadow once its length</translation>
    </message>
    <message>
        <source>الحنفي: ظل الشيء مثلاه</source>
        <translation>Hanafi: shadow twice its length</translation>
    </message>
    <message>
        <source>طريقة الحساب :</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>وقت العصر :</source>
        <translation>Asr:</translation>
    </message>
    <message>
        <source>لا تذكير بعد الأذان مدة</source>
        <translation>Quiet after the adhan for</translation>
    </message>
    <message>
        <source>مواقيت اليوم</source>
        <translation>Today&apos;s times</translation>
    </message>
    <message>
        <source>ناقص يومين</source>
        <translation>−2 days</translation>
    </message>
    <message>
        <source>ناقص يوم</source>
        <translation>−1 day</translation>
    </message>
    <message>
        <source>بلا تعديل</source>
        <translation>±0 days</translation>
    </message>
    <message>
        <source>زائد يوم</source>
        <translation>+1 day</translation>
    </message>
    <message>
        <source>زائد يومين</source>
        <translation>+2 days</translation>
    </message>
    <message>
        <source>من المغرب</source>
        <translation>From Maghrib</translation>
    </message>
    <message>
        <source>يبدأ اليوم الهجري عند المغرب لا عند منتصف الليل</source>
        <translation>The Hijri day begins at Maghrib, not at midnight</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ProgramTab</name>
    <message>
        <source> خيارات البرنامج</source>
        <translation> Program options</translation>
    </message>
    <message>
        <source>التشغيل مع بداية تشغيل الوندوز</source>
        <translation>Start with the system</translation>
    </message>
    <message>
        <source>تنبيه صوتي عند عرض شاشة االتذكير</source>
        <translation>Sound an alert with each reminder</translation>
    </message>
    <message>
        <source>لغة سطح المكتب</source>
        <translation>Desktop&apos;s</translation>
    </message>
    <message>
        <source>خيارات العرض</source>
        <translation>Display options</translation>
    </message>
    <message>
        <source>الخطوط المفضلة :</source>
        <translation>Preferred fonts:</translation>
    </message>
    <message>
        <source>المزيد من الخطوط</source>
        <translation>More fonts</translation>
    </message>
    <message>
        <source>استعادة الخط الافتراضي</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>خطأ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>اسم الخط &quot;%1&quot;</source>
        <translation>The font name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>
اختر خطاً آخر؛ بقي الخط السابق.</source>
        <translation>
Choose another font; the previous one stays.</translation>
    </message>
    <message>
        <source>لغة الواجهة :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>تسري اللغة المختارة من التشغيل التالي للبرنامج</source>
        <translation>The language chosen applies from the next start.</translation>
    </message>
</context>
<context>
    <name>ReNameMe</name>
    <message>
        <source>إعادة تسمية الخلفية</source>
        <translation>Rename the background</translation>
    </message>
    <message>
        <source>حدث خطأ أثناء التطبيق</source>
        <translation>Error while applying</translation>
    </message>
    <message>
        <source>عفواً هذا الاسم موجود مسبقاً لأحد الخلفيات ... يرجى اختيار اسم آخر</source>
        <translation>Sorry, a background already has this name. Please choose another.</translation>
    </message>
</context>
<context>
    <name>ReminderOptionsTab</name>
    <message>
        <source>عند عرض فيلم أو عرض تقديمي بملء الشاشة</source>
        <translation>During a film or a full-screen presentation</translation>
    </message>
    <message>
        <source>لا تعرض التذكير فوق نافذة بملء الشاشة</source>
        <translation>No reminders over a full-screen window</translation>
    </message>
    <message>
        <source>اعرض تذكيراً واحداً بعد انتهاء ملء الشاشة</source>
        <translation>Show one reminder once it ends</translation>
    </message>
    <message>
        <source>تخطَّ التذكير الفائت</source>
        <translation>Skip the missed one</translation>
    </message>
    <message>
        <source>عند الابتعاد عن الجهاز</source>
        <translation>When away from the computer</translation>
    </message>
    <message>
        <source>لا تعرض التذكير في غيابي أو إذا أُقفلت الشاشة</source>
        <translation>No reminders while I&apos;m away or locked</translation>
    </message>
    <message>
        <source>أعدّني غائباً بعد :</source>
        <translation>Count me away after:</translation>
    </message>
    <message>
        <source>مدة بقاء شاشة التذكير</source>
        <translation>How long a reminder stays</translation>
    </message>
    <message>
        <source>أطِل مدة البقاء بقدر ما يحتاجه النص للقراءة</source>
        <translation>Stay as long as the text takes to read</translation>
    </message>
    <message>
        <source>سرعة القراءة :</source>
        <translation>Reading speed:</translation>
    </message>
    <message>
        <source> في الدقيقة</source>
        <translation> a minute</translation>
    </message>
    <message>
        <source>التذكير بالمناسبات</source>
        <translation>Occasions</translation>
    </message>
    <message>
        <source>يوم الجمعة</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>صيام الغد</source>
        <translation>Fast days</translation>
    </message>
    <message>
        <source>عشر ذي الحجة</source>
        <translation>Dhul-Hijjah</translation>
    </message>
    <message>
        <source>ثلث الليل الأخير</source>
        <translation>Night&apos;s last third</translation>
    </message>
    <message>
        <source>دخول وقت الصلاة</source>
        <translation>Prayer times</translation>
    </message>
</context>
<context>
    <name>putme</name>
    <message>
        <source> إضافة خلفية جديدة </source>
        <translation> Add a new background </translation>
    </message>
    <message>
        <source> إختر الصورة التي ترغب أن تكون خلفية للتذكير</source>
        <translation> Choose the picture for the reminder background</translation>
    </message>
    <message>
        <source>حدث خطأ أثناء التطبيق</source>
        <translation>Error while applying</translation>
    </message>
    <message>
        <source>عفواً هذا الإسم موجود مسبقاً...يرجى احتيار اسم آخر</source>
        <translation>Sorry, this name already exists. Please choose another.</translation>
    </message>
    <message>
        <source>عفواً لا يمكن إضافة خلفية جديدة: بلغ ترقيم الخلفيات حده الأقصى (32767).</source>
        <translation>Sorry, no more backgrounds can be added: their numbering has reached its limit (32767).</translation>
    </message>
</context>
</TS>
