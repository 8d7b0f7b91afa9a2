<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>Invitation</name>
    <message>
        <source>السلام عليكم ورحمة الله وبركاته</source>
        <translation>Peace be upon you, and the mercy and blessings of God</translation>
    </message>
    <message>
        <source>أحببت أن ارسل لك رسالة عن برنامج Qorvel  - ( الاصدار  الرابع ) حيث اني قمت بتنزيل البرنامج واعجبني واحببت ان افيدكم منه</source>
        <translation>I wanted to write to you about Qorvel (fourth edition): I downloaded it, liked it, and would like you to benefit from it too.</translation>
    </message>
    <message>
        <source>البرنامج يقوم باظهار نافذة فيها اذكار وادعية من القرآن والسنة كل فترة معينة من قبلك بطريقة سلسة وجميلة</source>
        <translation>At intervals you choose, it smoothly shows a small window with remembrances and supplications from the Quran and the Sunnah.</translation>
    </message>
    <message>
        <source>وللمزيد عن البرنامج هذا هو موقع البرنامج : </source>
        <translation>For more about the program, here is its site: </translation>
    </message>
    <message>
        <source>أو عبر الموقع الآخر للبرنامج : </source>
        <translation>or its other site: </translation>
    </message>
    <message>
        <source>تحياتي</source>
        <translation>Best regards</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source> مباشر ......( راسلني )</source>
        <translation>Write to me</translation>
    </message>
    <message>
        <source>أخواني الكرام ... من هنا تستطيعون ارسال رسالة مباشرة لي ... 
لإبلاغي عن مقترحاتكم و آرآئكم وملاحظاتكم على البرنامج ... 
وسأكون سعيد بتلقي رسائلكم
ملاحظة : عند الابلاغ عن مشكلة يرجى ذكر نوع الوندوز وسرعة الكمبيوتر
</source>
        <translation>Send me a message directly from here:
your suggestions, opinions and remarks.
I will be glad to hear from you.
Reporting a problem? Name your system.
</translation>
    </message>
    <message>
        <source>اسمك :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>إيميلك :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>الموضوع :</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>نص الرسالة :</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>أرسل الرسالة</source>
        <translation>Send the message</translation>
    </message>
    <message>
        <source> مباشر ..... يجب أن تكون متصل بالانترنت كي تعمل هذه الخدمة</source>
        <translation>You must be connected to the Internet for this to work</translation>
    </message>
    <message>
        <source>إلغاء الأمر</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>جاري الإرسال ... يرجى الانتظار قليلاً</source>
        <translation>Sending... please wait</translation>
    </message>
    <message>
        <source>الحالة :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>تعذر الحفظ</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>تعذر حفظ اسمك وإيميلك في الملف mailform.txt لاستعمالهما في المرة القادمة، وستُرسل الرسالة مع ذلك.<byte value="xd"/>
</source>
        <translation>Your name and e-mail could not be saved in the file mailform.txt for next time; the message will be sent all the same.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>تم الارسال بنجاح </source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>شكراً لرسالتك</source>
        <translation>Thank you for your message</translation>
    </message>
    <message>
        <source>لقد تم ارسال الرسالة بنجاح ... <byte value="xd"/>
وإن شاء الله سيصلكم الرد باسرع وقت ممكن</source>
        <translation>Your message has been sent.<byte value="xd"/>
God willing, you will get an answer soon.</translation>
    </message>
</context>
<context>
    <name>MailFormFile</name>
    <message>
        <source>لا يجوز أن يحوي الاسم أو الإيميل سطراً جديداً أو علامة التنصيص &quot;</source>
        <translation>The name and the e-mail can&apos;t contain a line break or a quotation mark &quot;</translation>
    </message>
</context>
<context>
    <name>MailFormLogic</name>
    <message>
        <source>خطأ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>يجب إكمال ملء جميع الحقول</source>
        <translation>Please fill in every field</translation>
    </message>
    <message>
        <source>لا يجوز أن يحوي الاسم أو الإيميل أو الموضوع سطراً جديداً</source>
        <translation>The name, the e-mail and the subject can&apos;t contain a line break</translation>
    </message>
    <message>
        <source>الاسم أو الإيميل</source>
        <translation>The name or the e-mail</translation>
    </message>
    <message>
        <source>يرجى كتابة عنوان إيميل صحيح، مثل name@example.com</source>
        <translation>Please enter a valid e-mail address, such as name@example.com</translation>
    </message>
    <message>
        <source>تعذر الارسال : يرجى معاودة المحاولة مع التأكد من صحة البيانات والاتصال بالانترنت </source>
        <translation>Sending failed: please check the details and your Internet connection, then try again</translation>
    </message>
</context>
<context>
    <name>MailList</name>
    <message>
        <source>القائمة البريدية</source>
        <translation>Mailing list</translation>
    </message>
    <message>
        <source>انضم إلى قائمتنا البريدية وسنقوم بمراسلتك حول كل جديد من برامجنا بعون الله </source>
        <translation>Join our mailing list to hear about everything new in our programs</translation>
    </message>
    <message>
        <source>إيميلك :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>انضم للقائمة</source>
        <translation>Join the list</translation>
    </message>
    <message>
        <source>إلغاء الأمر</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>الحالة : </source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>حدث خطأ ....</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>يرجى كتابة عنوان إيميلك ... لكي تتم اضافتك للقائمة .</source>
        <translation>Please enter your e-mail address to be added to the list.</translation>
    </message>
    <message>
        <source>خطأ بالاتصال</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>حدث خطأ ... تأكد من اتصالك بالأنترنت ثم عاود المحاولة</source>
        <translation>An error occurred. Check your Internet connection and try again.</translation>
    </message>
    <message>
        <source>شكراً جزيلاً ....</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>شكراً لانضامكم إلى القائمة البريدية <byte value="xd"/>
وإن شاء الله سنوافيكم بآخر البرامج والتحديثات</source>
        <translation>Thank you for joining the mailing list.<byte value="xd"/>
God willing, we will keep you posted on our latest programs and updates.</translation>
    </message>
</context>
<context>
    <name>OnlineWindow</name>
    <message>
        <source>حدث خطأ ...</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>يبدو أنك غير متصل بالانترنت ...<byte value="xd"/>
يجب عليك الاتصال بالانترنت لنتمكن من ضمك إلى القائمة البريدية<byte value="xd"/>
اتصل بالانترنت وعاود المحاولة واذا لم تفلح ... تواصل مع موقع البرنامج</source>
        <translation>You don&apos;t seem to be connected to the Internet.<byte value="xd"/>
You need a connection for this.<byte value="xd"/>
Connect and try again; if it still fails, contact the program&apos;s site.</translation>
    </message>
</context>
<context>
    <name>SendFrd</name>
    <message>
        <source> ارسال دعوة لصديقك ..........</source>
        <translation>Invite a friend</translation>
    </message>
    <message>
        <source>اسمك :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>إيميلك :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>إيميل صديقك :</source>
        <translation>Friend&apos;s mail:</translation>
    </message>
    <message>
        <source>ارسل الدعوة</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>الاطلاع على نص الدعوة</source>
        <translation>View the invitation</translation>
    </message>
    <message>
        <source>إلغاء الأمر</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>الحالة  :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>حدث خطأ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> عفواً ... يجب ملء جميع الحقول</source>
        <translation>Sorry, every field must be filled in</translation>
    </message>
    <message>
        <source>أحد الحقول</source>
        <translation>One of the fields</translation>
    </message>
    <message>
        <source>تعذر الحفظ</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>تعذر حفظ اسمك وإيميلك في الملف mailform.txt لاستعمالهما في المرة القادمة، وستُرسل الدعوة مع ذلك.<byte value="xd"/>
</source>
        <translation>Your name and e-mail could not be saved in the file mailform.txt for next time; the invitation will be sent all the same.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>وصلت الدعوة :)</source>
        <translation>Invitation sent :)</translation>
    </message>
    <message>
        <source>تم ارسال الرسالة بنجاح<byte value="xd"/>
شكراً لكم لمساعدتكم في نشر البرنامج<byte value="xd"/>
وجزاكم الله ألف خير (فالدال على الخير كفاعله).<byte value="xd"/>
الآن هل تريد ارسال دعوة جديدة لشخص آخر ؟ </source>
        <translation>The message has been sent.<byte value="xd"/>
Thank you for helping to spread the program;<byte value="xd"/>
may God reward you (whoever points the way to good is like the one who does it).<byte value="xd"/>
Would you like to invite someone else now?</translation>
    </message>
</context>
<context>
    <name>TransferStatus</name>
    <message>
        <source>البحث عن المستضيف</source>
        <translation>Looking up the host</translation>
    </message>
    <message>
        <source>تم تحديد المستضيف</source>
        <translation>Host found</translation>
    </message>
    <message>
        <source>يتم الإتصال</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>تم الإتصال</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>يتم الطلب</source>
        <translation>Requesting</translation>
    </message>
    <message>
        <source>تم ارسال الطلب</source>
        <translation>Request sent</translation>
    </message>
    <message>
        <source>جاري الارسال</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>يتم قطع الإتصال</source>
        <translation>Disconnecting</translation>
    </message>
    <message>
        <source>تم قطع الإتصال</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>حدث خطأ ... تأكد من اتصالك بالانترنت</source>
        <translation>Error: check your Internet connection</translation>
    </message>
    <message>
        <source>تم الإرسال</source>
        <translation>Sent</translation>
    </message>
</context>
<context>
    <name>update1</name>
    <message>
        <source>التحديث</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>إضغط هنا لفحص إصدارة البرنامج</source>
        <translation>Check for a new version</translation>
    </message>
    <message>
        <source> جاري البحث عن آخر التحديثات </source>
        <translation>Looking for the latest update...</translation>
    </message>
    <message>
        <source> لديك أحدث إصدار من البرنامج </source>
        <translation>You have the latest version of the program.</translation>
    </message>
    <message>
        <source> شكراً لمتابعتك للبرنامج ونأمل منك المداومة على مراجعة التحديثات </source>
        <translation>Thank you for following the program; please keep checking for updates.</translation>
    </message>
    <message>
        <source>يوجد إصدار أحدث من الموجود لديك<byte value="xd"/>
علماً أن الاصدارة الحالية لديك رقمها 4.08<byte value="xd"/>
هل تريد الذهاب للموقع لتحميل هذا الاصدار ؟</source>
        <translation>A newer version than yours is available.<byte value="xd"/>
Your version is 4.08.<byte value="xd"/>
Go to the site to download the new one?</translation>
    </message>
    <message>
        <source>ِشكراً ....... :)</source>
        <translation>Thanks :)</translation>
    </message>
    <message>
        <source>شكراً لكم لتفحص التحديث ... ونأمل منكم تنزيل التحديث في اسرع وقت</source>
        <translation>Thank you for checking for updates. We hope you will download the update soon.</translation>
    </message>
    <message>
        <source>حدث خطأ بالاتصال</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>يرجى التأكد من انك متصل بالانترنت ...<byte value="xd"/>
واذا كنت متصل وحدثت لك هذه المشكلة فيرجى مراجعة موقع البرنامج</source>
        <translation>Please make sure you are connected to the Internet.<byte value="xd"/>
If you are and this still happens, please visit the program&apos;s site.</translation>
    </message>
    <message>
        <source>رسالة التحديث</source>
        <translation>Update message</translation>
    </message>
</context>
</TS>
